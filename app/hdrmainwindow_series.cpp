// Series commands of the main window: an artificial exposure series written
// from the result, the analysis and pruning of the current series, and the
// entries into RAW development and synthetic exposures.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrpresetsdockwidget.h"
#include "imagefilewriter.h"
#include "modelsettings.h"
#include "options.h"
#include "progress/HDRProgressThread.h"
#include "rawmodule.h"
#include "selectivepainter.h"
#include "stylesheetcodes.h"
#include "syntheticseries.h"

#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The text is both the lookup key in the "CExposureSeries" translation context and the fallback,
// so a literal changed here without its translation entry is shown untranslated.
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString progressWindowTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The %1 takes the width and whatever declarations follow it: "110px; min-height: 20px;" turns the
// button rule into "min-width:110px; min-height: 20px;". The STYLE_ codes are left for
// ReplaceStyleSheetCodes, which runs after the size text has been put in.
const char* const kQuestionStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
    "solid #STYLE_MAINCOLOR+3; }";

// The program's own questions: message boxes in the series style.
class CBoxAsker : public HDRMainWindow::ISeriesAsker
{
public:
    explicit CBoxAsker(HDRMainWindow& window)
        : m_window(window)
    {
    }
    // Returns the position of the pressed button in the given list, or -1 when the box was
    // cancelled or closed. Callers index tables and enums with this number, so the order of their
    // button texts is part of their logic.
    int Choose(const QString& text, const QString& informative, const QStringList& buttons, const QString& sizes,
               int leftOfCentre) override
    {
        QMessageBox box(&m_window);
        box.setIcon(QMessageBox::Question);
        box.setText(text);
        box.setInformativeText(informative);
        box.setStyleSheet(m_window.ReplaceStyleSheetCodes(QString::fromLatin1(kQuestionStyle).arg(sizes),
                                                          StyleSheetCodes::GROUP_ALL));
        QVector<QPushButton*> choices;
        for (const QString& b : buttons)
            choices.append(box.addButton(b, QMessageBox::ActionRole));
        QPushButton* cancel = box.addButton(m_cancelText, QMessageBox::RejectRole);
        // The sheets belong to this box alone.
        const QStringList sheets = std::exchange(m_buttonSheets, {});
        // Entry i styles choice i, and one entry past the choices styles the cancel button: with
        // two choices, sheets[2] goes to cancel and a fourth entry is ignored. An empty entry
        // leaves that button with the sheet of the box.
        for (int i = 0; i < sheets.size() && i <= choices.size(); ++i) {
            if (!sheets[i].isEmpty())
                (i < choices.size() ? choices[i] : cancel)
                    ->setStyleSheet(m_window.ReplaceStyleSheetCodes(sheets[i], StyleSheetCodes::GROUP_ALL));
        }
        m_window.SetButtonStyleCancel(cancel);
        // Zero leaves the placement to the toolkit. Otherwise the box is put left of and 50 pixels
        // above the centre of the primary screen: at 1920x1080 the centre is (959, 539), so an
        // offset of 492 moves the box to (467, 489).
        if (leftOfCentre > 0) {
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QPoint centre = screen->geometry().center();
                box.move(centre.x() - leftOfCentre, centre.y() - 50);
            }
        }
        box.exec();
        // The cancel button is not among the choices, so indexOf gives -1 for it. The cast pointer
        // is only compared, not used.
        const int index = static_cast<int>(choices.indexOf(static_cast<QPushButton*>(box.clickedButton())));
        return index;
    }
    QString SaveFile(const QString& title, const QString& start, const QString& filters, QString* selected) override
    {
        // The variable behind the last argument names the filter to preselect on entry and holds
        // the chosen one afterwards. A cancelled dialog gives an empty string, which callers take
        // as a wish to stop.
        return QFileDialog::getSaveFileName(&m_window, title, start, filters, selected);
    }
    QStringList OpenFiles(const QString& title, const QString& start, const QString& filters) override
    {
        return QFileDialog::getOpenFileNames(&m_window, title, start, filters);
    }
    QString OpenFile(const QString& title, const QString& start, const QString& filters) override
    {
        return QFileDialog::getOpenFileName(&m_window, title, start, filters);
    }
    QString Folder(const QString& title, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(&m_window, title, start, QFileDialog::ShowDirsOnly);
    }
    void Inform(const QString& title, const QString& text) override
    {
        HDRMessageBox box(&m_window, QMessageBox::Information, title, text, QCoreApplication::translate("HDRMainWindow", "Ok"),
                          QString());
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.exec();
    }
    bool YesNo(const QString& title, const QString& text) override
    {
        HDRMessageBox box(&m_window, QMessageBox::Question, title, text,
                          QCoreApplication::translate("HDRMainWindow", "Ja"),
                          QCoreApplication::translate("HDRMainWindow", "Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return box.YesClicked();
    }
    // The cancel text stays for all later questions of this asker, while the button sheets below
    // are used up by the next Choose.
    void SetCancelText(const QString& text) override { m_cancelText = text; }
    void SetButtonStyleSheets(const QStringList& sheets) override { m_buttonSheets = sheets; }

private:
    HDRMainWindow& m_window;
    QStringList m_buttonSheets;
    QString m_cancelText = QCoreApplication::translate("HDRMainWindow", "Abbrechen");
};

// The program's own RAW adjust entry: the RAW adjust window and the series'
// development.
class CWindowRawAdjust : public HDRMainWindow::IRawAdjust
{
public:
    void SetUndoPoint(HDRMainWindow& window) override { window.SetUndo(); }
    void Show(HDRMainWindow& window) override
    {
        if (window.m_pRawModule)
            window.m_pRawModule->Show();
    }
    void CalcRAWAdjust(HDRMainWindow& window, CExposureSeries& series, MP_RAWADJUST_DATA data) override
    {
        // The painter's masks follow a geometry change of the pictures;
        // failures are reported by the development itself.
        const SSePa_Data* painter = window.m_pSelectivePainter ? &window.m_pSelectivePainter->GetData() : nullptr;
        series.CalcRAWAdjust(data, painter);
    }
};

// The preview's remembered position and the full-size switch of the series
// commands that need the full picture.
class CFullSizeScope
{
public:
    // The position is remembered before the mode is switched, because the switch changes what the
    // preview shows; Restore goes the opposite way and recovers it last.
    CFullSizeScope(HDRMainWindow& window, bool remember)
        : m_window(window)
        , m_remember(remember)
    {
        if (m_remember && window.m_pImagePreview)
            window.m_pImagePreview->RememberImagePosition();
        COptions& options = COptions::getInstance();
        // A scaling factor of 1 or more means the preview pictures are not reduced, so there is
        // nothing to gain from a switch.
        if (options.m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f && window.m_pImagePreview
            && window.m_pImagePreview->m_pPreviewModeButton) {
            window.m_pImagePreview->m_pPreviewModeButton->toggle();
            // Read back from the options after the toggle instead of being assumed: if the button
            // did not leave preview mode, Restore must not toggle it either.
            m_toggled = !options.m_bPreviewMode;
        }
    }
    ~CFullSizeScope() { Restore(); }
    // Can be called early and again by the destructor. Both flags are cleared on the way, so the
    // second call neither toggles the mode nor moves the picture.
    void Restore()
    {
        if (m_toggled && m_window.m_pImagePreview && m_window.m_pImagePreview->m_pPreviewModeButton)
            m_window.m_pImagePreview->m_pPreviewModeButton->toggle();
        m_toggled = false;
        if (m_remember && m_window.m_pImagePreview)
            m_window.m_pImagePreview->RecoverImagePosition();
        m_remember = false;
    }
    bool Toggled() const { return m_toggled; }

private:
    HDRMainWindow& m_window;
    bool m_remember;
    bool m_toggled = false;
};

// Indexed by the answer to the first question of createExposureSeries: the third button, "Sieben",
// is answer 2 and kCounts[2] is 7. The list of buttons, this table and the upper limit of 4
// checked there must change together.
constexpr int kCounts[] = {3, 5, 7, 9, 11};

// sum(c) = R + G + B of the pixel at (x, y) of an RGB48 picture.
inline int PixelSum(const unsigned short* image, std::int64_t width, int x, int y)
{
    // The offset is computed in 64 bits, since three values per pixel can exceed the range of int
    // in a very large picture. The sum itself is at most 3 * 65535 = 196605.
    const unsigned short* p = image + (static_cast<std::int64_t>(y) * width + x) * 3;
    return p[0] + p[1] + p[2];
}

// D(c): the summed differences of the eight neighbours at distance 1 (kept
// inside the picture) to the pixel.
int LocalDetail(const unsigned short* image, int width, int height, int x, int y)
{
    const int centre = PixelSum(image, width, x, y);
    int detail = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!dx && !dy)
                continue;
            // A neighbour outside is replaced by the nearest pixel inside. At the corner (0, 0)
            // three of the eight fall on the pixel itself and add nothing, while the right and the
            // lower neighbour are counted twice each.
            const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
            detail += std::abs(PixelSum(image, width, nx, ny) - centre);
        }
    // At most 8 * 196605 = 1572840, so the int cannot overflow.
    return detail;
}

} // namespace

