// The before/after animations, read back by outside clients: the web page's
// frames (ImageMagick against crops of the two sources, the JPEG quality),
// the page itself (Python's HTML parser), the 3D effect parameters through a
// recording kernel runner, and the movie (ffprobe and the container's atoms
// read by Python).
#include "hdrmainwindow.h"

#include "cropwindow.h"
#include "exposure.h"
#include "exposureseries.h"
#include "GUI_LineEdit.h"
#include "PPWebAnimPanel.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "urlopener.h"

#include "MP_defs.h"
#include "MP_params.h"

#include "window_test_support.h"

#include <QAction>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalBlocker>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

// Renders before/after animations from a pair of synthetic pictures and has outside programs judge
// the written files. makePictures hands the window an HDR ramp and a result ramp and writes both
// as PPM references; CalcWebAnim or CalcVideoAnim then asks the hooked dialogs for a place, makes
// 14 frames and opens the output through the recording opener. This helper runs the outside
// programs, and rmse compares a frame with a reference. Effect parameters are caught by replacing
// the static kernel runner, which TearDown puts back. The pictures must be released before the
// window goes, since the window points at buffers the fixture owns.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // gives "(timeout)" as well.
    if (!p.waitForFinished(120000))
        return QStringLiteral("(timeout)");
    // Error output is joined on, so a caller expecting an empty string also checks that the tool
    // did not complain.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// Root-mean-square difference of two pictures, 0..1.
double rmse(const QString& a, const QString& b)
{
    QProcess p;
    // The "null:" target throws the difference picture away; just the number is wanted.
    p.start("compare", {"-metric", "RMSE", a, b, "null:"});
    p.waitForFinished(60000);
    // ImageMagick prints the metric on standard error as an absolute value followed by the
    // normalised one in brackets, for example "1234.5 (0.0188)"; the bracketed part is taken.
    const QString out = QString::fromUtf8(p.readAllStandardError());
    const qsizetype open = out.indexOf('('), close = out.indexOf(')');
    // Without brackets, as after a tool error, the result is 1.0, the largest difference, so the
    // closeness checks fail.
    return open >= 0 && close > open ? out.mid(open + 1, close - open - 1).toDouble() : 1.0;
}

// Answers the window's questions from preset values and notes what was asked. An empty folder or
// file stands for a dialog the user left.
struct SAsker : HDRMainWindow::ISeriesAsker
{
    QString folder, file, folderStart, fileStart, fileTitle, fileFilter;
    int Choose(const QString&, const QString&, const QStringList&, const QString&, int) override { return -1; }
    void SetCancelText(const QString&) override {}
    QString SaveFile(const QString& title, const QString& start, const QString& filters, QString*) override
    {
        fileTitle = title;
        fileStart = start;
        fileFilter = filters;
        return file;
    }
    QString Folder(const QString&, const QString& start) override
    {
        folderStart = start;
        return folder;
    }
    void Inform(const QString&, const QString&) override {}
    bool YesNo(const QString&, const QString&) override { return false; }
};

// One recorded kernel run: its name, the frame and the parameters it got.
struct SKernelCall
{
    QString kernel;
    int frame;
    // Held by value, so later changes to the runner's record do not alter what was noted.
    MP_Params record;
};

class AnimationTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        HDRMainWindow::s_pSeriesAsker = &asker;
        Platform::SetUrlOpener(&opener);
        // cropAccepted is read when the crop window runs, so a test can change the answer between
        // two calls.
        CCropWindow::s_RunHook = [this](CCropWindow&) { return cropAccepted; };
        asker.folder = home();
    }
    void TearDown() override
    {
        // Comes first because it takes the series out of the window, which must still exist.
        releasePictures();
        CCropWindow::s_RunHook = nullptr;
        Platform::SetUrlOpener(nullptr);
        HDRMainWindow::s_pSeriesAsker = nullptr;
        // Restored to the runner found at construction and not to null, so later tests get the
        // real one back.
        HDRMainWindow::s_AnimationKernelRunner = savedRunner;
        WindowTest::TearDown();
    }
    QString file(const QString& name) const { return QDir(home()).filePath(name); }

    // A hand-made series of w x h whose HDR picture is a colour ramp and
    // whose shown result is another ramp; both are also written as 16-bit
    // PPM files for ImageMagick.
    void makePictures(int w, int h)
    {
        width = w;
        height = h;
        // The fixture's vectors own the pixels; the series and the exposure made below just point
        // into them.
        hdr.assign(size_t(w) * h * 3, 0);
        result.assign(hdr.size(), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* a = &hdr[(size_t(y) * w + x) * 3];
                unsigned short* b = &result[(size_t(y) * w + x) * 3];
                // The HDR red rises with x: at 640 columns, x = 320 gives 32767. The result has a
                // constant red and a green that falls with x, so the two pictures differ clearly.
                a[0] = static_cast<unsigned short>(x * 65535 / w);
                a[1] = static_cast<unsigned short>(y * 65535 / h);
                a[2] = 20000;
                b[0] = 50000;
                b[1] = static_cast<unsigned short>(65535 - x * 65535 / w);
                b[2] = static_cast<unsigned short>(y * 65535 / h);
            }
        series = new CExposureSeries;
        picture = new CExposure;
        series->m_iWidth = series->m_iWidthPrev = w;
        series->m_iHeight = series->m_iHeightPrev = h;
        // Full and preview buffers are the same memory, which is why releasePictures clears both
        // pointers on each object.
        series->m_pBuffer = series->m_pBufferPrev = hdr.data();
        picture->m_pBuffer = picture->m_pBufferPrev = hdr.data();
        series->m_pMaster = picture;
        window->m_pExposureSeries = series;
        ASSERT_TRUE(CPostProcessing::InitBuffer(result.data(), QSize(w, h), QSize(w, h), false));
        // Blocking the signals sets the action's state without starting what is connected to it.
        const QSignalBlocker block(window->postProcessingAct);
        window->postProcessingAct->setChecked(true);
        writePpm(file("hdr.ppm"), hdr);
        writePpm(file("result.ppm"), result);
    }
    void writePpm(const QString& path, const std::vector<unsigned short>& rgb) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("P6\n%1 %2\n65535\n").arg(width).arg(height).toLatin1());
        QByteArray bytes(qsizetype(rgb.size()) * 2, '\0');
        for (size_t i = 0; i < rgb.size(); ++i) {
            // PPM samples above 8 bits are stored high byte first: 50000 is 0xC350 and becomes C3
            // 50.
            bytes[qsizetype(2 * i)] = char(rgb[i] >> 8);
            bytes[qsizetype(2 * i + 1)] = char(rgb[i] & 0xFF);
        }
        f.write(bytes);
    }
    void releasePictures()
    {
        // Does nothing when no pictures were made, which also lets TearDown call it for any test.
        if (!series)
            return;
        // The pixels belong to the vectors, so the pointers are cleared before the objects are
        // deleted; a destructor must not free them.
        series->m_pBuffer = series->m_pBufferPrev = nullptr;
        picture->m_pBuffer = picture->m_pBufferPrev = nullptr;
        // The exposure is deleted separately below, so the series must let go of it first.
        series->m_pMaster = nullptr;
        window->m_pExposureSeries = nullptr;
        delete picture;
        delete series;
        series = nullptr;
        CPostProcessing::DeleteBuffer();
    }
    // The one output folder the web animation made in home().
    QString webFolder() const
    {
        const QStringList made = QDir(home()).entryList({"*_html_*"}, QDir::Dirs);
        // An empty string covers both no folder and more than one, so a test has to call this
        // while a single run has written output.
        return made.size() == 1 ? file(made.first()) : QString();
    }
    void recordKernels(int failAtFrame = -1)
    {
        HDRMainWindow::s_AnimationKernelRunner = [this, failAtFrame](const char* kernel, int, int, unsigned short*,
                                                                     MP_Params& record) {
            // This counts kernel calls, so it equals the frame number just when one kernel runs
            // per frame. The default of -1 matches no call.
            const int frame = int(std::lround(kernelFrame++));
            calls.push_back({QString::fromLatin1(kernel), frame, record});
            return frame == failAtFrame ? MP_UNKNOWNKERNEL : MP_SUCCESS;
        };
    }

    SAsker asker;
    Platform::RecordingUrlOpener opener;
    bool cropAccepted = true;
    int width = 0, height = 0;
    std::vector<unsigned short> hdr, result;
    CExposureSeries* series = nullptr;
    CExposure* picture = nullptr;
    std::vector<SKernelCall> calls;
    double kernelFrame = 0;
    // Initialised when the fixture is constructed, before a test can replace the runner.
    decltype(HDRMainWindow::s_AnimationKernelRunner) savedRunner = HDRMainWindow::s_AnimationKernelRunner;
};

} // namespace

