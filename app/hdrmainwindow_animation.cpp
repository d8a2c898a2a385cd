// Before/after animations of the current picture: 14 frames in which the
// processed result wipes in over the unprocessed HDR picture and back out,
// optionally passed through the engine's 3D effect kernels, written as a small
// web page that loops them, or as a Motion-JPEG movie whose container is
// written here around the JPEG frames.
#include "hdrmainwindow.h"

#include "cropwindow.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdroptionswindow.h"
#include "imagefilewriter.h"
#include "progress/HDRProgressThread.h"
#include "urlopener.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_zoom.h"
#include "openclmanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The phase angles, the page's image list and the movie's tables all follow this count, but
// WipeFrame has its frame ranges (1 to 4, 5 to 9, 10 to 13) written out for 14, so a change here
// needs new ranges there.
constexpr int kFrames = 14;
// Used by the page as its script's delay and by the movie as a duration in its time scale of 1000
// units per second, so both show a frame for the same time.
constexpr int kFrameDelayMs = 1000;
constexpr unsigned int kAnimationCategory = 14;
constexpr int kVideoWidth = 800;
constexpr int kVideoHeight = 600;
constexpr double kPi = 3.14159265358979323846;
// Media units per second of the movie's track. Every frame lasts one second
// of them, as the movie's and the track's own durations (14 s) say; 1/15 s
// per frame would play the whole film in under a second.
constexpr std::uint32_t kMediaTimeScale = 15360;

// Nothing reads this table at run time. It lets Qt's extraction tool find the titles, because
// progressWindowTitle receives only a pointer and the tool cannot see its text. A title passed
// there must be spelled as it is here, or it stays untranslated.
[[maybe_unused]] const char* const kAnimationTitles[] = {QT_TRANSLATE_NOOP("ProgressWindowTitle", "Web-Animation"),
                                                         QT_TRANSLATE_NOOP("ProgressWindowTitle", "Video")};

QString progressWindowTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// "Name Edition - V6.63.03376", the program's title in pages and scenes.
QString programTitleText()
{
    // The arg call with several strings replaces all markers in one pass, so a percent sign inside
    // a translated name is not taken for a further marker.
    return QStringLiteral("%1 %2 - %3")
        .arg(QCoreApplication::translate("Program", "VERSION_NAME ZAROD"),
             QCoreApplication::translate("Program", "ZAROD VERSION_PRO"), QStringLiteral("V6.63.03376"));
}