// Null means the program's own implementation is used. An object set here is not owned by the
// window and must outlive its use.
HDRMainWindow::ISeriesAsker* HDRMainWindow::s_pSeriesAsker = nullptr;
HDRMainWindow::IRawAdjust* HDRMainWindow::s_pRawAdjust = nullptr;

// Gives the asker set from outside, or else a new box asker bound to this window. The new one
// replaces the one made by the previous call, so a reference obtained earlier dangles after the
// next call: fetch it once per command and do not keep it.
HDRMainWindow::ISeriesAsker& HDRMainWindow::seriesAsker()
{
    if (s_pSeriesAsker)
        return *s_pSeriesAsker;
    static std::unique_ptr<CBoxAsker> own;
    own = std::make_unique<CBoxAsker>(*this);
    return *own;
}

// The own implementation holds no data and gets the window with each call, so one static object
// serves every window.
HDRMainWindow::IRawAdjust& HDRMainWindow::rawAdjust()
{
    static CWindowRawAdjust own;
    return s_pRawAdjust ? *s_pRawAdjust : own;
}

// ---- Artificial exposure series ----

void HDRMainWindow::createExposureSeries(QString path)
{
    // Asks for count, range and method, then for a destination if none was passed in, and derives
    // each picture from the current result. Leaving any of these questions ends the command before
    // anything is calculated or written.
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty())
        return;
    ISeriesAsker& asker = seriesAsker();
    asker.SetCancelText(tr("Abbrechen"));
    const QString question = seriesText("Belichtungsreihe erzeugen");
    const int countChoice = asker.Choose(question, seriesText("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
                                         {seriesText("Drei"), seriesText("Fünf"), seriesText("Sieben"),
                                          seriesText("Neun"), seriesText("Elf")},
                                         QStringLiteral("110px; min-height: 20px;"), 492);
    // The upper limit protects the table access below from an answer the five buttons could not
    // give, since the asker can be replaced.
    if (countChoice < 0 || countChoice > 4)
        return;
    // The answer goes to MakePicture as a bare index, so these four texts must stay in the order
    // that function expects.
    const int range = asker.Choose(question,
                                   seriesText("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
                                   {QStringLiteral("(-1 .. 0 EV .. +1)"), QStringLiteral("(-2 .. 0 EV .. +2)"),
                                    QStringLiteral("(-4 .. 0 EV .. +4)"), QStringLiteral("(-6 .. 0 EV .. +6)")},
                                   QStringLiteral("160px; min-height: 20px;"), 535);
    if (range < 0 || range > 3)
        return;
    const int method = asker.Choose(question, seriesText("Welches Verfahren soll verwendet werden?"),
                                    {seriesText("Belichtung (EV)"), seriesText("Gamma Korrektur")},
                                    QStringLiteral("160px; min-height: 20px;"), 321);
    if (method < 0 || method > 1)
        return;
    const int n = kCounts[countChoice];

    // A results folder set in the options wins over the folder of the last dialog. The last folder
    // is stored again only when no results folder is set, so the two settings do not mix.
    if (path.isEmpty()) {
        const QString resultsFolder =
            m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
        QString folder = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!resultsFolder.isEmpty())
            folder = resultsFolder;
        QString name = m_pExposureSeries->GetMergedFilename(30);
        if (name.isEmpty())
            name = tr("MyImage");
        // Preselects the 16-bit filter in the dialog. The extension of the files is taken from the
        // returned path further down, not from this variable.
        QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
        path = asker.SaveFile(tr("Belichtungsreihe exportieren"), folder + QStringLiteral("/") + name,
                              QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"), &selected);
        if (path.isEmpty())
            return;
        if (resultsFolder.isEmpty())
            pathToFolderSettings(QFileInfo(path).absoluteFilePath(), QStringLiteral("lastDialogPath"), true);
    }

    // A destination without an extension is written as 16-bit TIFF files.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must come after the last slash and have something behind it. "/out/run.1/series" has
    // its dot in the folder name, so the whole path becomes the base and "tiff" the extension;
    // "/out/series.jpg" splits into "/out/series" and "jpg".
    const bool hasExtension = dot > path.lastIndexOf(QLatin1Char('/')) && dot + 1 < path.size();
    const QString extension = hasExtension ? path.mid(dot + 1) : QStringLiteral("tiff");
    const QString base = hasExtension ? path.left(dot) : path;

    QStringList written;
    QString failure;
    {
        // Declared first in the block and therefore destroyed last: the switch to full size
        // happens before the engine lock is taken, and the switch back after it is released. Both
        // are done before failures are reported or the next question is asked.
        CFullSizeScope fullSize(*this, true);
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(18, false);
        HDRProgressThread::SetTitle(progressWindowTitle("Belichtungsreihe erzeugen"));
        HDRProgressThread::AddMessage(18, seriesText("Belichtungsreihe wird erzeugt."), 0, 0.0f);
        // Taken before the result pointer is fetched and held until the last file is written, so
        // nobody who respects the lock can recalculate the buffer while pictures are being derived
        // from it.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        int W = 0, H = 0;
        const unsigned short* result = GetActualResultBuffer(&W, &H);
        // Zero for a missing or empty result. The factors are widened before the multiplication,
        // so the product is not formed in int.
        const size_t values = W > 0 && H > 0 ? static_cast<size_t>(W) * static_cast<size_t>(H) * 3 : 0;
        // Without a working buffer every file would be the unchanged
        // result: nothing is written.
        std::unique_ptr<unsigned short, void (*)(void*)> work(
            values ? static_cast<unsigned short*>(std::malloc(values * sizeof(unsigned short))) : nullptr, std::free);
        if (!result || !values) {
            failure = tr("Es ist kein Ergebnisbild vorhanden.");
        } else if (!work) {
            failure = QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
        } else {
            // Taken once, so all files of the series are written with the same settings even if
            // the options change in between.
            const SImageWriterOptions writerOptions = ImageWriterOptionsSnapshot();
            std::vector<unsigned short> table(65536);
            // Every picture is derived from the unchanged result, not from its predecessor; the
            // working buffer and the table are only reused to save allocations.
            for (int i = 0; i < n && failure.isEmpty(); ++i) {
                // The number has two digits and starts at 1, so the names sort in series order:
                // base "/out/a" with "tiff" gives "/out/a_01.tiff" first and "/out/a_11.tiff" as
                // the last of eleven.
                const QString name = QStringLiteral("%1_%2.%3").arg(base).arg(i + 1, 2, 10, QLatin1Char('0')).arg(extension);
                const int code = SyntheticSeries::MakePicture(
                    method == 1 ? SyntheticSeries::eGAMMA : SyntheticSeries::eEXPOSURE_VALUE, range, i, n, result,
                    work.get(), W, H, m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, table);
                // A cancelled or failed run leaves the buffer unwritten: that
                // picture and the ones after it are not written.
                if (code != MP_SUCCESS) {
                    // Files written before this point stay on disk, but the non-empty failure text
                    // also keeps them from being offered to the editor.
                    failure = code == MP_CANCELLED ? tr("Abgebrochen")
                                                   : tr("Die Belichtung konnte nicht berechnet werden")
                                                         + QStringLiteral(" (%1)").arg(code);
                    break;
                }
                // Unlike a failed calculation, a file that cannot be saved is reported at once and
                // the loop goes on with the next picture; the file is merely missing from the list
                // given to the editor.
                const EImageWriteStatus status = CImageFileWriter::SaveImageFile(
                    name, work.get(), 100, false, nullptr, W, H, QString(), writerOptions);
                if (status == EImageWriteStatus::Saved) {
                    std::printf("Exportiere %s\n", name.toLocal8Bit().constData());
                    written << QDir::toNativeSeparators(name);
                } else {
                    reportLoadError(tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), name));
                }
                HDRProgressThread::AddMessage(18, static_cast<float>(i + 1) / static_cast<float>(n));
            }
        }
        HDRProgressThread::AddMessage(18, 1.0f);
    }
    // Reported only here, after the block has closed the progress scope, released the engine lock
    // and restored the preview.
    if (!failure.isEmpty()) {
        reportLoadError(failure);
        return;
    }
    // Only files that were written are offered to the editor.
    if (written.isEmpty())
        return;
    if (!asker.YesNo(tr("Automatisch öffnen"),
                     tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?")))
        return;
    HandleValue(QStringLiteral("m_iExposureSeriesExported"), 1);
    const QString editor =
        m_pOptionsWindow ? m_pOptionsWindow->GetExternal(m_pOptionsWindow->m_iExternalIndex) : QString();
    startExternalProgram(QDir::toNativeSeparators(editor), written);
}

// ---- Analysis and pruning ----

int HDRMainWindow::SharpnessStep(std::int64_t pixels)
{
    // Gives the distance between sampled pixels in both directions, so the work falls with its
    // square. A 4000x3000 picture has 12 million pixels and gets step 4, which leaves 1000 * 750 =
    // 750000 samples.
    if (pixels < 1000000)
        return 1;
    if (pixels < 5000000)
        return 2;
    if (pixels < 10000000)
        return 3;
    if (pixels < 20000000)
        return 4;
    return 5;
}

// The bar is one percent of the 16-bit range, lowered by the square root of the number of active
// pictures: 655.35 for one, 327.675 for four, 218.45 for nine. The lower limit of 1 prevents a
// division by zero when no picture is active.
double HDRMainWindow::SignificanceThreshold(int activePictures)
{
    return 655.35 / std::max(1.0, std::sqrt(static_cast<double>(activePictures)));
}

// Averages the relative local contrast inside the rectangle, with the detail mask as weight, so
// flat areas hardly influence the result. A negative value means the picture could not be
// measured; an empty range of rows gives 0.
double HDRMainWindow::GetDetailLumSharpenessFromExposure(const unsigned short* image, const unsigned short* detail,
                                                         int width, int height, int x0, int x1, int y0, int y1)
{
    if (!image || !detail || width <= 0 || height <= 0)
        return -1.0;
    if (!MP_UpdateBuffer(static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(float)))
        return -1.0;
    if (y0 >= y1)
        return 0.0;
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(width, x1);
    y1 = std::min(height, y1);
    // The step follows the size of the whole picture, not that of the rectangle, so pictures of
    // equal size are sampled on the same grid.
    const int step = SharpnessStep(static_cast<std::int64_t>(width) * height);
    double acc = 0.0, wsum = 0.0;
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) {
            const double s = std::max(0.00001, PixelSum(image, width, x, y) / 65535.0);
            // Very dark and bright pixels are left out. The value is the sum of three channels
            // over 65535 and can reach 3, so sums from 3277 to 62258 are kept.
            if (s <= 0.05 || s >= 0.95)
                continue;
            const double w = detail[static_cast<std::int64_t>(y) * width + x] / 65535.0;
            // The factors turn the sum over three channels and eight neighbours into a mean, and
            // dividing by s makes it relative to the brightness. With a channel sum of 30000 and
            // all neighbours at 30300, the detail is 2400 and the term about 0.0033 before the
            // weight is applied.
            acc += LocalDetail(image, width, height, x, y) / 65535.0 * 0.33333 * 0.125 / s * w;
            wsum += w;
        }
    // A total weight below 1 is divided by 1, so a rectangle with almost no detail ends near zero
    // and is not scaled up from a few faint samples.
    return acc / std::max(1.0, wsum);
}