TEST(AnimationFrameSize, WebAndVideoSizesFollowThePictureAndTheRequestedWidth)
{
    // Without a requested width the web frame fits into 1280 x 1024 and the video frame into 800 x
    // 600: 3000 x 4000 gives 768 x 1024 and 450 x 600. The web frame is not enlarged, as 1000 x
    // 800 shows. A requested 1600 passes the web limit but not the video one. 6000 x 4000 gives a
    // height of 853.3, cut to 853, and a picture without width gives an empty QSize.
    const struct
    {
        int w, h, requested;
        QSize web, video;
    } cases[] = {
        {4000, 3000, 0, {1280, 960}, {800, 600}},
        {3000, 4000, 0, {768, 1024}, {450, 600}},
        {1000, 800, 0, {1000, 800}, {750, 600}},
        {4000, 3000, 640, {640, 480}, {640, 480}},
        {4000, 3000, 1600, {1600, 1200}, {800, 600}},
        {6000, 4000, 0, {1280, 853}, {800, 533}},
        {0, 100, 0, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HDRMainWindow::WebAnimFrameSize(c.w, c.h, c.requested), c.web) << c.w << "x" << c.h;
        EXPECT_EQ(HDRMainWindow::VideoAnimFrameSize(c.w, c.h, c.requested), c.video) << c.w << "x" << c.h;
    }
}

TEST_F(AnimationTest, WebFramesWipeTheResultInAndTheHeadingIsEscaped)
{
    makePictures(640, 480);
    // The third argument is the JPEG quality and the fourth the width, with 0 for the default
    // size. The last argument leads the heading, followed by the one before it: "<b>&" - Anna &
    // Co".
    window->CalcWebAnim(false, 1, 10, 0, 0, 0, 0, 0, "Anna & Co", "<b>&\"");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QString folder = webFolder();
    ASSERT_FALSE(folder.isEmpty());
    const QString frames = folder + "/ImageSequence/";
    EXPECT_EQ(QDir(frames).entryList({"*.jpg"}, QDir::Files).size(), 14);
    EXPECT_EQ(run("identify", {"-format", "%w %h %Q", frames + "0000.jpg"}), "640 480 10");

    // Frame 0 the HDR picture, 5 the result, 2 the result in the left two
    // fifths (256 of 640 columns) over the HDR picture.
    ASSERT_EQ(run("convert", {file("hdr.ppm"), "(", file("result.ppm"), "-crop", "256x480+0+0", ")", "-geometry",
                              "+0+0", "-composite", file("frame2.png")}),
              "");
    const struct
    {
        const char* frame;
        QString expected;
    } wipes[] = {{"0000.jpg", file("hdr.ppm")}, {"0002.jpg", file("frame2.png")}, {"0005.jpg", file("result.ppm")}};
    for (const auto& w : wipes) {
        // Quality 10 blurs edges; the other source is far away (> 0.3).
        EXPECT_LT(rmse(frames + w.frame, w.expected), 0.04) << w.frame;
        // The second bound shows that the pictures can be told apart, so a small difference above
        // means the right source was drawn.
        EXPECT_GT(rmse(frames + w.frame, w.frame == QString("0005.jpg") ? file("hdr.ppm") : file("result.ppm")), 0.2)
            << w.frame;
    }

    // The page: 14 preload pictures that exist, the heading as text.
    const QString script = R"(
import html.parser, os, sys
class P(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(); self.pre = []; self.tags = []; self.data = []
    def handle_starttag(self, tag, attrs):
        a = dict(attrs); self.tags.append(tag)
        if tag == 'img' and a.get('id', '').startswith('FP'): self.pre.append(a['src'])
    def handle_data(self, d): self.data.append(d)
folder = sys.argv[1]; p = P(); p.feed(open(os.path.join(folder, 'Web.html'), encoding='utf-8').read())
print(len(p.pre), sum(os.path.isfile(os.path.join(folder, s)) for s in p.pre), 'b' in p.tags,
      any('<b>&" - Anna & Co' in d for d in p.data))
)";
    // 14 preload entries, 14 of them existing files, no b element made from the title, and the
    // heading found as plain text after parsing.
    EXPECT_EQ(run("python3", {"-c", script, folder}), "14 14 False True");
    EXPECT_EQ(opener.m_Opened, QStringList{QUrl::fromLocalFile(folder + "/Web.html").toString(QUrl::FullyEncoded)});
}