// The program's name, "_", the kind, the date and the time to the second:
// the name of a new output folder or the proposed movie name.
QString datedName(const QString& kind)
{
    // The clock is read once so that date and time belong to the same moment. The format has only
    // digits and an underscore, which suits file names, but two calls within one second give the
    // same name.
    const QDateTime now = QDateTime::currentDateTime();
    return QCoreApplication::translate("Program", "VERSION_NAME ZAROD") + kind
           + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

// Title and author as the animations show them: both joined, else the one
// given.
QString headingText(const QString& title, const QString& author)
{
    // With both texts empty the result is empty too, and WebAnimPage then leaves out its heading
    // line.
    if (!title.isEmpty() && !author.isEmpty())
        return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

// The effect selection the animations pass to every frame.
struct SAnimationEffects
{
    // 0 skips the focal length kernel. Bits 1, 2 and 4 each let one of its parameters follow the
    // frame's angle; a parameter whose bit is off keeps a fixed value.
    int focalFlags = 0;
    // 0 skips the pass. Bit 8 picks the ray trace kernel instead of the light kernel; bits 1, 2
    // and 4 set parameters of the chosen one in motion.
    int lightFlags = 0;
    // Only the low four bits start the rotation kernel. 0x20, 0x40 and 0x80 merely adjust it and
    // have no effect on their own.
    int rotationFlags = 0;
    // 0 is off and any other value turns stereo on. 2 and 3 also blank one colour channel after
    // the kernels.
    int stereoType = 0;
};

// One wipe frame: the left `split` columns from one source, the rest from
// the other. The result sweeps in from the left over frames 1 to 4, stays
// for 5 to 9, and the HDR picture sweeps back over 10 to 13.
void WipeFrame(const unsigned short* result, const unsigned short* hdr, unsigned short* frame, int width, int height,
               int i)
{
    // The defaults describe frame 0: no left part, the whole picture from the HDR source. left
    // stays null as long as split is 0.
    const unsigned short* left = nullptr;
    const unsigned short* right = hdr;
    std::int64_t split = 0;
    if (i >= 1 && i <= 4) {
        left = result;
        // Fifths of the width: at 800 columns, frames 1 to 4 give 160, 320, 480 and 640, and frame
        // 5 then shows the full result. The 64-bit product cannot overflow for wide pictures.
        split = std::int64_t(i) * width / 5;
    } else if (i >= 5 && i <= 9) {
        right = result;
    } else if (i >= 10) {
        // The HDR picture also comes in from the left. Frame 13 reaches four fifths, and the
        // loop's return to frame 0 completes the sweep.
        left = hdr;
        right = result;
        split = std::int64_t(i - 9) * width / 5;
    }
    // Counted in 16-bit samples, three to a pixel, not in bytes; the copies below multiply by the
    // sample size.
    const std::int64_t row = std::int64_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const std::int64_t at = std::int64_t(y) * row;
        // Needed because left is null when split is 0, and memcpy must not be given a null pointer
        // even for zero bytes.
        if (split > 0)
            std::memcpy(frame + at, left + at, sizeof(unsigned short) * size_t(split * 3));
        std::memcpy(frame + at + split * 3, right + at + split * 3, sizeof(unsigned short) * size_t(row - split * 3));
    }
}

// The 3D effect kernels of frame i over one parameter record, in the order
// light or ray trace, focal length, rotation or stereo; then the stereo
// channel removal. Returns the first failing kernel's code.
int ApplyAnimationEffects(unsigned short* frame, int width, int height, int i, const SAnimationEffects& e,
                          MP_Params& p, const char** failedKernel)
{
    // One full turn over the 14 frames: 0 at frame 0, pi at frame 7. A frame 14 would equal frame
    // 0, so the sine and cosine movements loop without a jump.
    const double a = 2.0 * kPi * i / kFrames;
    // Each kernel works on the frame in place, so a later pass builds on the output of the earlier
    // one. The name is stored only on failure. All passes share the record p, which is why every
    // block fills its own slots just before its run.
    auto run = [&](const char* kernel) {
        const int rc = HDRMainWindow::s_AnimationKernelRunner(kernel, width, height, frame, p);
        if (rc != MP_SUCCESS)
            *failedKernel = kernel;
        return rc;
    };
    auto bit = [](int flags, int mask) { return (flags & mask) != 0; };
    auto f = [](double v) { return static_cast<float>(v); };
    int rc = MP_SUCCESS;
    if (e.lightFlags != 0 && !bit(e.lightFlags, 8)) {
        p.p[0][0] = 1.0f;
        // Shifted by a quarter turn so that the movement starts at its lowest point: 0 at frame 0,
        // 1 at frame 7, then back.
        p.p[1][0] = bit(e.lightFlags, 4) ? f(0.5 + 0.5 * std::sin(a - kPi / 2)) : 0.0f;
        p.p[2][0] = 0.5f;
        // Swings between 0 and 1.5. Together with the cosine in the next slot it describes a
        // circle when bits 1 and 2 are both set; with a bit off, that coordinate rests at 0.5.
        p.p[3][0] = bit(e.lightFlags, 1) ? f(0.75 + 0.75 * std::sin(a)) : 0.5f;
        p.p[3][1] = bit(e.lightFlags, 2) ? f(0.75 + 0.75 * std::cos(a)) : 0.5f;
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
        p.p[5][0] = 0.0f;
        p.p[5][1] = 100.0f;
        rc = run("MP_calcPixel3dlight");
    } else if (bit(e.lightFlags, 8)) {
        p.p[0][0] = 1.0f;
        // Unlike the light kernel's value this one is centred on zero: -0.5 at frame 0 and 0.5 at
        // frame 7.
        p.p[1][0] = bit(e.lightFlags, 4) ? f(0.5 * std::sin(a - kPi / 2)) : 0.0f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.0f;
        p.p[4][0] = 0.3f;
        p.p[5][0] = 0.75f;
        // The circle is smaller than the light kernel's, 0 to 1 in both coordinates.
        p.p[6][0] = bit(e.lightFlags, 1) ? f(0.5 + 0.5 * std::sin(a)) : 0.5f;
        p.p[6][1] = bit(e.lightFlags, 2) ? f(0.5 + 0.5 * std::cos(a)) : 0.5f;
        p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
        p.p[8][0] = 0.0f;
        p.p[8][1] = 100.0f;
        rc = run("MP_calcPixel3draytrace");
    }
    if (rc == MP_SUCCESS && e.focalFlags != 0) {
        // A quarter turn ahead, so the value starts at its peak: 1 at frame 0, 0 at frame 7.
        p.p[0][0] = bit(e.focalFlags, 4) ? f(0.5 + 0.5 * std::sin(a + kPi / 2)) : 0.0f;
        p.p[1][0] = 1.0f;
        // The negated angle runs this circle the opposite way round to the light kernels, over a
        // range of 0 to 1.2.
        p.p[2][0] = bit(e.focalFlags, 1) ? f(0.6 + 0.6 * std::sin(-a)) : 0.5f;
        p.p[2][1] = bit(e.focalFlags, 2) ? f(0.6 + 0.6 * std::cos(-a)) : 0.5f;
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        rc = run("MP_calcPixel3dfocallength");
    }
    // Either this kernel or the stereo kernel below runs, not both; the rotation kernel receives
    // the stereo switch as a parameter of its own.
    if (rc == MP_SUCCESS && (e.rotationFlags & 0xF) != 0) {
        // Falls by 1/14 per frame: 0.5 at frame 0, 0 at frame 7, about -0.43 at frame 13. Axes
        // whose bit is off keep the starting value 0.5.
        const float turn = f(0.5 - double(i) / kFrames);
        p.p[0][0] = bit(e.rotationFlags, 1) ? turn : 0.5f;
        p.p[1][0] = bit(e.rotationFlags, 2) ? turn : 0.5f;
        p.p[2][0] = bit(e.rotationFlags, 4) ? turn : 0.5f;
        // Swings between 0.2 and 0.8 when bit 8 is set; otherwise it is fixed at 0.1.
        p.p[3][0] = bit(e.rotationFlags, 8) ? f(0.5 + 0.3 * std::sin(-a)) : 0.1f;
        p.p[4][0] = 0.4f;
        p.p[5][0] = e.stereoType != 0 ? 1.0f : 0.0f;
        // 0x40 wins when both bits are set, giving 1.0; 0x20 alone gives 0.5.
        p.p[6][0] = bit(e.rotationFlags, 0x40) ? 1.0f : (bit(e.rotationFlags, 0x20) ? 0.5f : 0.0f);
        p.p[7][0] = bit(e.rotationFlags, 0x80) ? 1.0f : 0.0f;
        p.p[8][0] = 0.0f;
        p.p[8][1] = 100.0f;
        rc = run("MP_calcPixel3drotation");
    } else if (rc == MP_SUCCESS && e.stereoType != 0) {
        // Reached only without a rotation bit. The values do not depend on i, so the stereo
        // setting is the same in every frame.
        p.p[0][0] = 0.5f;
        p.p[1][0] = 1.0f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.25f;
        p.p[4][0] = 0.0f;
        p.p[4][1] = 100.0f;
        rc = run("MP_calcPixel3dstereo");
    }
    // A failed kernel skips the later passes and the channel removal; the caller then drops the
    // frame.
    if (rc != MP_SUCCESS)
        return rc;
    // Type 2 clears the second sample of every pixel and type 3 the third. This is done after the
    // kernels, whether rotation or plain stereo produced the picture, because a kernel run later
    // could fill the channel again.
    if (e.stereoType == 2 || e.stereoType == 3) {
        const int channel = e.stereoType - 1;
        const std::int64_t pixels = std::int64_t(width) * height;
        for (std::int64_t k = 0; k < pixels; ++k)
            frame[3 * k + channel] = 0;
    }
    return MP_SUCCESS;
}

// The page that loops the frames: a preloaded image per frame, shown one
// after the other by a short script. Every outside text is escaped.
QString WebAnimPage(const QString& heading, const QString& homepage)
{
    // Escaped once here and used twice, in the page's title and in its closing line, so it must
    // not be escaped again there.
    const QString titleText = programTitleText().toHtmlEscaped();
    QString page;
    QTextStream out(&page);
    // In the script, Next advances the index before showing, so the image tag's own frame 0 is
    // followed by FP1, and index 14 wraps to 0. The timer starts in onload, so a slowly loading
    // picture still gets its full delay. As an event handler NextImage receives an event object
    // instead of a number, hence its fallback to animation 0.
    out << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
        << "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
        << "<head>\n"
        << " <title>" << titleText << "</title>\n"
        << "<SCRIPT language=\"JavaScript\">;\n"
        << "var DelayMs = " << kFrameDelayMs << ";\n"
        << "var AnimationArr = new Array();\n"
        << "AnimationArr[0] = new Array();\n"
        << "    AnimationArr[0][0] = \"Animation\";\n"
        << "    AnimationArr[0][1] = " << kFrames << ";\n"
        << "    AnimationArr[0][2] = 0;\n"
        << "    AnimationArr[0][3] = null;\n"
        << "function StartAnimation() {\n"
        << "    for (var i = 0; i < AnimationArr.length; i++)\n"
        << "        Next(i);\n"
        << "}\n"
        << "function ShowImage(n) {\n"
        << "    var image = document.getElementById(AnimationArr[n][0]);\n"
        << "    image.onload = NextImage;\n"
        << "    image.src = document.getElementById(\"FP\" + AnimationArr[n][2]).src;\n"
        << "}\n"
        << "function Next(n) {\n"
        << "    AnimationArr[n][2]++;\n"
        << "    if (AnimationArr[n][2] >= AnimationArr[n][1])\n"
        << "        AnimationArr[n][2] = 0;\n"
        << "    ShowImage(n);\n"
        << "}\n"
        << "function NextImage(n) {\n"
        << "    if (typeof n != \"number\")\n"
        << "        n = 0;\n"
        << "    clearTimeout(AnimationArr[n][3]);\n"
        << "    AnimationArr[n][3] = setTimeout(function() { Next(n); }, DelayMs);\n"
        << "}\n"
        << "</SCRIPT>\n"
        << "<style>\n"
        << "BR.clear { height: 2px; font-size: 2px; clear: both; }\n"
        << "#LoadAllImages { display: none; }\n"
        << "#ImageStart { float: left; margin: 0 0px; padding: 3px; border: 3px solid #808080; }\n"
        << "#resolution { float: left; margin: 0 0px; padding: 3px; border: 3px solid #808080; display: none; }\n"
        << "</style>\n"
        << "</head>\n"
        << "<body bgcolor=\"#272727\">\n"
        << "<font face=Arial,Verdana>\n";
    if (!heading.isEmpty())
        out << " <font size=\"6\" color=\"#cfcfcf\"> " << heading.toHtmlEscaped() << "</br>\n";
    // The visible image has the id that the script's first table entry names; its source is what
    // the script exchanges.
    out << "<div id=\"frame\">\n"
        << "<br class=\"clear\"/>\n"
        << "<div id=\"content\">\n"
        << "<br class=\"clear\"/>\n"
        << "<div id=\"images-container\">\n"
        << "<br class=\"clear\"/>\n"
        << "<div id=\"ImageStart\"><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
           "valign=\"top\" /></div>\n"
        << "<div id=\"resolution\"><img src=\"ImageSequence/0000.jpg\" align=\"left\" valign=\"top\" /></div>\n"
        << "</div>\n"
        << "<br class=\"clear\"/>\n"
        << "</div>\n"
        << "<br class=\"clear\"/>\n"
        << "</div>\n"
        << "<div id=\"LoadAllImages\">\n";
    // The ids FP0 to FP13 are what ShowImage looks up, and the four-digit names (0000.jpg to
    // 0013.jpg) must match those CalcWebAnim saves. The surrounding block is hidden by the style
    // sheet and serves only to load the pictures.
    for (int n = 0; n < kFrames; ++n)
        out << QStringLiteral(" <img src=\"ImageSequence/%1.jpg\" id=\"FP%2\" />").arg(n, 4, 10, QLatin1Char('0')).arg(n);
    out << "\n</div>\n";
    const QDateTime now = QDateTime::currentDateTime();
    out << " <font size=\"4\" color=\"#cfcfcf\">" << now.date().toString(Qt::TextDate).toHtmlEscaped() << ", "
        << now.time().toString(Qt::TextDate).toHtmlEscaped() << "</font></br></br>\n";
    out << " <font size=\"5\" color=\"#cfcfcf\">" << HDRMainWindow::tr("Erstellt mit").toHtmlEscaped() << " ";
    // Only a secure address of our own is linked; without one the page names
    // the program without a link.
    const QUrl link(homepage);
    // The address is first percent-encoded and then escaped for the attribute, so an ampersand in
    // a query does not break the markup.
    if (link.isValid() && link.scheme() == QLatin1String("https") && !link.host().isEmpty())
        out << "<a href=\"" << link.toString(QUrl::FullyEncoded).toHtmlEscaped() << "\">" << titleText << "</a>";
    else
        out << titleText;
    out << "</font></br>\n"
        << "</font>\n"
        << "</body>\n"
        << "<SCRIPT language=\"JavaScript\">\n"
        << "window.onload = function() { StartAnimation(); }\n"
        << "</SCRIPT>\n"
        << "</html>\n";
    return page;
}

// Big-endian atom writer of the movie container.
class CAtomWriter
{
public:
    void U8(unsigned v) { m_Bytes.append(char(v & 0xFF)); }
    // U8 keeps only the low byte, so bits above the sixteenth are dropped: 0x0100 becomes the
    // bytes 01 00.
    void U16(unsigned v)
    {
        U8(v >> 8);
        U8(v);
    }
    void U32(std::uint32_t v)
    {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    void Zeros(int n) { m_Bytes.append(QByteArray(n, '\0')); }
    // Writes up to the terminating zero and without it. Codes that the format expects as four
    // bytes must therefore have exactly four characters, trailing space included, as in "url ".
    void Text(const char* text) { m_Bytes.append(text); }
    // Opens an atom; Close writes its size, header included.
    void Open(const char* type)
    {
        // Remembers where the size field starts and puts a zero there until Close knows the
        // length. The stack allows atoms inside atoms.
        m_Open.push_back(m_Bytes.size());
        U32(0);
        m_Bytes.append(type, 4);
    }
    void Close()
    {
        // Ends the innermost open atom, so every Close needs its earlier Open; on an empty stack
        // back() is undefined.
        const qsizetype at = m_Open.back();
        m_Open.pop_back();
        // Counted from the size field itself: an atom without content gets 8, and vmhd with its 12
        // bytes of content gets 20.
        const std::uint32_t size = std::uint32_t(m_Bytes.size() - at);
        for (int k = 0; k < 4; ++k)
            m_Bytes[at + k] = char((size >> (24 - 8 * k)) & 0xFF);
    }
    void Matrix()
    {
        // The identity matrix. Its first two columns are 16.16 fixed point and the last is 2.30,
        // so 0x00010000 and 0x40000000 both mean 1.
        const std::uint32_t m[9] = {0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000};
        for (std::uint32_t v : m)
            U32(v);
    }
    // Complete only after every Open has had its Close; until then some size fields still hold
    // zero.
    const QByteArray& Bytes() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
    std::vector<qsizetype> m_Open;
};

// The movie's description: one video track of 14 JPEG samples, 800 x 600,
// one second each, in one chunk at offset 36.
QByteArray MovieDescription(const std::vector<std::uint32_t>& frameSizes)
{
    CAtomWriter w;
    w.Open("moov");
    w.Open("mvhd");
    // Version and flags, then creation and modification time, all left at zero.
    w.U32(0);
    w.U32(0);
    w.U32(0);
    // Movie time runs in thousandths of a second, which makes kFrameDelayMs usable directly: 14 *
    // 1000 = 14000 units.
    w.U32(1000);
    w.U32(std::uint32_t(kFrames) * kFrameDelayMs);
    // Normal playback rate as 16.16 fixed point; the volume after it is 8.8, so 0x0100 is full
    // volume.
    w.U32(0x00010000);
    w.U16(0x0100);
    w.Zeros(10);
    w.Matrix();
    w.Zeros(6 * 4);
    // The next free track number; the single track below has number 1.
    w.U32(2);
    w.Close();
    w.Open("trak");
    w.Open("tkhd");
    // The flags mark the track as enabled and used in the movie.
    w.U32(3);
    w.U32(0);
    w.U32(0);
    w.U32(1);
    w.U32(0);
    // Track and edit durations are given in movie units (14000), not in the media units that mdhd
    // uses.
    w.U32(std::uint32_t(kFrames) * kFrameDelayMs);
    w.Zeros(8);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.Matrix();
    // Width and height are 16.16 fixed point, hence the shift by 16.
    w.U32(std::uint32_t(kVideoWidth) << 16);
    w.U32(std::uint32_t(kVideoHeight) << 16);
    w.Close();
    w.Open("edts");
    w.Open("elst");
    // A single edit plays the whole track from media time 0 at normal rate.
    w.U32(0);
    w.U32(1);
    w.U32(std::uint32_t(kFrames) * kFrameDelayMs);
    w.U32(0);
    w.U32(0x00010000);
    w.Close();
    w.Close();
    w.Open("mdia");
    w.Open("mdhd");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    // From here on time counts in media units: 14 * 15360 = 215040, again 14 seconds. The stts
    // table must add up to the same sum.
    w.U32(kMediaTimeScale);
    w.U32(std::uint32_t(kFrames) * kMediaTimeScale);
    w.U16(0);
    w.U16(0);
    w.Close();
    w.Open("hdlr");
    w.U32(0);
    w.Text("mhlr");
    w.Text("vide");
    w.Zeros(12);
    // The name is a counted string: the length byte comes first and must match the text, 12 for
    // "VideoHandler" and 11 for "DataHandler" below.
    w.U8(12);
    w.Text("VideoHandler");
    w.Close();
    w.Open("minf");
    w.Open("vmhd");
    w.U32(1);
    w.U16(0);
    w.Zeros(6);
    w.Close();
    w.Open("hdlr");
    w.U32(0);
    w.Text("dhlr");
    w.Text("url ");
    w.Zeros(12);
    w.U8(11);
    w.Text("DataHandler");
    w.Close();
    w.Open("dinf");
    w.Open("dref");
    w.U32(0);
    w.U32(1);
    // This entry's size is counted by hand: 4 bytes each for size, type and flags. Flag 1 says
    // that the media lies in this same file.
    w.U32(12);
    w.Text("url ");
    w.U32(1);
    w.Close();
    w.Close();
    w.Open("stbl");
    w.Open("stsd");
    w.U32(0);
    w.U32(1);
    // The sample entry's size, also counted by hand from this field up to the 0xFFFF below. Adding
    // or removing a field in between means adjusting it.
    w.U32(86);
    w.Text("jpeg");
    w.Zeros(6);
    w.U16(1);
    w.U16(0);
    w.U16(0);
    w.Text("FFMP");
    w.U32(512);
    w.U32(512);
    w.U16(kVideoWidth);
    w.U16(kVideoHeight);
    // 72 dots per inch in both directions, as 16.16 fixed point.
    w.U32(72u << 16);
    w.U32(72u << 16);
    w.U32(0);
    w.U16(1);
    // The compressor name, a fixed field of 32 bytes that is left blank.
    w.Zeros(32);
    w.U16(24);
    // Read as -1, which means no colour table follows.
    w.U16(0xFFFF);
    w.Close();
    w.Open("stts");
    w.U32(0);
    w.U32(1);
    // One run covers all samples: 14 frames of 15360 units each.
    w.U32(kFrames);
    w.U32(kMediaTimeScale);
    w.Close();
    w.Open("stsc");
    w.U32(0);
    w.U32(1);
    // From chunk 1 on, each chunk holds 14 samples that use description 1. This fits because the
    // frames are written back to back as one chunk.
    w.U32(1);
    w.U32(kFrames);
    w.U32(1);
    w.Close();
    w.Open("stsz");
    w.U32(0);
    // A common size of 0 announces a separate size for each sample. The count is fixed at kFrames,
    // so frameSizes must hold exactly that many entries, in the order of the frames in the file.
    w.U32(0);
    w.U32(kFrames);
    for (std::uint32_t size : frameSizes)
        w.U32(size);
    w.Close();
    w.Open("stco");
    w.U32(0);
    w.U32(1);
    // The first frame's distance from the start of the file, equal to the length of MovieHeader:
    // 20 + 8 + 8. A longer or shorter header must change this value too.
    w.U32(36);
    w.Close();
    w.Close(); // stbl
    w.Close(); // minf
    w.Close(); // mdia
    w.Close(); // trak
    w.Open("udta");
    // The hex escape ends at the "s", which is no hex digit, so the type is four bytes long as
    // Open requires.
    w.Open("\xA9swr");
    // The text's length, 13 characters; it has to follow any change of the string.
    w.U16(13);
    w.U16(0x55C4);
    w.Text("Lavf55.16.102");
    w.Close();
    w.Close();
    w.Close(); // moov
    return w.Bytes();
}

// The 36 bytes before the frames: file type, filler and the media data
// atom's header for `frameBytes` bytes of frames.
QByteArray MovieHeader(std::uint32_t frameBytes)
{
    CAtomWriter w;
    // The sizes are written by hand since Close could only measure bytes held by the writer, and
    // the frames are written to the file separately.
    w.U32(20);
    w.Text("ftyp");
    w.Text("qt  ");
    w.U32(512);
    w.Text("qt  ");
    w.U32(8);
    w.Text("wide");
    // The 8 bytes of this header count as well: 1000000 bytes of frames give 1000008. The field
    // has 32 bits, so the frames and header together must stay below 4 GB.
    w.U32(frameBytes + 8);
    w.Text("mdat");
    return w.Bytes();
}

} // namespace

// Replaceable from outside, and called by ApplyAnimationEffects without a check, so it must never
// be left empty: an empty std::function throws when called. The frame is passed as both input and
// output, and the cast only changes the pointer's type, not the 16-bit samples behind it.
std::function<int(const char*, int, int, unsigned short*, MP_Params&)> HDRMainWindow::s_AnimationKernelRunner =
    [](const char* kernel, int width, int height, unsigned short* frame, MP_Params& record) {
        auto* pixels = reinterpret_cast<float*>(frame);
        return OpenCLManager::executeKernel(kernel, unsigned(width), unsigned(height), pixels, pixels, 6, 6, &record,
                                            -1, 0.0f, 0.0f, true, true);
    };

QSize HDRMainWindow::WebAnimFrameSize(int width, int height, int requestedWidth)
{
    // The default QSize is invalid (-1 by -1), which prepareAnimation catches with its check for
    // sizes below 1.
    if (width <= 0 || height <= 0)
        return {};
    // A requested width is taken as it is, even above the limits below or above the picture's own
    // width: 4000 x 3000 at 1000 gives 1000 x 750.
    if (requestedWidth > 0)
        return {requestedWidth, int(std::int64_t(height) * requestedWidth / width)};
    // Upright pictures are limited by height: 3000 x 4000 becomes 768 x 1024.
    if (width < height && height > 1024)
        return {int(std::int64_t(width) * 1024 / height), 1024};
    // Landscape and square pictures are limited by width: 6000 x 4000 becomes 1280 x 853. Smaller
    // pictures keep their size.
    if (width >= height && width > 1280)
        return {1280, int(std::int64_t(height) * 1280 / width)};
    return {width, height};
}

QSize HDRMainWindow::VideoAnimFrameSize(int width, int height, int requestedWidth)
{
    if (width <= 0 || height <= 0)
        return {};
    // Without a request the picture fills the canvas width, so small ones are enlarged: 400 x 300
    // becomes 800 x 600.
    int w = kVideoWidth, h = int(std::int64_t(height) * kVideoWidth / width);
    if (requestedWidth > 0) {
        w = requestedWidth;
        h = int(std::int64_t(height) * requestedWidth / width);
        // A wider request is brought back to 800 columns, the height with it: 4000 x 3000 at 1600
        // gives 1200 rows first, then 800 x 600.
        if (requestedWidth > kVideoWidth) {
            h = int(std::int64_t(h) * kVideoWidth / requestedWidth);
            w = kVideoWidth;
        }
    }
    // Runs last, so the result fits the canvas in both directions. 3000 x 4000 arrives here as 800
    // x 1066 and leaves as 450 x 600. CalcVideoAnim relies on this when it centres the frame.
    if (h > kVideoHeight) {
        w = int(std::int64_t(w) * kVideoHeight / h);
        h = kVideoHeight;
    }
    return {w, h};
}

// The frame steps both animations share: wipe, effects, scaling. Returns
// false (reported) when a step failed; the frame is then not to be written.
bool HDRMainWindow::renderAnimationFrame(int i, const unsigned short* result, const unsigned short* hdr,
                                         unsigned short* frame, int W, int H, const int effects[4],
                                         unsigned short* out, int w, int h, int stride, bool margin)
{
    // Rewrites the whole frame from the sources, so nothing the kernels did to the previous frame
    // carries over.
    WipeFrame(result, hdr, frame, W, H, i);
    MP_Params record;
    // Only some fields are filled below; the rest, including the depth map when there is no
    // series, must read as zero.
    std::memset(&record, 0, sizeof(record));
    record.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&record.lumr, &record.lumg, &record.lumb);
    record.kernel_exponent = MP_UI_GetKernelExponent();
    if (m_pExposureSeries) {
        record.previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(
            m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, W, H);
        record.depthmapwidth = m_pExposureSeries->m_iDepthMapWidth;
        record.depthmapheight = m_pExposureSeries->m_iDepthMapHeight;
        // Borrowed from the series, which must outlive the kernel calls below.
        record.depthmap = m_pExposureSeries->m_pDepthMap;
    }
    // The array's order is focal, light, rotation, stereo, the same in which both callers fill it.
    const SAnimationEffects selection{effects[0], effects[1], effects[2], effects[3]};
    const char* failed = "";
    const int rc = ApplyAnimationEffects(frame, W, H, i, selection, record, &failed);
    if (rc != MP_SUCCESS) {
        reportLoadError(tr("%1: %2").arg(tr("Die Animation konnte nicht berechnet werden"),
                                         QString::fromLatin1(failed) + QStringLiteral(" (%1)").arg(rc)));
        return false;
    }
    // With a margin, 3 percent is cut from each edge: of 1000 columns, 30 to 970 are scaled to the
    // full output size.
    const float x0 = margin ? 0.03f * float(W) : 0.0f, y0 = margin ? 0.03f * float(H) : 0.0f;
    const float x1 = margin ? 0.97f * float(W) : float(W), y1 = margin ? 0.97f * float(H) : float(H);
    // stride is the width of the output's rows in pixels and may exceed w; that is how a movie
    // frame lands inside the wider canvas without touching the columns beside it.
    const int zoomed = MP_MT_zoomPreviewPicture(frame, out, float(w), float(h), float(stride), float(W), float(H), x0,
                                                y0, x1, y1);
    if (zoomed != MP_SUCCESS) {
        reportLoadError(tr("Die Animation konnte nicht berechnet werden") + QStringLiteral(" (%1)").arg(zoomed));
        return false;
    }
    return true;
}