// Averages the picture's weights, each damped by how much detail lies at its pixel. The first pass
// measures the detail and finds its maximum, the second scales by that maximum, which is why the
// values have to be kept in between.
double HDRMainWindow::GetAverageWeightSharpenessFromExposure(const unsigned short* image, const unsigned short* weight,
                                                             int width, int height)
{
    if (!image || !weight || width <= 0 || height <= 0)
        return -1.0;
    // One float per pixel is enough even for step 1. The memory belongs to the shared scratch
    // buffer and is not freed here; the removal command holds the engine lock while it is in use.
    auto* kept = static_cast<float*>(
        MP_UpdateBuffer(static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(float)));
    if (!kept)
        return -1.0;
    const int step = SharpnessStep(static_cast<std::int64_t>(width) * height);
    float largest = 0.0f;
    std::int64_t count = 0;
    // The samples are stored without gaps in loop order. The second pass reads them back with a
    // running index, so both loops need the same bounds and the same step.
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const float d = static_cast<float>(LocalDetail(image, width, height, x, y));
            kept[count++] = d;
            largest = std::max(largest, d);
        }
    // In a completely flat picture all kept values are 0, so any finite factor gives 0 and the
    // picture's value becomes 0. The fallback only avoids the division by zero.
    const double f = largest > 0.0f ? 1.0 / largest : 999.99994;
    // The eighth root lifts weak detail strongly: half of the maximum still counts 0.92 and 1/256
    // of it counts 0.5. No factor exceeds about 1, so the result stays on the 16-bit scale of the
    // weights and can be compared with SignificanceThreshold.
    double acc = 0.0;
    std::int64_t i = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step)
            acc += weight[static_cast<std::int64_t>(y) * width + x] * std::pow(f * kept[i++], 0.125);
    return acc / std::max<double>(1.0, static_cast<double>(count));
}