// The dock's web-animation group on a loaded picture: its save button writes
// the page with the chosen quality, and a title full of markup reaches the
// page as text, not as a script.
TEST_F(AnimationTest, ThePanelsSaveButtonWritesThePageWithTheTitleAsText)
{
    makePictures(160, 120);
    PPWebAnimPanel* panel = window->m_pPostProcessingDockWidget->WebAnimPanel();
    ASSERT_NE(panel, nullptr);
    // This title would open a script element if it reached the page unescaped.
    panel->m_pWebAnimTitleEdit->setText("<script>&\"");
    panel->m_pWebAnimAuthorEdit->setText("A & B");
    panel->m_pWebAnimJpgQualitySlider->SetValueInt(40);
    ASSERT_TRUE(panel->m_pWebAnimSaveButton->isEnabled());
    panel->m_pWebAnimSaveButton->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    const QString folder = webFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QDir(folder + "/ImageSequence").entryList({"*.jpg"}, QDir::Files).size(), 14);
    // Frames count from 0000, so 0013 is the last of the 14; its quality is the slider's 40.
    EXPECT_EQ(run("identify", {"-format", "%w %h %Q", folder + "/ImageSequence/0013.jpg"}), "160 120 40");
    QFile page(folder + "/Web.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The raw bytes are checked here and the parsed page below: the escapes must be present and
    // must also read back as the typed text.
    EXPECT_TRUE(page.readAll().contains("&lt;script&gt;&amp;&quot; - A &amp; B</br>"));
    // The page's own two script blocks and no third; the heading is text.
    const QString script = R"(
import html.parser, sys
class P(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True); self.scripts = 0; self.data = []
    def handle_starttag(self, tag, attrs):
        self.scripts += tag == 'script'
    def handle_data(self, d): self.data.append(d)
p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read())
print(p.scripts, any(d.strip() == '<script>&" - A & B' for d in p.data))
)";
    EXPECT_EQ(run("python3", {"-c", script, folder + "/Web.html"}), "2 True");
    EXPECT_EQ(opener.m_Opened.size(), 1);
}

TEST_F(AnimationTest, AGivenWidthShowsTheMiddleOfThePicture)
{
    makePictures(640, 480);
    // A width of 320 with the 4:3 picture gives frames of 320 x 240.
    window->CalcWebAnim(false, 1, 95, 320, 0, 0, 0, 0, QString(), QString());
    const QString frames = webFolder() + "/ImageSequence/";
    EXPECT_EQ(run("identify", {"-format", "%w %h", frames + "0007.jpg"}), "320 240");
    // 3 % off every side: 19.2 .. 620.8 by 14.4 .. 465.6.
    ASSERT_EQ(run("convert", {file("result.ppm"), "-crop", "602x451+19+14", "+repage", "-resize", "320x240!",
                              file("middle.png")}),
              "");
    ASSERT_EQ(run("convert", {file("result.ppm"), "-resize", "320x240!", file("whole.png")}), "");
    const double middle = rmse(frames + "0007.jpg", file("middle.png"));
    EXPECT_LT(middle, 0.01);
    // The uncropped reference must be at least twice as far away, otherwise the small difference
    // would not prove that the edges were cut.
    EXPECT_LT(middle * 2, rmse(frames + "0007.jpg", file("whole.png")));
    // No title or author: no heading line.
    QFile page(webFolder() + "/Web.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_FALSE(page.readAll().contains("<font size=\"6\""));
}