bool HDRMainWindow::animationSources(int* width, int* height, const unsigned short** result,
                                     const unsigned short** hdr)
{
    int hdrW = 0, hdrH = 0;
    // width and height must not be null, while result and hdr may be left out by a caller that
    // only needs the size. The buffers are not copied, so a caller fetches them again once it
    // holds the engine lock.
    const unsigned short* r = GetActualResultBuffer(width, height);
    const unsigned short* f = GetActualHDRBuffer(&hdrW, &hdrH);
    if (result)
        *result = r;
    if (hdr)
        *hdr = f;
    // Both pictures must have the same size because WipeFrame addresses them with the same row
    // arithmetic.
    return r && f && *width > 0 && *height > 0 && hdrW == *width && hdrH == *height;
}

bool HDRMainWindow::prepareAnimation(bool video, int requestedWidth, int* width, int* height, QSize* size,
                                     std::vector<unsigned short>& frame, std::vector<unsigned short>& output)
{
    // Ends without a message when there is no usable pair of pictures; the later failures here are
    // reported.
    if (!animationSources(width, height))
        return false;
    *size = video ? VideoAnimFrameSize(*width, *height, requestedWidth)
                  : WebAnimFrameSize(*width, *height, requestedWidth);
    // Also catches very flat pictures whose scaled height rounds down to nothing: 5000 x 3 at a
    // width of 100 gives 0 rows.
    if (size->width() < 1 || size->height() < 1) {
        reportLoadError(tr("Die Animation konnte nicht berechnet werden"));
        return false;
    }
    // The movie needs the full canvas whatever the scaled size is; the page needs only the scaled
    // frame.
    const std::int64_t outputPixels =
        video ? std::int64_t(kVideoWidth) * kVideoHeight : std::int64_t(size->width()) * size->height();
    try {
        frame.resize(size_t(*width) * size_t(*height) * 3);
        output.resize(size_t(outputPixels) * 3);
    } catch (const std::bad_alloc&) {
        frame = {};
        output = {};
        reportLoadError(tr("Nicht genug RAM zum Speichern verfügbar."));
        return false;
    }
    return true;
}

