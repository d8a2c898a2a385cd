// Printing the result to a PDF file (page count and orientation read by
// poppler's pdfinfo, the placement by pdftoppm) and copying the shown
// picture to the clipboard.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrpreviewlabel.h"
#include "options.h"

#include "MP_alloc.h"
#include "MP_settings.h"

#include "app_test_support.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

namespace {

// Drives a real HDRMainWindow through printing and clipboard copying and judges the outcome by
// what comes out: a PDF read by external tools, or the clipboard's content. The window's static
// hooks stand in for its dialog and message boxes; the fixture's reporters collect their texts in
// lists, and a print hook installed by each printing test redirects the printer to a file. A test
// usually loads a red picture, installs the print hook, then calls the window's print or copy
// method. The hooks are static and capture the fixture or a test's locals, so they must be cleared
// before these go out of use.
class PrintTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        HDRMainWindow::s_WarningReport = [this](const QString&, const QString& text) {
            warnings << text;
            // Ends the simulated memory shortage at the first warning, so the code after it can
            // allocate again.
            MP_SetAllocationFailureAfter(-1);
        };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the options it may use still exist.
        window.reset();
        // Also covers a test that armed the failure but never got a warning to switch it off.
        MP_SetAllocationFailureAfter(-1);
        HDRMainWindow::s_LoadErrorReport = nullptr;
        HDRMainWindow::s_WarningReport = nullptr;
        HDRMainWindow::s_PrintDialog = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }

    // Takes the size as ImageMagick writes it, such as 900x600, and overwrites red.png on each
    // call. It has to return void, because the ASSERT macros return from the function they stand
    // in.
    void loadRed(const QString& size)
    {
        const QString path = QDir(home()).filePath("red.png");
        ASSERT_EQ(QProcess::execute("convert", {"-size", size, "xc:red", "-depth", "16", path}), 0)
            << "ImageMagick convert is needed";
        window->loadImage(path);
        ASSERT_NE(window->m_pExposureSeries, nullptr);
    }

    // Prints through a dialog stand-in that accepts and points the printer at
    // a PDF file; the orientation the printer had when the dialog opened is
    // noted.
    QString printToPdf(bool accept = true)
    {
        const QString pdf = QDir(home()).filePath("print.pdf");
        // The path is captured by value because the hook stays installed after this function has
        // returned.
        HDRMainWindow::s_PrintDialog = [this, pdf, accept](QPrinter& printer) {
            // Read before the hook changes the printer, so it shows what the window itself had
            // set.
            dialogOrientation = printer.pageLayout().orientation();
            ++dialogRuns;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return accept;
        };
        window->printResultImage();
        return pdf;
    }

    // An empty string stands for every failure: a tool that did not start, one that ran over ten
    // seconds, or a non-zero exit code.
    static QString pdfInfo(const QString& pdf)
    {
        QProcess p;
        p.start("pdfinfo", {pdf});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
    QStringList warnings;
    QPageLayout::Orientation dialogOrientation = QPageLayout::Portrait;
    int dialogRuns = 0;
};

} // namespace

