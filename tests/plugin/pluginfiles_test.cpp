// The plug-in's INI reader, XML writer and path tools.
#include "handover.h"
#include "pluginfiles.h"
#include "pluginglobals.h"
#include "userfolders.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <fstream>
#include <sstream>

namespace {

std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& bytes)
{
    const std::string path = dir.path().toStdString() + "/" + name;
    // The stream is a temporary that ends with this statement, so the bytes are flushed and the
    // file closed before the caller gets the path. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A file that can't be opened reads as an empty string, so comparing it with expected bytes fails
// without a separate check.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(PluginIniReader, ReadsWhatTheApplicationWrites)
{
    // The application writes "plugin.ini" through the settings library, which
    // ends lines with LF alone on Linux.
    QTemporaryDir dir;
    const QString path = dir.path() + "/plugin.ini";
    {
        // QSettings puts keys set without a group into the section "General", which is where the
        // reader looks below. The file is written out at the latest when this object is destroyed,
        // so the block has to end before Load.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("ApplicationPath", "/opt/Color Lumetra/bin");
        settings.setValue("MaxImages", 1);
    }
    CIniFileReader reader;
    ASSERT_TRUE(reader.Load(path.toStdString()));
    EXPECT_STREQ(reader.GetValue("General", "ApplicationPath", "none"), "/opt/Color Lumetra/bin");
    EXPECT_STREQ(reader.GetValue("General", "MaxImages", "none"), "1");
}

TEST(PluginIniReader, LinesSectionsAndKeys)
{
    struct Case
    {
        const char* text;
        const char* section;
        const char* key;
        const char* expected; // null: Load fails
    };
    // Blanks and tabs are trimmed around section names, keys and values, but the blank inside "a
    // value" stays. A key ends at its first equals sign, so "a=b=c" gives the key "a" with the
    // value "b=c". A key missing from its section yields the caller's default, while a text
    // without any entry fails to load.
    const Case cases[] = {
        {"[General]\r\nApplicationPath=/a/b\r\n", "General", "ApplicationPath", "/a/b"},
        {"[General]\nApplicationPath=/a/b\n", "General", "ApplicationPath", "/a/b"},
        // A last line without its end still counts.
        {"[General]\nApplicationPath=/a/b", "General", "ApplicationPath", "/a/b"},
        {"[ General ]\r\n \tkey \t=  a value \t\r\n", "General", "key", "a value"},
        {"[General]\na=b=c\n", "General", "a", "b=c"},
        // The key search stays inside its section.
        {"key=before\n[General]\nother=1\n", "General", "key", "default"},
        {"[General]\nother=1\n[Next]\nkey=later\n", "General", "key", "default"},
        {"[Next]\nkey=wrong\n[General]\nkey=right\n", "General", "key", "right"},
        // Names compare with case.
        {"[General]\napplicationpath=/x\n", "General", "ApplicationPath", "default"},
        {"; only a comment\n", "General", "key", nullptr},
        {"", "General", "key", nullptr},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CIniFileReader reader;
        // Each case overwrites the same file, and a new reader for each case keeps entries of the
        // previous one out of the result.
        const std::string path = WriteFile(dir, "case.ini", c.text);
        if (!c.expected) {
            EXPECT_FALSE(reader.Load(path));
            continue;
        }
        ASSERT_TRUE(reader.Load(path));
        EXPECT_STREQ(reader.GetValue(c.section, c.key, "default"), c.expected);
    }
}

TEST(PluginIniReader, SizeAndEntryLimits)
{
    QTemporaryDir dir;
    CIniFileReader reader;
    std::string text = "[General]\nkey=";
    // The text so far has 14 characters, so 1022 - 14 - 1 = 1007 letters and the line end make
    // exactly 1022 bytes, the largest size tested that still loads.
    text += std::string(1022 - text.size() - 1, 'v') + "\n";
    ASSERT_EQ(text.size(), 1022u);
    EXPECT_TRUE(reader.Load(WriteFile(dir, "a.ini", text)));
    // One byte more, 1023 in all, makes Load fail instead of cutting the text off.
    EXPECT_FALSE(reader.Load(WriteFile(dir, "b.ini", text + "x")));
    EXPECT_FALSE(reader.Load(dir.path().toStdString() + "/missing.ini"));

    std::string many = "[General]\n";
    // Twenty keys go past the entry limit. Load still succeeds and drops the surplus: of the 16
    // entries counted, k14 is the last key found, which fits one entry for the section line and 15
    // for k0 to k14.
    for (int i = 0; i < 20; ++i)
        many += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    ASSERT_TRUE(reader.Load(WriteFile(dir, "c.ini", many)));
    EXPECT_EQ(reader.EntryCount(), 16u);
    EXPECT_STREQ(reader.GetValue("General", "k14", "none"), "14");
    EXPECT_STREQ(reader.GetValue("General", "k15", "none"), "none");
    // A null section is an error of the caller and throws; it does not fall back to the default
    // value.
    EXPECT_THROW(reader.GetValue(nullptr, "k1", "none"), EError);
}

TEST(PluginXmlWriter, WritesTheDocumentBytesWhole)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/doc.xml";
    CXmlFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.WriteElement("Leaf", std::string("plain"));
    writer.WriteElement("Count", 1);
    // Before it is complete the document is not under its name.
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
    // Write and Close each report success, and both have to be checked before the document is
    // looked for under its name.
    EXPECT_TRUE(writer.Write());
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadFile(path), "<?xml version=\"1.0\"?>\r\n<Leaf>plain</Leaf>\r\n<Count>1</Count>\r\n");
    // A single file in the folder means that nothing the writer kept under another name is left
    // behind.
    EXPECT_EQ(ListFolderFiles(dir.path().toStdString()).size(), 1u);
}