void HDRMainWindow::reportNotCreated(const QString& path)
{
    reportLoadError(tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') + tr("konnte nicht erstellt werden"));
}

QString HDRMainWindow::animationStartFolder() const
{
    // The results folder from the options comes first; the last dialog path stands in when the
    // window is absent or the folder is empty.
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
    return results.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath")) : results;
}

void HDRMainWindow::CalcWebAnim(bool useMasterMetadata, int, int quality, int width, int focalFlags, int lightFlags,
                                int rotationFlags, int stereoType, QString author, QString title)
{
    int W = 0, H = 0;
    QSize size;
    std::vector<unsigned short> frame, output;
    // Runs before the dialogs, so a picture that cannot be animated or a lack of memory shows up
    // before the user is asked anything.
    if (!prepareAnimation(false, width, &W, &H, &size, frame, output))
        return;
    const int w = size.width(), h = size.height();
    const QString chosen = seriesAsker().Folder(tr("Speicherpfad auswählen"), animationStartFolder());
    if (chosen.isEmpty())
        return;
    SCropData crop;
    bool useCrop = false;
    if (m_pCropWindow) {
        const SCropResult answer = m_pCropWindow->Show(CCropWindow::eMODE_RESULT_IMAGE);
        if (answer.bIsRejected)
            return;
        crop = answer.sCropData;
        // A caption alone is enough to pass the crop record to the writer, even when nothing is
        // cut off.
        useCrop = crop.bIsCropUsed || !crop.strText.isEmpty();
    }
    HandleValue(QStringLiteral("m_iWebAnimCreated"), 1);

    const QString folder = chosen + QLatin1Char('/') + datedName(QStringLiteral("_html_"));
    const QString sequence = folder + QStringLiteral("/ImageSequence");
    const int effects[4] = {focalFlags, lightFlags, rotationFlags, stereoType};
    const QString master = useMasterMetadata && m_pExposureSeries && m_pExposureSeries->m_pMaster
                               ? m_pExposureSeries->m_pMaster->m_strFilePath
                               : QString();
    // Taken once, so all frames are written with the same options.
    const SImageWriterOptions writerOptions = ImageWriterOptionsSnapshot();
    QString page;
    {
        // The dialogs are closed: from here on the engine is ours.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_ClearBuffer();
        const unsigned short* result = nullptr;
        const unsigned short* hdr = nullptr;
        // The picture may have changed while the dialogs were open. The buffers are fetched anew,
        // and the run ends silently if the sample count no longer matches the frame allocated
        // earlier.
        if (!animationSources(&W, &H, &result, &hdr) || W * std::int64_t(H) * 3 != std::int64_t(frame.size()))
            return;
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kAnimationCategory, false);
        HDRProgressThread::SetTitle(progressWindowTitle("Web-Animation"));
        // Creates the dated folder and the sequence folder in one call, and also succeeds if they
        // already exist.
        if (!QDir().mkpath(sequence)) {
            reportNotCreated(sequence);
            return;
        }
        for (int i = 0; i < kFrames; ++i) {
            // The output rows are packed, so the stride equals w. The margin is cut only when a
            // width was requested.
            if (!renderAnimationFrame(i, result, hdr, frame.data(), W, H, effects, output.data(), w,
                                      h, w, width > 0))
                return;
            const QString name = sequence + QStringLiteral("/%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            // A page over a missing frame would show a broken picture: stop.
            if (CImageFileWriter::SaveImageFile(name, output.data(), quality, false, nullptr, w, h, master,
                                                writerOptions, useCrop ? &crop : nullptr)
                != EImageWriteStatus::Saved) {
                reportLoadError(tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), name));
                return;
            }
            // The frames fill the bar up to 0.995, for instance 0.4975 after the seventh; the rest
            // is left for writing the page.
            HDRProgressThread::AddMessage(kAnimationCategory, float(i + 1) / float(kFrames) * 0.995f);
        }
        page = folder + QStringLiteral("/Web.html");
        QSaveFile file(page);
        bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
        if (written) {
            const QByteArray text = WebAnimPage(headingText(title, author), m_sHomepageURL).toUtf8();
            // commit is reached only when every byte was accepted. Otherwise QSaveFile discards
            // its temporary file and no partial page appears.
            written = file.write(text) == text.size() && file.commit();
        }
        HDRProgressThread::AddMessage(kAnimationCategory, 1.0f);
        if (!written) {
            reportNotCreated(page);
            return;
        }
    }
    // Outside the block above, so the engine lock is already released when the page is opened.
    Platform::UrlOpener().Open(QUrl::fromLocalFile(page));
}