TEST_F(PrintTest, PrintsOnePageInTheOrientationOfThePicture)
{
    // QProcess::execute gives a negative value when the program cannot be started or crashes; an
    // ordinary exit code does not skip the test.
    if (QProcess::execute("pdfinfo", {"-v"}) < 0)
        GTEST_SKIP() << "pdfinfo (poppler-utils) is needed";
    struct Case
    {
        const char* size;
        bool landscape;
    };
    // A square picture prints in portrait.
    const Case cases[] = {{"900x600", true}, {"600x900", false}, {"700x700", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        loadRed(c.size);
        const QString pdf = printToPdf();
        EXPECT_EQ(dialogOrientation, c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        const QString info = pdfInfo(pdf);
        ASSERT_FALSE(info.isEmpty()) << "no readable PDF";
        // The newline after the 1 keeps a count such as 10 from matching.
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        const double pw = size.captured(1).toDouble(), ph = size.captured(2).toDouble();
        // The comparison is strict, so the square case expects a page that is not wider than it is
        // high.
        EXPECT_EQ(pw > ph, c.landscape) << pw << " x " << ph;
        EXPECT_TRUE(warnings.isEmpty());
        // Without this, a later case that printed nothing would read the previous case's PDF.
        QFile::remove(pdf);
    }
}

TEST_F(PrintTest, ThePictureIsCentredAtNinetyPercentOfTheLargestFit)
{
    if (QProcess::execute("pdftoppm", {"-v"}) < 0)
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed";
    loadRed("900x600");
    const QString pdf = printToPdf();
    // Given without an extension, because pdftoppm appends .png itself; -singlefile keeps it from
    // adding a page number.
    const QString png = QDir(home()).filePath("page");
    // Twenty dots per inch keep the page small: 11 inches become 220 pixels.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "20", "-singlefile", "-png", pdf, png}), 0);
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    ASSERT_GT(page.width(), page.height());
    const int w = page.width(), h = page.height();
    // Ink is what is not paper white.
    auto isInk = [&](int x, int y) {
        const QRgb c = page.pixel(x, y);
        // White sums to 765 and pure red to 255, so 600 separates them and still counts blended
        // edge pixels that are dark enough.
        return qRed(c) + qGreen(c) + qBlue(c) < 600;
    };
    EXPECT_TRUE(isInk(w / 2, h / 2));
    // The full-size result was computed for the print: the red picture.
    const QRgb centre = page.pixel(w / 2, h / 2);
    EXPECT_TRUE(qRed(centre) > 200 && qGreen(centre) < 60 && qBlue(centre) < 60) << std::hex << centre;
    EXPECT_FALSE(isInk(1, 1));
    EXPECT_FALSE(isInk(w - 2, h - 2));
    // The picture (3:2) fills 90 % of the fitted width, centred: red from
    // about 5 % of the page width beyond the fit's edge on each side.
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
        if (isInk(x, h / 2)) {
            if (first < 0)
                first = x;
            last = x;
        }
    // Equal margins mean first = w - 1 - last, hence this sum; two pixels are left for rounding.
    EXPECT_NEAR(first + last, w - 1, 2) << "centred";
    // The widest 3:2 picture the page can hold. On a page of 234 x 165 pixels the height would
    // allow 247, so the width limits it to 234, and 90 % of that is 210.
    const int fitWidth = std::min(w, h * 3 / 2);
    EXPECT_NEAR(last - first + 1, fitWidth * 9 / 10, 3);
}

TEST_F(PrintTest, PreviewModeIsRestoredAndARejectedDialogPrintsNothing)
{
    loadRed("900x600");
    QPushButton* preview = window->m_pImagePreview->m_pPreviewModeButton;
    ASSERT_NE(preview, nullptr);
    preview->setChecked(true);
    // Starts as true, so the check below also fails if the dialog hook never runs.
    bool previewDuringDialog = true;
    const QString pdf = QDir(home()).filePath("rejected.pdf");
    HDRMainWindow::s_PrintDialog = [&](QPrinter& printer) {
        previewDuringDialog = COptions::getInstance().m_bPreviewMode;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    };
    window->printResultImage();
    EXPECT_FALSE(previewDuringDialog) << "the print is made at full size";
    EXPECT_TRUE(preview->isChecked());
    EXPECT_TRUE(COptions::getInstance().m_bPreviewMode);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(warnings.isEmpty());

    // Outside preview mode nothing is toggled.
    preview->setChecked(false);
    // The rejecting hook is still installed, so this run ends at the dialog too.
    window->printResultImage();
    EXPECT_FALSE(preview->isChecked());
}

TEST_F(PrintTest, MissingMemoryIsReportedAndNothingIsPrinted)
{
    loadRed("600x900");
    const QString pdf = QDir(home()).filePath("nomemory.pdf");
    HDRMainWindow::s_PrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Armed only inside the dialog, so loading the picture and opening the dialog still have
        // memory and the shortage hits the work after acceptance.
        MP_SetAllocationFailureAfter(0);
        return true;
    };
    window->printResultImage();
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], QStringLiteral("Nicht genug Arbeitsspeicher vorhanden."));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, WithoutAPictureNothingIsPrintedOrCopied)
{
    // The comma expression counts the call and then rejects the dialog.
    HDRMainWindow::s_PrintDialog = [this](QPrinter&) { return ++dialogRuns, false; };
    window->printResultImage();
    EXPECT_EQ(dialogRuns, 0);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The text is a marker: a copy made in spite of the missing picture would replace it.
    clipboard->setText(QStringLiteral("kept"));
    window->clipboardResultImage();
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

TEST_F(PrintTest, TheClipboardReceivesTheShownPictureAtItsOwnSize)
{
    loadRed("900x600");
    // Taken before zooming in, so the comparison shows that the zoom does not change the copied
    // size.
    const QSize shown = window->m_pImagePreview->PictureSize();
    window->m_pImagePreview->zoomInClicked();
    window->m_pImagePreview->zoomInClicked();
    // Emptied first, so an image left there earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    window->clipboardResultImage();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), shown);
    const QImage label = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    // Both are brought to one format, so only the pixels' colours are compared and not how each
    // image stores them.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), label.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(window->clipboardResultImageAct->isEnabled());
    EXPECT_TRUE(window->printResultImageAct->isEnabled());
}