// Compares each active picture with its direct neighbours in the list. Inactive pictures get no
// verdict themselves but still serve as neighbours, so they belong in the list, and the list must
// keep the series order.
void HDRMainWindow::JudgeAnalysedPictures(QVector<SAnalysedPicture>& entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SAnalysedPicture& e = entries[i];
        e.m_iLuminance = 0;
        e.m_iSharpness = 0;
        if (!e.m_bActive)
            continue;
        // The outer limits are tested first, otherwise the milder ones would catch everything:
        // 0.005 gives -2 and 0.015 gives -1. On the bright side 1 is the stronger verdict: 0.95
        // gives 1 and 0.90 gives 2. The verdict tables and the report keys depend on this
        // numbering.
        if (e.m_dLuminance < 0.01)
            e.m_iLuminance = -2;
        else if (e.m_dLuminance < 0.02)
            e.m_iLuminance = -1;
        else if (e.m_dLuminance > 0.93)
            e.m_iLuminance = 1;
        else if (e.m_dLuminance > 0.86)
            e.m_iLuminance = 2;
        // A neighbour with a sharpness of 0.001 or less counts as absent, which includes pictures
        // entered with 0 because they could not be measured.
        const bool hasPrevious = i > 0 && entries[i - 1].m_dSharpness > 0.001;
        const bool hasNext = i + 1 < entries.size() && entries[i + 1].m_dSharpness > 0.001;
        const double s = e.m_dSharpness;
        if (s <= 0.001 || !(hasPrevious || hasNext))
            continue;
        const double p = hasPrevious ? entries[i - 1].m_dSharpness : 0.0;
        const double n = hasNext ? entries[i + 1].m_dSharpness : 0.0;
        // Both neighbours must be clearly sharper, and an absent one counts as agreeing, so at the
        // ends of the series one neighbour decides. With s = 0.010, p = 0.021 and n = 0.018 exceed
        // 0.020 and 0.0175 and give 2; p = 0.016 and n = 0.013 exceed only 0.015 and 0.0125 and
        // give 1.
        if ((!hasPrevious || p > 2.0 * s) && (!hasNext || n > 1.75 * s))
            e.m_iSharpness = 2;
        else if ((!hasPrevious || p > 1.5 * s) && (!hasNext || n > 1.25 * s))
            e.m_iSharpness = 1;
    }
}