TEST_F(AnimationTest, NothingIsWrittenWhenADialogIsLeftOrAFrameFails)
{
    makePictures(64, 48);
    // The folder answer is still valid here, so the refused crop alone stops the run; the next
    // call swaps the two.
    cropAccepted = false;
    window->CalcWebAnim(false, 1, 80, 0, 0, 0, 0, 0, "t", "a");
    asker.folder.clear();
    cropAccepted = true;
    window->CalcWebAnim(false, 1, 80, 0, 0, 0, 0, 0, "t", "a");
    EXPECT_TRUE(webFolder().isEmpty());
    EXPECT_TRUE(opener.m_Opened.isEmpty());

    asker.folder = home();
    // A kernel that fails on frame 3: the run stops there, reported, and no
    // page is written over the missing frames.
    recordKernels(3);
    // One light kernel per frame makes the call count equal the frame number, so the failing call
    // is frame 3.
    window->CalcWebAnim(false, 1, 80, 0, 0, 1, 0, 0, "t", "a");
    ASSERT_FALSE(webFolder().isEmpty());
    EXPECT_FALSE(QFile::exists(webFolder() + "/Web.html"));
    // Frames 0, 1 and 2 were written before the failure and stay.
    EXPECT_EQ(QDir(webFolder() + "/ImageSequence").entryList({"*.jpg"}, QDir::Files).size(), 3);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("MP_calcPixel3dlight")) << errors[0].toStdString();
    EXPECT_TRUE(opener.m_Opened.isEmpty());
}

TEST_F(AnimationTest, EffectKernelsGetTheirParametersPerFrame)
{
    makePictures(32, 24);
    // Light with bits 1, 2 and 4; focal with bit 1; rotation with bits 1
    // and 0x40 and stereo type 2 (green removed afterwards).
    HDRMainWindow::s_AnimationKernelRunner = [this](const char* kernel, int w, int h, unsigned short*,
                                                    MP_Params& record) {
        EXPECT_EQ(w, 32);
        EXPECT_EQ(h, 24);
        // The frame is left at 0, because the checks find it from the order of the calls.
        calls.push_back({QString::fromLatin1(kernel), 0, record});
        return MP_SUCCESS;
    };
    // The four numbers after the width are focal 1, light 7, rotation 0x41 and stereo 2.
    window->CalcWebAnim(false, 1, 95, 0, 1, 7, 0x41, 2, QString(), QString());
    // Three kernels for 14 frames make 42 calls, in the order light, focal, rotation. It is an
    // ASSERT because the loop indexes up to 41.
    ASSERT_EQ(calls.size(), 14u * 3);
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < 14; ++i) {
        // One full turn is spread over the 14 frames: frame 7 is at pi, where light.p[1][0]
        // reaches 1 after starting at 0.
        const double a = 2 * pi * i / 14;
        const MP_Params& light = calls[size_t(3 * i)].record;
        const MP_Params& focal = calls[size_t(3 * i + 1)].record;
        const MP_Params& turn = calls[size_t(3 * i + 2)].record;
        EXPECT_EQ(calls[size_t(3 * i)].kernel, "MP_calcPixel3dlight");
        EXPECT_EQ(calls[size_t(3 * i + 1)].kernel, "MP_calcPixel3dfocallength");
        EXPECT_EQ(calls[size_t(3 * i + 2)].kernel, "MP_calcPixel3drotation");
        EXPECT_NEAR(light.p[1][0], 0.5 + 0.5 * std::sin(a - pi / 2), 1e-6) << i;
        EXPECT_NEAR(light.p[3][0], 0.75 + 0.75 * std::sin(a), 1e-6) << i;
        EXPECT_NEAR(light.p[3][1], 0.75 + 0.75 * std::cos(a), 1e-6) << i;
        EXPECT_FLOAT_EQ(light.p[5][1], 100.0f);
        EXPECT_NEAR(focal.p[0][0], 0.0, 1e-6) << "bit 4 not set";
        EXPECT_NEAR(focal.p[2][0], 0.6 + 0.6 * std::sin(-a), 1e-6) << i;
        EXPECT_FLOAT_EQ(focal.p[2][1], 0.5f);
        // Runs from 0.5 at frame 0 through 0 at frame 7 to about -0.43 at frame 13; -0.5 is not
        // reached.
        EXPECT_NEAR(turn.p[0][0], 0.5 - i / 14.0, 1e-6) << i;
        EXPECT_FLOAT_EQ(turn.p[1][0], 0.5f);
        EXPECT_FLOAT_EQ(turn.p[3][0], 0.1f);
        EXPECT_FLOAT_EQ(turn.p[5][0], 1.0f) << "stereo set";
        EXPECT_FLOAT_EQ(turn.p[6][0], 1.0f);
        EXPECT_FLOAT_EQ(turn.p[7][0], 0.0f);
        EXPECT_EQ(turn.depthmap, nullptr);
        EXPECT_FLOAT_EQ(turn.previewscalingfactor, 1.0f);
    }
    // Stereo type 2 removes the green channel.
    EXPECT_EQ(run("convert", {webFolder() + "/ImageSequence/0005.jpg", "-format", "%[fx:round(255*mean.g)]", "info:"}),
              "0");

    // Stereo without rotation runs the stereo kernel; ray tracing replaces
    // the light.
    calls.clear();
    window->CalcWebAnim(false, 1, 95, 0, 0, 8, 0, 1, QString(), QString());
    // Two kernels for 14 frames; with the light value 8 the ray tracing kernel takes the light's
    // place.
    ASSERT_EQ(calls.size(), 28u);
    EXPECT_EQ(calls[0].kernel, "MP_calcPixel3draytrace");
    EXPECT_EQ(calls[1].kernel, "MP_calcPixel3dstereo");
    EXPECT_FLOAT_EQ(calls[1].record.p[3][0], 0.25f);

    // The real runner has no such kernels: the run stops with its error.
    HDRMainWindow::s_AnimationKernelRunner = savedRunner;
    errors.clear();
    window->CalcWebAnim(false, 1, 95, 0, 0, 1, 0, 0, QString(), QString());
    // One error and not 14 shows that the run ends at the first failing frame.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("MP_calcPixel3dlight")) << errors[0].toStdString();
}

