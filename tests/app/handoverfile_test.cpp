/*
 * Checks how a hand-over file and a hand-over message are read. The file tests build small XML
 * files in a temporary folder, pass them to ReadFile and compare the fields, the resolved image
 * paths and the refusal text, which is empty when the file is accepted. The message tests need no
 * files: ReadMessage splits a text into paths and an option, and MessageImages decides which of
 * the paths are to be opened.
 */
#include "handoverfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Every test gets its own temporary folder. It serves as the hand-over folder, so the import and
// export paths written into the file normally name the place where the file itself lies.
class HandOverFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString folder() const { return dir.path(); }
    // A hand-over file as the plug-in writes it (CRLF lines, no encoding in
    // the declaration), with the given body inside <General>.
    QString write(const QByteArray& body, const QString& name = "Data.lif")
    {
        const QString path = folder() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\r\n<General>\r\n" + body + "</General>\r\n");
        return path;
    }
    // The text is escaped so that markup characters in a name survive the XML reader; the element
    // name goes in as it is.
    QByteArray element(const char* name, const QString& text)
    {
        return QByteArray("<") + name + ">" + text.toHtmlEscaped().toUtf8() + "</" + name + ">\r\n";
    }
    // ImageCount has to come before the image list, since the reader applies the count it knows
    // when it meets an image.
    QByteArray pluginBody(const QString& image, const QString& exportImage)
    {
        return element("SourceApplication", "HostEditor") + element("PluginType", "FILTER") +
               element("ImageCount", "1") + element("ImportPath", folder()) + element("SourcePath", "NA") +
               "<ImageList>\r\n" + element("Image0000", image) + "</ImageList>\r\n" +
               element("ExportPath", folder()) + element("ExportImage", exportImage);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(HandOverFileTest, ThePlugInsFileGivesEveryField)
{
    const SHandOverFile f = HandOver::ReadFile(write(pluginBody("ColorLumetra.ppm", "ColorLumetra_Processed.ppm")));
    EXPECT_TRUE(f.refusal.isEmpty()) << f.refusal.toStdString();
    EXPECT_EQ(f.sourceApplication, "HostEditor");
    EXPECT_EQ(f.pluginType, "FILTER");
    EXPECT_EQ(f.imageCount, 1);
    EXPECT_EQ(f.importPath, folder());
    EXPECT_EQ(f.exportPath, folder());
    EXPECT_EQ(f.exportImage, "ColorLumetra_Processed.ppm");
    // The body says NA, which is read as no source path.
    EXPECT_EQ(f.sourcePath, "");
    EXPECT_EQ(f.imagePaths, QStringList{folder() + "/ColorLumetra.ppm"});
    EXPECT_EQ(f.invalidTokens, 0);
}

TEST_F(HandOverFileTest, NamesAreReadAsEscapedUtf8AndKeptAsWritten)
{
    // Characters that a second reading as markup would drop or change: "<",
    // an entity-like "&amp;", two blanks, and non-ASCII letters.
    for (const QString& name : {QString("Bild äöü 東京.ppm"), QString("a<b>&amp;c.ppm"), QString("two  blanks.pfm"),
                                QString("x&y.ppm")}) {
        SCOPED_TRACE(name.toStdString());
        // In the second name the ampersand is itself escaped on writing, so one decoding step
        // returns the name exactly and a second one would shorten it.
        const SHandOverFile f = HandOver::ReadFile(write(pluginBody(name, name + "_Processed.ppm")));
        EXPECT_TRUE(f.refusal.isEmpty()) << f.refusal.toStdString();
        EXPECT_EQ(f.imagePaths, QStringList{folder() + "/" + name});
        EXPECT_EQ(f.exportImage, name + "_Processed.ppm");
    }
}

TEST_F(HandOverFileTest, CountAndOrderOfTheElementsDecideWhichImagesCount)
{
    // Three images are offered in every case, and the count decides how many are taken: with 2,
    // indices 0 and 1 pass and Image0002 is left out.
    const QByteArray images = element("Image0000", "a.ppm") + element("Image0001", "b.ppm") + element("Image0002", "c.ppm");
    SHandOverFile f = HandOver::ReadFile(
        write(element("ImageCount", "2") + element("ImportPath", folder()) + "<ImageList>" + images + "</ImageList>"));
    EXPECT_EQ(f.imagePaths, (QStringList{folder() + "/a.ppm", folder() + "/b.ppm"}));

    // The count after the images: only image 0 counts (1 until it is read).
    f = HandOver::ReadFile(write(element("ImportPath", folder()) + images + element("ImageCount", "3")));
    EXPECT_EQ(f.imagePaths, QStringList{folder() + "/a.ppm"});
    EXPECT_EQ(f.imageCount, 3);

    // Not a number counts as 0; an element name that only resembles an
    // image element is none.
    f = HandOver::ReadFile(write(element("ImageCount", "two") + element("ImportPath", folder()) + images));
    EXPECT_EQ(f.imageCount, 0);
    EXPECT_TRUE(f.imagePaths.isEmpty());
    // The number must be exactly four decimal digits. Five digits, a hexadecimal form and three
    // digits all fail. No count is given, so a lenient reading as image 0 would let them through
    // and be noticed.
    f = HandOver::ReadFile(write(element("ImportPath", folder()) + element("Image00000", "x.ppm") +
                                 element("Image0x00", "y.ppm") + element("Image000", "z.ppm")));
    EXPECT_TRUE(f.imagePaths.isEmpty());
}

TEST_F(HandOverFileTest, SourcePathNAMeansNoneAndAFolderGetsASlash)
{
    EXPECT_EQ(HandOver::ReadFile(write(element("SourcePath", "NA"))).sourcePath, "");
    EXPECT_EQ(HandOver::ReadFile(write(element("SourcePath", "/home/u/Bilder"))).sourcePath, "/home/u/Bilder/");
}

TEST_F(HandOverFileTest, MalformedOrMissingFilesAreRefusedWithWhatWasReadBefore)
{
    QString path = folder() + "/Broken.lif";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text breaks off inside the end tag of ImageCount. PluginType was complete before that
    // and keeps its value, yet the file as a whole is refused.
    f.write("<?xml version=\"1.0\"?>\r\n<General>\r\n<PluginType>FILTER</PluginType>\r\n<ImageCount>1</Imag");
    f.close();
    SHandOverFile read = HandOver::ReadFile(path);
    EXPECT_EQ(read.pluginType, "FILTER");
    EXPECT_TRUE(read.imagePaths.isEmpty());
    EXPECT_TRUE(read.exportImage.isEmpty());
    EXPECT_FALSE(read.refusal.isEmpty());

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // XML names are case-sensitive, so this end tag does not match its start tag. A value is
    // stored when its element ends properly, hence pluginType stays empty.
    f.write("<General><PluginType>FILTER</Plugintype></General>");
    f.close();
    read = HandOver::ReadFile(path);
    EXPECT_GE(read.invalidTokens, 1);
    EXPECT_TRUE(read.pluginType.isEmpty()) << "the element never ended";
    EXPECT_FALSE(read.refusal.isEmpty());

    // An empty file is no hand-over either.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    EXPECT_FALSE(HandOver::ReadFile(path).refusal.isEmpty());

    // A file that cannot be opened is reported the same way, by a refusal text with empty fields.
    read = HandOver::ReadFile(folder() + "/missing.lif");
    EXPECT_TRUE(read.pluginType.isEmpty());
    EXPECT_TRUE(read.imagePaths.isEmpty());
    EXPECT_FALSE(read.refusal.isEmpty());
}

TEST_F(HandOverFileTest, NamesAndFoldersOutsideTheHandOverFolderAreRefused)
{
    // The folder must really exist, or the path "sub/.." used below could not be resolved.
    ASSERT_TRUE(QDir(folder()).mkdir("sub"));
    struct SCase
    {
        const char* what;
        QString image, exportImage, importPath, exportPath;
        bool refused;
    };
    const QString here = folder();
    // Names the hand-over folder by a detour. It has to be accepted, so folders are compared by
    // where they lead and not by their spelling.
    const QString same = folder() + "/sub/..";
    // Image and export names must be bare file names: a slash, a backslash, "." or ".." leads to
    // refusal. The import folder must be given and be the hand-over folder. The export folder may
    // be empty, but if given it must be that folder too. Each refused row breaks one rule and
    // leaves the other values valid.
    const SCase cases[] = {
        {"plain names in the own folder", "in.ppm", "out.ppm", here, here, false},
        {"the own folder written another way", "in.ppm", "out.ppm", same, same + "/", false},
        {"no export folder (filter mode then refuses to end)", "in.ppm", "out.ppm", here, "", false},
        {"image climbs out", "../in.ppm", "out.ppm", here, here, true},
        {"image in a subfolder", "sub/in.ppm", "out.ppm", here, here, true},
        {"image is ..", "..", "out.ppm", here, here, true},
        {"image with a backslash", "..\\in.ppm", "out.ppm", here, here, true},
        {"image is an absolute path", "/etc/passwd", "out.ppm", here, here, true},
        {"export climbs out", "in.ppm", "../out.ppm", here, here, true},
        {"export into a subfolder", "in.ppm", "sub/out.ppm", here, here, true},
        {"export is .", "in.ppm", ".", here, here, true},
        {"import folder elsewhere", "in.ppm", "out.ppm", here + "/sub", here, true},
        {"export folder elsewhere", "in.ppm", "out.ppm", here, QDir::tempPath(), true},
        {"import folder missing", "in.ppm", "out.ppm", "", here, true},
        {"export folder does not exist", "in.ppm", "out.ppm", here, here + "/gone", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray body = element("PluginType", "FILTER") + element("ImageCount", "1") +
                                element("ImportPath", c.importPath) + element("Image0000", c.image) +
                                element("ExportPath", c.exportPath) + element("ExportImage", c.exportImage);
        const SHandOverFile f = HandOver::ReadFile(write(body));
        EXPECT_EQ(!f.refusal.isEmpty(), c.refused) << f.refusal.toStdString();
    }
}

// A message names one path per line, each whole; one path opens when its
// extension is a picture's, several go to the series loader as they are.
TEST(HandOverMessage, EachLineIsOnePathAndASinglePathNeedsAPicturesExtension)
{
    struct SCase
    {
        QString message;
        // Set when the message begins with the -rawdevelopment switch, even if no path follows.
        // Further on in the text the same word is part of a file name.
        bool rawOptions;
        // Lower-case with its dot for a single picture; empty for several paths or when nothing is
        // to be opened.
        QString extension;
        QStringList paths;
    };
    // Only line breaks separate paths, so two names with a blank between them stay one path. Empty
    // lines are skipped and backslashes become slashes. A lone path with an unknown extension
    // yields no paths, and a trailing blank is enough for that. In a list of several, notes.txt is
    // passed on unchecked.
    const SCase cases[] = {
        {"/p/a.jpg", false, ".jpg", {"/p/a.jpg"}},
        {"C:\\Bilder\\a.JPG", false, ".jpg", {"C:/Bilder/a.JPG"}},
        {"/p/a.jpg\n/p/b.jpg", false, "", {"/p/a.jpg", "/p/b.jpg"}},
        {"/p/IMG_5952.CR2\n/p/IMG_5952.JPG", false, "", {"/p/IMG_5952.CR2", "/p/IMG_5952.JPG"}},
        {"/p/a.jpg\n/p/b.png", false, "", {"/p/a.jpg", "/p/b.png"}},
        {"/p/a.jpg\n/p/notes.txt", false, "", {"/p/a.jpg", "/p/notes.txt"}},
        {"/my photos/summer.jpg copy.jpg", false, ".jpg", {"/my photos/summer.jpg copy.jpg"}},
        {"/p/a.jpg /p/b.jpg", false, ".jpg", {"/p/a.jpg /p/b.jpg"}},
        {"/p/a.tiff", false, ".tiff", {"/p/a.tiff"}},
        {"/p/a.tif", false, ".tif", {"/p/a.tif"}},
        {"/p/a.srw", false, ".srw", {"/p/a.srw"}},
        {"/p/x.ppm", false, ".ppm", {"/p/x.ppm"}},
        {"/p/photos.jpg/a.jpg", false, ".jpg", {"/p/photos.jpg/a.jpg"}},
        {"-rawdevelopment /p/a.cr2", true, ".cr2", {"/p/a.cr2"}},
        {"-rawdevelopment /p/a.cr2\n/p/a.jpg", true, "", {"/p/a.cr2", "/p/a.jpg"}},
        {"/p/take -rawdevelopment 2.jpg", false, ".jpg", {"/p/take -rawdevelopment 2.jpg"}},
        {"\n/p/a.jpg\n\n", false, ".jpg", {"/p/a.jpg"}},
        {"/p/Data.LIF", false, "", {}},
        {"/p/notes.txt", false, "", {}},
        {"/p/a.jpg ", false, "", {}},
        {"-rawdevelopment ", true, "", {}},
        {"", false, "", {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The two steps run in sequence: the first removes the switch and splits the lines, the
        // second judges the resulting paths.
        const HandOver::SMessage read = HandOver::ReadMessage(c.message);
        EXPECT_EQ(read.rawOptions, c.rawOptions);
        const HandOver::SMessageImages images = HandOver::MessageImages(read.paths);
        EXPECT_EQ(images.extension, c.extension);
        EXPECT_EQ(images.paths, c.paths);
    }
}