// Builds the rich text for the question box from the verdicts alone, so JudgeAnalysedPictures must
// have run before. Inactive pictures carry no verdict and therefore do not appear.
QString HDRMainWindow::AnalysisReport(const QVector<SAnalysedPicture>& entries)
{
    // The macro only marks the keys for the translation tools; the lookup happens in tr() at run
    // time. The null pointer for verdict 0 leaves the luminance part out for pictures that are
    // merely unsharp.
    auto luminanceKey = [](int v) -> const char* {
        switch (v) {
        case -2: return QT_TR_NOOP("Analyse: Lum -2");
        case -1: return QT_TR_NOOP("Analyse: Lum -1");
        case 1: return QT_TR_NOOP("Analyse: Lum 1");
        case 2: return QT_TR_NOOP("Analyse: Lum 2");
        default: return nullptr;
        }
    };
    QString report = QStringLiteral("<hr>");
    bool any = false;
    for (const SAnalysedPicture& e : entries) {
        if (!e.m_iLuminance && !e.m_iSharpness)
            continue;
        any = true;
        report += QStringLiteral("<br/><u>") + e.m_strFileName + QStringLiteral("</u><br/>");
        if (const char* key = luminanceKey(e.m_iLuminance))
            report += tr(key);
        if (e.m_iLuminance && e.m_iSharpness)
            report += QStringLiteral(" - ");
        if (e.m_iSharpness)
            report += tr(e.m_iSharpness == 2 ? QT_TR_NOOP("Analyse: Sharp 2") : QT_TR_NOOP("Analyse: Sharp 1"));
        report += QStringLiteral("<br/>");
    }
    if (!any)
        report += QStringLiteral("<br/>")
                + tr("Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.")
                + QStringLiteral("<br/>");
    return report + QStringLiteral("<hr>");
}