TEST(PluginXmlWriter, EscapesText)
{
    EXPECT_EQ(EscapeXmlText("a&b<c>\"d'"), "a&amp;b&lt;c&gt;&quot;d&apos;");
    // Characters outside ASCII pass through unchanged as UTF-8; the five characters special to XML
    // are replaced.
    EXPECT_EQ(EscapeXmlText("/tmp/Grüße"), "/tmp/Grüße");
}

TEST(PluginPaths, JoinAndSeparators)
{
    EXPECT_EQ(JoinPath("/a/b", "n"), "/a/b/n");
    EXPECT_EQ(JoinPath("/a/b/", "n"), "/a/b/n");
    // An empty folder gives the bare name. Adding a separator here would turn a relative name into
    // one at the root.
    EXPECT_EQ(JoinPath("", "n"), "n");
    EXPECT_EQ(RemoveTrailingSeparator("/a/"), "/a");
    // An empty path counts as a misuse and throws, so it can't be mistaken for a folder that does
    // not exist.
    EXPECT_THROW(DirectoryExists(""), EError);
}

TEST(PluginPaths, FileNames)
{
    EXPECT_EQ(SanitizeFileName("Color Lumetra.v2/x"), "Color_Lumetra_v2_x");
    EXPECT_EQ(SanitizeFileName("a+b-(c)_9"), "a+b-(c)_9");
    std::string name;
    EXPECT_TRUE(GetExportFileName(5, name));
    EXPECT_EQ(name, "ColorLumetra.ppm");
    EXPECT_TRUE(GetProcessedFileName(3, name));
    EXPECT_EQ(name, "ColorLumetra_Processed.pfm");
    // The name still holds the result of the call before, so the empty string shows that a refused
    // number also clears the output.
    EXPECT_FALSE(GetExportFileName(0, name));
    EXPECT_EQ(name, "");
}

TEST(PluginPaths, UserFolderNameMatchesTheApplication)
{
    EXPECT_STREQ(kApplicationUserFolderName, Platform::kUserDataFolderName);
}

TEST(PluginGlobals, InitAndPathCopy)
{
    CPluginGlobals globals;
    // The fill pattern exposes fields that InitPluginGlobals leaves out: an untouched pointer
    // would not be null and an untouched path not empty.
    std::memset(&globals, 0x5a, sizeof globals);
    InitPluginGlobals(&globals);
    EXPECT_EQ(globals.pluginType, 1);
    EXPECT_EQ(globals.exportFile, -1);
    EXPECT_EQ(globals.processedFile, -1);
    EXPECT_EQ(globals.convertBuffer, nullptr);
    EXPECT_STREQ(globals.exportPath, "");
    EXPECT_STREQ(globals.lifPath, "");
    CopyPluginPath(globals.exportPath, std::string(300, 'p'));
    // 300 characters are cut to 259, and strlen finding that end shows that the terminating zero
    // was written as well.
    EXPECT_EQ(std::strlen(globals.exportPath), 259u);
}