namespace {

// The movie's atoms, read by Python: "mdat size, sum of stsz + 8, stco
// offset, sample count, first frame's JPEG start marker".
const char* const kMovieAtoms = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
def atoms(at, end):
    while at < end:
        size, kind = struct.unpack('>I4s', data[at:at + 8])
        yield at, size, kind
        at += size
found = {}
def walk(at, end):
    for a, size, kind in atoms(at, end):
        found[kind] = (a, size)
        if kind in (b'moov', b'trak', b'mdia', b'minf', b'stbl', b'edts', b'dinf', b'udta'):
            walk(a + 8, a + size)
walk(0, len(data))
a, size = found[b'stsz']
count = struct.unpack('>I', data[a + 16:a + 20])[0]
sizes = struct.unpack('>%dI' % count, data[a + 20:a + 20 + 4 * count])
co = found[b'stco'][0]
print(found[b'mdat'][1], sum(sizes) + 8, struct.unpack('>I', data[co + 16:co + 20])[0], count,
      data[36:38].hex(), found[b'moov'][1])
)";

} // namespace

TEST_F(AnimationTest, TheMovieHoldsFourteenJpegFramesOfOneSecond)
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "ffprobe (Debian package ffmpeg) is not installed";
    makePictures(400, 300);
    // The user's own files of the frames' names stay as they are.
    QFile own(window->m_sUserFolder + "0000.jpg");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    const QStringList userFiles = QDir(window->m_sUserFolder).entryList(QDir::Files);
    // A temporary folder of this test's own: other tests running at the same
    // time make and remove frame folders in the shared one.
    QTemporaryDir privateTemp;
    ASSERT_TRUE(privateTemp.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(privateTemp.path()));
    // The guard also runs when an ASSERT leaves the test early. It is declared after privateTemp
    // and so is destroyed first, which resets TMPDIR before the folder is deleted.
    const auto restoreTemp = qScopeGuard([&] {
        if (oldTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    });
    // Confirms that Qt follows the changed variable; otherwise the check for leftovers would look
    // at the shared folder.
    ASSERT_EQ(QDir::tempPath(), privateTemp.path());
    const QStringList temporary = QDir::temp().entryList({"lumetra-video-*"}, QDir::Dirs);

    asker.file = file("film.MOV");
    window->CalcVideoAnim(false, 1, 80, 0, 0, 0, 0, 0, "Titel", "Autor");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(asker.fileTitle, "Video speichern");
    EXPECT_EQ(asker.fileFilter, ";;Quicktime (*.mov)");
    const QString movie = file("film.MOV");
    ASSERT_TRUE(QFile::exists(movie)) << "a name ending in .MOV keeps it";
    // 14 frames in 14 seconds is one second per frame, and the 400 x 300 picture is brought up to
    // 800 x 600.
    EXPECT_EQ(run("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height,nb_read_frames,duration", "-of",
                              "default=noprint_wrappers=1", movie})
                  .toStdString(),
              "codec_name=mjpeg\nwidth=800\nheight=600\nduration=14.000000\nnb_read_frames=14");
    const QStringList atoms = run("python3", {"-c", kMovieAtoms, movie}).split(' ');
    ASSERT_EQ(atoms.size(), 6) << atoms.join(' ').toStdString();
    // An atom's size includes its own 8 header bytes, so equality means that mdat holds the frames
    // and nothing else.
    EXPECT_EQ(atoms[0], atoms[1]) << "mdat = 8 + the frame sizes";
    // The first frame starts at byte 36, there are 14 samples, ffd8 is the JPEG start marker at
    // that byte, and moov takes 736 bytes.
    EXPECT_EQ(atoms.mid(2), (QStringList{"36", "14", "ffd8", "736"}));
    EXPECT_EQ(opener.m_Opened, QStringList{QUrl::fromLocalFile(movie).toString(QUrl::FullyEncoded)});

    // Nothing is left behind: the user's folder and the temporary folder
    // are as they were.
    EXPECT_EQ(QDir(window->m_sUserFolder).entryList(QDir::Files), userFiles);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "mine");
    EXPECT_EQ(QDir::temp().entryList({"lumetra-video-*"}, QDir::Dirs), temporary);

    // Another name gets ".mov"; a frame with the caption at the bottom.
    asker.file = file("film2");
    window->CalcVideoAnim(false, 1, 95, 0, 0, 0, 0, 0, QString(), QString());
    EXPECT_TRUE(QFile::exists(file("film2.mov")));
}