void HDRMainWindow::CalcVideoAnim(bool useMasterMetadata, int, int quality, int width, int focalFlags,
                                  int lightFlags, int rotationFlags, int stereoType, QString author, QString title)
{
    // The frame is scaled straight into its place on the black canvas.
    int W = 0, H = 0;
    QSize size;
    std::vector<unsigned short> frame, canvas;
    if (!prepareAnimation(true, width, &W, &H, &size, frame, canvas))
        return;
    const int w = size.width(), h = size.height();
    const QString start = animationStartFolder() + QLatin1Char('/') + datedName(QStringLiteral("_"));
    QString movie = seriesAsker().SaveFile(tr("Video speichern"), start, QStringLiteral(";;Quicktime (*.mov)"), nullptr);
    if (movie.isEmpty())
        return;
    // Compared without regard to case, so a name ending in ".MOV" is not given a second extension.
    if (!movie.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive))
        movie += QStringLiteral(".mov");
    HandleValue(QStringLiteral("m_iVideoCreated"), 1);
    SCropData caption;
    // The crop record serves only to carry the caption here: its rectangle covers the whole
    // canvas, so nothing is cut away.
    caption.bIsCropUsed = true;
    caption.rRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    caption.bIsBottom = true;
    caption.bHasBackground = true;
    caption.eTextSize = SCropData::eTXT_SMALL;
    caption.strText = headingText(title, author);

    const int effects[4] = {focalFlags, lightFlags, rotationFlags, stereoType};
    const QString master = useMasterMetadata && m_pExposureSeries && m_pExposureSeries->m_pMaster
                               ? m_pExposureSeries->m_pMaster->m_strFilePath
                               : QString();
    const SImageWriterOptions writerOptions = ImageWriterOptionsSnapshot();
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_ClearBuffer();
        const unsigned short* result = nullptr;
        const unsigned short* hdr = nullptr;
        // As in CalcWebAnim, the picture is checked again after the dialog, since the frame buffer
        // was sized before it.
        if (!animationSources(&W, &H, &result, &hdr) || W * std::int64_t(H) * 3 != std::int64_t(frame.size()))
            return;
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kAnimationCategory, false);
        HDRProgressThread::SetTitle(progressWindowTitle("Video"));
        // The frames live in a folder of their own (created 0700 and removed
        // with everything in it), never among the user's files.
        QTemporaryDir frames(QDir::tempPath() + QStringLiteral("/lumetra-video-XXXXXX"));
        if (!frames.isValid()) {
            reportNotCreated(QDir::tempPath());
            return;
        }
        // The frames are collected in memory because the header in front of them needs their total
        // size.
        QByteArray frameData;
        std::vector<std::uint32_t> frameSizes;
        // Centres the frame on the canvas: 450 x 600 starts 175 columns in, 800 x 533 starts 33
        // rows down. Neither offset can be negative, as VideoAnimFrameSize keeps within the
        // canvas.
        unsigned short* place = canvas.data() + (std::int64_t((kVideoHeight - h) / 2) * kVideoWidth + (kVideoWidth - w) / 2) * 3;
        for (int i = 0; i < kFrames; ++i) {
            // The scaling writes only the frame's own area, so the whole canvas is set back to
            // black before each frame.
            std::fill(canvas.begin(), canvas.end(), 0);
            if (!renderAnimationFrame(i, result, hdr, frame.data(), W, H, effects, place, w, h, kVideoWidth,
                                      true))
                return;
            const QString name = frames.filePath(QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            QFile file(name);
            // A movie with a missing frame plays wrong: stop at the first one.
            if (CImageFileWriter::SaveImageFile(name, canvas.data(), quality, false, nullptr, kVideoWidth, kVideoHeight,
                                                master, writerOptions, &caption)
                    != EImageWriteStatus::Saved
                || !file.open(QIODevice::ReadOnly)) {
                reportLoadError(tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), name));
                return;
            }
            const QByteArray bytes = file.readAll();
            // Size and bytes are added together and in the same order, which lets a player find
            // each frame by adding up the sizes before it.
            frameSizes.push_back(std::uint32_t(bytes.size()));
            frameData += bytes;
            HDRProgressThread::AddMessage(kAnimationCategory, float(i + 1) / float(kFrames) * 0.995f);
        }
        // The movie appears under its name only when it is complete.
        QSaveFile file(movie);
        const QByteArray header = MovieHeader(std::uint32_t(frameData.size()));
        const QByteArray description = MovieDescription(frameSizes);
        // Header, frames and description must follow in this order, because the chunk offset of 36
        // assumes the frames directly behind the header. The chain stops at the first short write,
        // so commit runs only for a complete movie.
        const bool written = file.open(QIODevice::WriteOnly) && file.write(header) == header.size()
                             && file.write(frameData) == frameData.size()
                             && file.write(description) == description.size() && file.commit();
        HDRProgressThread::AddMessage(kAnimationCategory, 1.0f);
        if (!written) {
            reportNotCreated(movie);
            return;
        }
    }
    // By now the temporary folder with the single frames is gone; the movie holds its own copy of
    // them.
    Platform::UrlOpener().Open(QUrl::fromLocalFile(movie));
}