// Finds the most detailed region of the master picture, measures every real picture's sharpness
// there and its luminance over the full area, and lets the user deactivate what was flagged.
// Pictures are only switched off here, not removed, so ResetAnalyseExposureSeries can bring them
// back.
void HDRMainWindow::AnalyseExposureSeries()
{
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty())
        return;
    CFullSizeScope fullSize(*this, false);
    const int W = m_pExposureSeries->m_iWidth, H = m_pExposureSeries->m_iHeight;
    const size_t pixels = W > 0 && H > 0 ? static_cast<size_t>(W) * static_cast<size_t>(H) : 0;
    std::vector<unsigned short> lumMap, detailMask;
    // The masks can be large. If they do not fit into memory the command ends quietly, and the
    // scope above still switches the preview back.
    try {
        lumMap.resize(pixels);
        detailMask.resize(pixels);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (!pixels)
        return;

    MP_Params params;
    // Only the loop step and the luminance weights are filled in; all other parameters reach the
    // mask functions as zero.
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    const int slices = std::max(1, MP_UI_GetIdealThreadCount() * std::max(1, MP_UI_GetIdealThreadMultiplier()));
    // Overwrites both maps on each call, so the detail mask belongs to the picture passed last.
    // The luminance map has to come first because the detail mask is calculated from it.
    auto masks = [&](const unsigned short* picture) {
        MP_Mask_LuminanceMap(picture, nullptr, lumMap.data(), W, H, &params);
        MP_Mask_CalcDetailMask(1, slices, W, H, lumMap.data(), detailMask.data(), 0.25f, 0.0f, 1.0f, &params);
    };

    // The whole picture is the region if there is no master buffer or its mask is empty.
    int x0 = 0, x1 = W, y0 = 0, y1 = H;
    QVector<SAnalysedPicture> entries;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        if (CExposure* master = m_pExposureSeries->m_pMaster; master && master->m_pBuffer) {
            masks(master->m_pBuffer);
            double best = 0.0;
            for (int j = 0; j < 8; ++j)
                for (int k = 0; k < 8; ++k) {
                    // The picture is divided into 8 by 8 cells, each widened by half a cell on
                    // every side, so a motif on a cell border is still seen whole by some
                    // rectangle. With W = 1600 the first columns are 0 to 300, the next 100 to
                    // 500, the last 1300 to 1600.
                    const int r0 = std::clamp(j * H / 8 - H / 16, 0, H), r1 = std::clamp((j + 1) * H / 8 + H / 16, 0, H);
                    const int c0 = std::clamp(k * W / 8 - W / 16, 0, W), c1 = std::clamp((k + 1) * W / 8 + W / 16, 0, W);
                    double sum = 0.0;
                    for (int y = r0; y < r1; ++y)
                        for (int x = c0; x < c1; ++x)
                            sum += detailMask[static_cast<size_t>(y) * W + x] / 65535.0;
                    // Rectangles at the border are cut off and smaller, so the mean is compared
                    // and not the sum.
                    const double area = static_cast<double>(r1 - r0) * (c1 - c0);
                    const double mean = area > 0 ? sum / area : 0.0;
                    if (mean > best) {
                        best = mean;
                        x0 = c0;
                        x1 = c1;
                        y0 = r0;
                        y1 = r1;
                    }
                }
        }
        std::printf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", x0, y0, x1, y1);

        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(37, false);
        HDRProgressThread::SetTitle(progressWindowTitle("Belichtungsreihe analysieren"));
        const int count = static_cast<int>(m_pExposureSeries->m_vecExposures.size());
        for (int i = 0; i < count; ++i) {
            CExposure* p = m_pExposureSeries->m_vecExposures[i];
            // The masks and the region are laid out for W by H, so a picture of another size would
            // be read with the wrong row length. Skipped pictures get no entry, and their
            // neighbours become adjacent in the judgement.
            if (p->m_bSynthetic || !p->m_pBuffer || p->m_iWidth != W || p->m_iHeight != H)
                continue;
            // The weights come from the picture itself, but the region was fixed by the master, so
            // the sharpness values of different exposures refer to the same part of the scene.
            masks(p->m_pBuffer);
            SAnalysedPicture e;
            e.m_iPosition = i;
            e.m_pExposure = p;
            e.m_strFileName = p->m_strFileName;
            e.m_bActive = p->m_bActive;
            e.m_dSharpness = GetDetailLumSharpenessFromExposure(p->m_pBuffer, detailMask.data(), W, H, x0, x1, y0, y1);
            // Without the scratch buffer no sharpness is known: no verdict.
            if (e.m_dSharpness < 0.0)
                e.m_dSharpness = 0.0;
            e.m_dLuminance = MP_MT_GetAverageLuminanceFull(p->m_pBuffer, static_cast<float>(W), static_cast<float>(H));
            std::printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i, e.m_dSharpness, e.m_dLuminance);
            entries.append(e);
            HDRProgressThread::AddMessage(37, static_cast<float>(i) / static_cast<float>(count));
        }
    }
    // Only possible once all pictures are measured, because a verdict also needs the following
    // neighbour.
    JudgeAnalysedPictures(entries);
    // By verdict value: luminance -2 to 2, sharpness 0 to 2.
    static const char* const kLuminanceVerdicts[] = {" - sehr dunkel", " - dunkel", "", " - sehr hell", " - hell"};
    static const char* const kSharpnessVerdicts[] = {"", " - leicht unscharf", " - unscharf"};
    int luminanceCount = 0, sharpnessCount = 0;
    for (const SAnalysedPicture& e : entries) {
        if (!e.m_bActive)
            continue;
        std::printf("%03d: %s%s%s\n", e.m_iPosition, e.m_strFileName.toLocal8Bit().constData(),
                    kLuminanceVerdicts[e.m_iLuminance + 2], kSharpnessVerdicts[e.m_iSharpness]);
        luminanceCount += e.m_iLuminance != 0;
        sharpnessCount += e.m_iSharpness != 0;
    }
    // Brings the user's view back before the question appears; the destructor then has nothing
    // left to do.
    fullSize.Restore();
    std::printf("luminance_count: %d - sharpness_count: %d \r\n", luminanceCount, sharpnessCount);

    const QString report = AnalysisReport(entries);
    m_sLastAnalysisReport = report;
    // The buttons vary with the findings, so their positions are translated: if only sharpness was
    // flagged, the sharpness button is answer 0 and meaning[0] is 2. Without findings both lists
    // are empty and any answer ends the command.
    QStringList buttons;
    QVector<int> meaning;
    if (luminanceCount > 0) {
        buttons << seriesText("Belichtungsprobleme deaktivieren");
        meaning << 1;
    }
    if (sharpnessCount > 0) {
        buttons << seriesText("Unscharfe Bilder deaktivieren");
        meaning << 2;
    }
    ISeriesAsker& asker = seriesAsker();
    asker.SetCancelText(seriesText("Schließen"));
    const int answer = asker.Choose(seriesText("Analyse der aktiven Belichtungsreihe"), report, buttons,
                                    QStringLiteral("220px; min-height: 30px;"), 0);
    if (answer < 0 || answer >= meaning.size())
        return;
    for (const SAnalysedPicture& e : entries) {
        const bool flagged = meaning[answer] == 1 ? e.m_iLuminance != 0 : e.m_iSharpness != 0;
        // The entries have held plain pointers while the question was open. Exists checks that the
        // picture is still in the series and must come before the pointer is followed.
        if (flagged && m_pExposureSeries->Exists(e.m_pExposure) && e.m_pExposure->m_bActive)
            e.m_pExposure->m_bActive = false;
    }
    std::cout << report.toLocal8Bit().constData() << std::endl;
    UpdateHDRForced(true);
}