TEST_F(AnimationTest, APortraitMovieSitsBetweenBlackBarsAndAFailedFrameWritesNoMovie)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg (Debian package ffmpeg) is not installed";
    makePictures(300, 400);
    asker.file = file("hoch.mov");
    window->CalcVideoAnim(false, 1, 95, 0, 0, 0, 0, 0, QString(), QString());
    ASSERT_TRUE(QFile::exists(file("hoch.mov")));
    // Frame 5 is the first that shows the full result. The comma is escaped because ffmpeg would
    // otherwise read it as the end of the filter.
    ASSERT_EQ(run("ffmpeg", {"-v", "error", "-i", file("hoch.mov"), "-vf", "select=eq(n\\,5)", "-frames:v", "1",
                             file("f5.png")}),
              "");
    // Columns 0..174 and 625..799 black, the picture 450 wide between them.
    EXPECT_LE(run("convert", {file("f5.png"), "-crop", "170x600+0+0", "+repage", "-format", "%[fx:round(255*maxima)]",
                              "info:"})
                  .toInt(),
              8);
    EXPECT_LE(run("convert", {file("f5.png"), "-crop", "170x600+630+0", "+repage", "-format",
                              "%[fx:round(255*maxima)]", "info:"})
                  .toInt(),
              8);
    // The result's red is 50000 everywhere.
    EXPECT_NEAR(run("convert", {file("f5.png"), "-crop", "440x600+180+0", "+repage", "-format",
                                "%[fx:round(255*mean.r)]", "info:"})
                    .toInt(),
                195, 6);

    // A frame that fails: reported, no movie, nothing opened.
    opener.m_Opened.clear();
    recordKernels(6);
    asker.file = file("kaputt.mov");
    window->CalcVideoAnim(false, 1, 95, 0, 0, 1, 0, 0, QString(), QString());
    EXPECT_FALSE(QFile::exists(file("kaputt.mov")));
    // The errors were not cleared in between, so a count of one also says that the first movie
    // raised none.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(opener.m_Opened.isEmpty());
    // The wildcard catches a partly written movie under a longer name beside the target.
    EXPECT_TRUE(QDir(home()).entryList({"kaputt*"}).isEmpty()) << "no temporary movie is left";
}