// Activates every picture, including those the user had switched off by hand before the analysis.
void HDRMainWindow::ResetAnalyseExposureSeries()
{
    if (!m_pExposureSeries)
        return;
    for (CExposure* p : std::as_const(m_pExposureSeries->m_vecExposures))
        p->m_bActive = true;
    UpdateHDRForced(true);
}

// Measures the active real pictures once to count those below the threshold, asks, and measures
// again while removing. Nothing is removed before the user has agreed, and a failed measurement in
// the first round ends the command.
void HDRMainWindow::RemoveUnusedImagesFromExposureSeries()
{
    if (!m_pExposureSeries)
        return;
    // Decided once for the whole command: sizes, pictures and weights all come from either the
    // preview set or the full-size set. Mixing them would pair buffers of different sizes.
    const bool preview = COptions::getInstance().m_bPreviewMode;
    const int W = preview ? m_pExposureSeries->m_iWidthPrev : m_pExposureSeries->m_iWidth;
    const int H = preview ? m_pExposureSeries->m_iHeightPrev : m_pExposureSeries->m_iHeight;
    int m = 0;
    for (const CExposure* p : std::as_const(m_pExposureSeries->m_vecExposures))
        m += p->m_bActive && !p->m_bSynthetic;
    // Fixed from the number of pictures before the removal, so the bar does not rise while the
    // series shrinks.
    const double T = SignificanceThreshold(m);

    ISeriesAsker& asker = seriesAsker();
    asker.SetCancelText(seriesText("Abbrechen"));
    const QString sizes = QStringLiteral("250px; min-height: 24px;");
    const int method = asker.Choose(seriesText("Methode auswählen?"),
                                    seriesText("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"),
                                    {seriesText("Gewichtsbasiert"), seriesText("Inhaltsbasiert")}, sizes, 0);
    if (method < 0 || method > 1)
        return;

    // The value of a picture; negative when it could not be measured.
    auto measure = [&](const CExposure* p) -> double {
        const unsigned short* image = preview ? p->m_pBufferPrev : p->m_pBuffer;
        const unsigned short* weights = preview ? p->m_pAWeightBufferPrev : p->m_pAWeightBuffer;
        // A missing buffer or a differing size counts as not measurable, which stops the first
        // round and keeps the picture in the second.
        if (!image || !weights || (preview ? p->m_iWidthPrev : p->m_iWidth) != W
            || (preview ? p->m_iHeightPrev : p->m_iHeight) != H)
            return -1.0;
        return method == 0 ? GetAverageWeightFromExposure(weights, W, H)
                           : GetAverageWeightSharpenessFromExposure(image, weights, W, H);
    };
    int k = 0;
    bool failed = false;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(37, false);
        HDRProgressThread::SetTitle(progressWindowTitle("Signifikanz-Prüfung"));
        const int count = static_cast<int>(m_pExposureSeries->m_vecExposures.size());
        for (int i = 0; i < count && !failed; ++i) {
            const CExposure* p = m_pExposureSeries->m_vecExposures[i];
            if (!p->m_bActive || p->m_bSynthetic)
                continue;
            const double v = measure(p);
            if (v < 0.0) {
                failed = true;
                break;
            }
            std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", i, method == 0 ? v : 65535.0,
                        method == 1 ? v : 65535.0, v, T);
            // A value exactly at the threshold counts as used.
            if (v < T) {
                std::printf(" (*) %s", p->m_strFileName.toLocal8Bit().constData());
                ++k;
            }
            std::printf("\n");
            HDRProgressThread::AddMessage(37, static_cast<float>(i) / static_cast<float>(count));
        }
    }
    // A measurement that failed (no scratch memory) would judge every
    // picture unused: nothing is removed.
    if (failed) {
        reportLoadError(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return;
    }
    if (k == 0) {
        asker.Inform(tr("Keine ungenutzten Bilder gefunden"), tr("Es konnten keine ungenutzten Bilder gefunden werden."));
        return;
    }
    const int total = static_cast<int>(m_pExposureSeries->m_vecExposures.size());
    const QString informative =
        (k == 1 ? seriesText("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
                : seriesText("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?"))
            .arg(k)
            .arg(total);
    if (asker.Choose(k == 1 ? seriesText("Ungenutztes Bild entfernen?") : seriesText("Ungenutzte Bilder entfernen?"),
                     informative, {seriesText("Entfernen")}, sizes, 0)
        != 0)
        return;

    QStringList kept;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(38, false);
        HDRProgressThread::SetTitle(progressWindowTitle("Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Runs from the end, because a removal shifts only the pictures behind it, and those have
        // already been visited.
        for (int i = static_cast<int>(m_pExposureSeries->m_vecExposures.size()) - 1; i >= 0; --i) {
            CExposure* p = m_pExposureSeries->m_vecExposures[i];
            if (!p->m_bActive || p->m_bSynthetic)
                continue;
            const double v = measure(p);
            // The series never loses its last picture.
            if (v >= 0.0 && v < T && m_pExposureSeries->m_vecExposures.size() > 1) {
                m_pExposureSeries->RemoveNoCalcHDR(p, true, true);
                ++removed;
                HDRProgressThread::AddMessage(38, static_cast<float>(removed) / static_cast<float>(k));
            } else {
                kept << p->m_strFilePath;
            }
        }
    }
    // One recalculation after all removals. It comes after the block because the display is
    // refreshed too, and that should not happen under the lock.
    UpdateHDRForced(true);

    asker.SetCancelText(seriesText("Nicht neu laden"));
    if (asker.Choose(seriesText("Reduzierte Bildasequenz laden?"),
                     seriesText("Wollen Sie die reduzierte Bildsequenz erneut einladen?"), {seriesText("Neu Laden")},
                     sizes, 0)
        != 0)
        return;
    // The reload would otherwise be able to ask about saving the project. The mode is put back
    // afterwards, so the user's own setting survives.
    const int ask = MP_UI_GetAskForSaveProjectMode();
    MP_UI_SetAskForSaveProjectMode(0);
    loadExposureLatitude(kept, true);
    MP_UI_SetAskForSaveProjectMode(ask);
}

// Recalculates even if nothing seems to have changed, which is needed after pictures were switched
// or removed. The display is updated only after the lock and the progress scope are gone; with
// show false that is left to the caller.
void HDRMainWindow::UpdateHDRForced(bool show)
{
    if (!m_pExposureSeries)
        return;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        HDRProgressThread scope(1, 0);
        m_pExposureSeries->HDR(true, true);
    }
    if (show) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(DOCK_EXPOSURE);
    }
}

// Calculates only if the series reports a change and leaves the display alone, so a caller that
// wants to show the result has to refresh it.
void HDRMainWindow::UpdateHDRIfChanged()
{
    // Nothing to do, nothing to show: the scope only opens for a step that
    // will run.
    if (!m_pExposureSeries || !m_pExposureSeries->HasStateChanged(false))
        return;
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    HDRProgressThread scope(1, getProgressThreadDelay());
    m_pExposureSeries->HDR(false, true);
}

// ---- RAW development and synthetic exposures ----

void HDRMainWindow::rawModule()
{
    // The undo point has to be set before the RAW window opens, so that it captures the state
    // before any adjustment.
    if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoUndoRAWCheckBox
        && m_pOptionsWindow->m_pAutoUndoRAWCheckBox->isChecked())
        rawAdjust().SetUndoPoint(*this);
    HandleValue(QStringLiteral("m_iRawWindowOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0401_RawModule"));
    MP_ClearBuffer();
    // Read once, so the preset previews stopped before the window opens are started again
    // afterwards even if the view has changed meanwhile.
    const bool postView = IsPostProcessingView();
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (postView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    rawAdjust().Show(*this);
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
    if (postView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

// The development runs entirely under the lock and inside its progress scope; geometryClicked is
// called only after both have ended.
void HDRMainWindow::UpdateRAWAdjust(MP_RAWADJUST_DATA data)
{
    if (!m_pExposureSeries)
        return;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(22, false);
        HDRProgressThread::SetTitle(progressWindowTitle("RAW-Entwicklung"));
        HDRProgressThread::AddMessage(22, 0.0f);
        rawAdjust().CalcRAWAdjust(*this, *m_pExposureSeries, data);
        HDRProgressThread::AddMessage(22, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::syntheticExposure(CExposure* picture)
{
    if (!m_pExposureSeries)
        return;
    const qsizetype before = m_pExposureSeries->m_vecExposures.size();
    // Alignment applies only to a picture that is itself synthetic and has a file name. For any
    // other picture, or for null, just the synthetic exposure is added.
    const bool alignment = picture && picture->m_bSynthetic && !picture->m_strFileName.isEmpty();
    const SRawLoadingOptions& raw = ModelSettings().m_Raw;
    // The progress scope needs the number of its steps in advance. With alignment details and
    // ghost removal on but optimisation off, this gives 2 + 1 + 1 = 4. The conditions must match
    // the steps that really run.
    unsigned categories = 1;
    if (alignment) {
        categories = 2;
        if (raw.m_bAlignmentGroup
            && (raw.m_bAlignmentDisplacement || raw.m_bAlignmentDetail || raw.m_bAlignmentMicroDetails))
            ++categories;
        if (raw.m_bOptimizeGroup)
            ++categories;
        if (raw.m_bDeGhostGroup)
            ++categories;
    }
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        HDRProgressThread scope(categories, 0);
        m_pExposureSeries->AddSynthetic(picture, -1.0f, true, true);
        // Adding may change the list of pictures, so the passed pointer is looked up again before
        // it is used for the alignment.
        if (alignment && m_pExposureSeries->Exists(picture)) {
            m_pExposureSeries->AlignAndOptimizeFromDialog(picture, true);
            m_pExposureSeries->HDR(false, true);
        }
    }
    // The number of pictures tells whether the call had an effect. Outside real-time mode a change
    // enables the refresh button, so the user can trigger the update.
    const bool changed = m_pExposureSeries->m_vecExposures.size() != before;
    updateExposureDisplay(!changed, true, false);
    if (!COptions::getInstance().m_bRealTimeMode && changed && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(DOCK_EXPOSURE);
}
