// The preset gallery: the current picture rendered once with every shown
// preset, each result saved as a JPEG file beside the untouched picture, and
// a static HTML page that shows them as a grid of thumbnails. The user stops
// the run with Escape.
//
// Display names, categories and camera models are the user's or a preset
// file's text: they become file names only through SafeFileName (no path
// separators, no "." or ".." of their own) and enter the page only escaped,
// links percent-encoded, so no name can leave the gallery folder or add
// markup to the page.
#include "hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QUrl>

#include <cstddef>
#include <cstdio>

#include "GUI_AppServices.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "PPOptimiserPanel.h"
#include "hdrpresetgroupbox.h"
#include "imagefilewriter.h"
#include "postprocessing/CPostProcessing.h"
#include "urlopener.h"
#include "usagecounter.h"

// Clicks through the shown preset tiles one by one, reads the window's result picture after each
// click and writes it to disk, then builds the page from the collected list. galleryButtonClicked
// drives the run and puts the tile selection and preview mode back before GalleryPage gets the
// list. SafeFileName makes the disk names and Link turns the same names into page links, so files
// and page must share one relative folder. The run works on the live dock and window, so previews
// are stopped before it and restarted after it. The replaceable folder dialog returns an empty
// string for cancel.
std::function<QString(QWidget*, const QString&, const QString&)> HDRPresetsDockWidget::s_FolderDialog =
    [](QWidget* parent, const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    };

namespace {

// The version the page names, as the other "about" texts do.
const char* const kGalleryVersion = "V6.63.03376";
// Long enough for any shipped name, short enough that number, category and
// name stay well below the 255 bytes a file name may have.
constexpr int kMaxNameLength = 100;

// One cell of the grid. A cell keeps two texts because the name on disk is altered by SafeFileName
// while the visitor should read the original one.
struct SGalleryImage
{
    // Name without its folder, already passed through SafeFileName, so it holds no slash that Link
    // could take for a separator.
    QString fileName;
    // Raw display text. GalleryPage has to escape it before it goes into the page.
    QString caption;
};

QString FullProgramName()
{
    // Both texts go into one arg() call, which fills the places in a single pass: a percent sign
    // with a digit inside the first translation is not taken for a place marker.
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME ZAROD"),
                                       QCoreApplication::translate("Program", "ZAROD VERSION_PRO"));
}

// Builds a link relative to the page, so the gallery folder can be moved as a whole.
QString Link(const QString& relativeFolder, const QString& fileName)
{
    QString link;
    // Encoding each part on its own keeps the slashes as separators. "images/a b/" with
    // "001_c#.jpg" becomes "images/a%20b/001_c%23.jpg"; encoding the whole path at once would turn
    // the slashes into %2F.
    for (const QString& part : (relativeFolder + fileName).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!link.isEmpty())
            link += QLatin1Char('/');
        link += QString::fromLatin1(QUrl::toPercentEncoding(part));
    }
    return link;
}

// Collects the page as a list of lines and joins them at the end. Category, camera model and
// captions arrive raw and are escaped here; relativeFolder must be the folder the pictures were
// saved in, seen from the page.
QString GalleryPage(const QString& category, const QString& relativeFolder, const std::vector<SGalleryImage>& images,
                    const QString& cameraModel, int iso, const QString& homepage)
{
    const QString full = FullProgramName().toHtmlEscaped();
    const QString gallery = HDRPresetsDockWidget::tr("Gallery").toHtmlEscaped();
    QStringList l;
    l << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("    <html>") << QStringLiteral("    <font face=\"Arial\">")
      << QStringLiteral("    <head>") << QStringLiteral("        <meta charset=\"utf-8\">")
      << QStringLiteral("        <title>") + full + QStringLiteral(" - ") + gallery + QStringLiteral("</title>")
      << QStringLiteral("    </head>") << QString()
      << QStringLiteral("    <h1 align=\"center\">") + full + QStringLiteral(" - ") + gallery + QStringLiteral(" '") +
             category.toHtmlEscaped() + QStringLiteral("'</h1>")
      << QStringLiteral("    <hr>") << QString();
    // A model of one character counts as none. The line is left out when the ISO value is also
    // zero or less; with only an ISO of 400 it reads "Kamera: ISO 400", without the dash.
    const bool model = cameraModel.size() > 1;
    if (model || iso > 0) {
        QString line = QStringLiteral("    <p align=\"center\">") + HDRPresetsDockWidget::tr("Kamera").toHtmlEscaped() +
                       QStringLiteral(": ");
        if (model)
            line += cameraModel.toHtmlEscaped();
        if (model && iso > 0)
            line += QStringLiteral(" - ");
        if (iso > 0)
            line += HDRPresetsDockWidget::tr("ISO").toHtmlEscaped() + QStringLiteral(" %1").arg(iso);
        l << line + QStringLiteral("</p>") << QString();
    }
    l << QStringLiteral("    <body bgcolor=\"#bebebe\">");
    const int n = static_cast<int>(images.size());
    for (int i = 0; i < n; ++i) {
        const SGalleryImage& image = images[static_cast<size_t>(i)];
        const QString link = Link(relativeFolder, image.fileName).toHtmlEscaped();
        const QString alt = image.fileName.toHtmlEscaped();
        // Every row is a table of its own with up to four cells, opened at index 0, 4, 8 and so
        // on.
        if (i % 4 == 0) {
            if (i != 0)
                l << QString();
            l << QStringLiteral("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">")
              << QStringLiteral("            <tr>");
        }
        l << QStringLiteral("                <td align=\"center\"><a href=\"") + link +
                 QStringLiteral("\"><img border=\"0\" src=\"") + link + QStringLiteral("\" alt=\"") + alt +
                 QStringLiteral("\" width=\"400\"></a>")
          << QStringLiteral("                    <br/> <a href=\"") + link + QStringLiteral("\">") +
                 image.caption.toHtmlEscaped() + QStringLiteral("</a>")
          << QStringLiteral("                </td>");
        // Closes the row after its fourth cell or after the last picture. With six pictures the
        // first table closes at index 3 and the second, holding two cells, at index 5; without the
        // second test that table would stay open.
        if (i % 4 == 3 || i == n - 1)
            l << QStringLiteral("            </tr>") << QStringLiteral("        </table>");
    }
    l << QStringLiteral("    </body>") << QString() << QStringLiteral("    <hr>");
    QString made = full + QStringLiteral(" ") + QString::fromLatin1(kGalleryVersion);
    // The program name becomes a link only for a valid http or https address. With an empty
    // address or another scheme it stays plain text.
    const QUrl address(homepage);
    if (!homepage.isEmpty() && address.isValid() &&
        (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https")))
        made = QStringLiteral("<a href=\"") + QString::fromUtf8(address.toEncoded()).toHtmlEscaped() +
               QStringLiteral("\">") + made + QStringLiteral("</a>");
    l << QStringLiteral("    <p align=\"center\">") + HDRPresetsDockWidget::tr("created with").toHtmlEscaped() +
             QStringLiteral(" ") + made + QStringLiteral(" - ") +
             QLocale::c().toString(QDate::currentDate(), QStringLiteral("ddd MMM d yyyy")) + QStringLiteral("</p>")
      << QString() << QStringLiteral("</font>") << QStringLiteral("</html>");
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

QString HDRPresetsDockWidget::SafeFileName(const QString& text)
{
    // Characters are replaced one for one after the cut, so the length limit still holds. An empty
    // text ends as "_" and ".." as "___". Different texts can end up equal, which is why the
    // callers that save pictures put a number in front.
    QString name = text.left(kMaxNameLength);
    for (QChar& c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // A name of dots alone would name this folder or its parent.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        name = QString(name.size() + 1, QLatin1Char('_'));
    return name;
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    Helper::CountUsage(QStringLiteral("m_iPresetGalleryCreated"));
    Helper::CountUsageEvent(QStringLiteral("0406_PresetHtmlGallery"));
    IOptimizerMainWindow* window = PPOptimiserPanel::MainWindow();
    int w = 0, h = 0;
    // MasterPicture also fills w and h, so the size tests must come after the call.
    if (!window || !window->MasterPicture(w, h) || w <= 0 || h <= 0) {
        s_ReportBox(this, tr("Galerie"), tr("Für die Galerie muss zuerst ein Bild geladen werden."));
        return;
    }
    // Remembered because the question below may switch the mode. Both ways out after that compare
    // against it before toggling, since a blind toggle would switch a mode that is already right.
    const bool previewMode = window->IsPreviewMode();
    window->PreviewImagePosition();
    if (GUI::IsSecurityQueryChecked() && !previewMode &&
        s_Question(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !window->IsPreviewMode())
        window->TogglePreviewModeButton();
    const QString chosen = s_FolderDialog(this, tr("Speicherpfad auswählen"), window->LastDialogPath());
    if (chosen.isEmpty()) {
        if (window->IsPreviewMode() != previewMode)
            window->TogglePreviewModeButton();
        return;
    }

    // Read once, so date and time in the folder name belong to the same moment even around
    // midnight. The seconds keep runs started at different times in separate folders.
    const QDateTime now = QDateTime::currentDateTime();
    const QString galleryFolder =
        QDir(chosen).filePath(SafeFileName(QCoreApplication::translate("Program", "VERSION_NAME ZAROD") +
                                           QStringLiteral(" Gallery ") +
                                           QString::asprintf("%04d%02d%02d", now.date().year(), now.date().month(),
                                                             now.date().day()) +
                                           QStringLiteral("_") + now.time().toString(QStringLiteral("HHmmss"))));
    StopAllPreviews();
    MP_UI_SetShowPreviewGenerationMode(2);
    // Clears a key press left from before the run, which would otherwise bring up the cancel
    // question after the first preset.
    MP_UI_SetKeyPressedMode(0);

    // The loop below selects one tile after another, so the user's own selection has to be noted
    // first.
    HDRPresetGroupBox* selected = nullptr;
    int visible = 0;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (tile->IsLabelHighlighted())
            selected = tile;
        if (tile->m_bVisible)
            ++visible;
    }
    QString category = GetActiveCategoryName();
    if (category.size() < 2)
        category = QStringLiteral("gallery");
    // Serves both as disk path and as link path, hence the forward slashes and the one at the end.
    // Creating this folder also creates the gallery folder above it, where the page goes.
    const QString relative = QStringLiteral("images/") + SafeFileName(category) + QStringLiteral("/");
    const QString imageFolder = galleryFolder + QStringLiteral("/") + relative;
    QDir().mkpath(imageFolder);

    std::vector<SGalleryImage> images;
    QStringList failed;
    auto save = [&](const QString& fileName, const QString& caption, const unsigned short* rgb48, int width,
                    int height) {
        // The entry is added before the write, so the list holds every attempted picture; a failed
        // one is also noted by path for the report at the end. A missing picture or an empty size
        // counts as failed without calling the writer.
        images.push_back({fileName, caption});
        const EImageWriteStatus status = rgb48 && width > 0 && height > 0
            ? CImageFileWriter::SaveImageFile(imageFolder + fileName, rgb48, 100, false, nullptr, width, height,
                                              QString(), SImageWriterOptions())
            : EImageWriteStatus::BadArguments;
        if (status != EImageWriteStatus::Saved)
            failed << imageFolder + fileName;
    };
    const QString original = tr("Originalbild");
    {
        // Fetched again, because the dialogs and a change of preview mode lie between the first
        // call and this one.
        const unsigned short* master = window->MasterPicture(w, h);
        save(QStringLiteral("000_") + SafeFileName(original) + QStringLiteral(".jpg"), original, master, w, h);
    }

    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();
    double paused = 0.0;
    int done = 0;
    // The dock stays usable while the gallery runs (events are handled after
    // every preset), so a preset made or imported meanwhile grows the tile
    // list: walk it by index, reading the tile afresh on every pass.
    for (std::size_t i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
        HDRPresetGroupBox* tile = m_vecPresetGroupBoxes[i];
        if (!tile->m_bVisible)
            continue;
        // Set before the counter moves, so it shows finished work: with four shown presets the
        // values are 0, 0.25, 0.5 and 0.75. With no shown preset the division is not reached.
        MP_UI_SetPreviewGenerationProgress(static_cast<float>(done) / static_cast<float>(visible));
        ++done;
        LabelClicked(tile);
        ScrollToActivePreset();
        const QString name = tile->m_pPostProcessing->GetDisplayNameWithCategory();
        // Read and saved right after the click and before events are handled, because an event
        // could select another preset and the file would then carry the wrong picture.
        const unsigned short* result = window->ResultPicture(w, h);
        save(QString::asprintf("%03d_", done) + SafeFileName(name) + QStringLiteral(".jpg"), name, result, w, h);
        QCoreApplication::processEvents();
        // Time spent in the cancel question is taken off: 9000 ms since the start with 2000 ms in
        // the question shows as 7000 ms.
        MP_UI_SetPreviewGenerationProgressTime(static_cast<float>(MP_UI_CalcTimeDifference(start) - paused));
        if (MP_UI_GetKeyPressedMode()) {
            const double asked = MP_UI_GetActualTime();
            MP_UI_SetShowPreviewGenerationMode(0);
            // Leaving the loop here still runs everything below, so a cancelled gallery gets a
            // page with the pictures made so far.
            if (s_Question(this, tr("Berechnung abbrechen?"),
                           tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            // Without this a declined cancel would ask again after the next preset.
            MP_UI_SetKeyPressedMode(0);
            MP_UI_SetShowPreviewGenerationMode(2);
            paused += MP_UI_CalcTimeDifference(asked);
        }
    }

    MP_UI_SetShowPreviewGenerationMode(0);
    // A confirmed Escape must not stop the next long operation as well.
    MP_UI_SetKeyPressedMode(0);
    if (selected) {
        LabelClicked(selected);
        ScrollToActivePreset();
    }
    if (window->IsPreviewMode() != previewMode)
        window->TogglePreviewModeButton();
    window->SetPreviewImagePosition(QPoint());
    CreateAllPreviews(true);
    std::printf("Gallery: %d presets in %.0f ms\n", done, MP_UI_CalcTimeDifference(start) - paused);
    std::fflush(stdout);

    const QString page = galleryFolder + QStringLiteral("/") + SafeFileName(category) + QStringLiteral(".html");
    // QSaveFile puts the page in place only on commit, so a failed write leaves no half page.
    // commit also returns false after an earlier write error, which is why the result of write is
    // not tested.
    QSaveFile file(page);
    bool written = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(GalleryPage(category, relative, images, window->MasterCameraModel(), window->MasterIsoSpeed(),
                               window->HomepageUrl())
                       .toUtf8());
        written = file.commit();
    }
    if (!written)
        failed << page;
    // Pictures and page share one report, so a full disk gives a single message with all paths
    // instead of one box per file.
    if (!failed.isEmpty())
        reportWriteFailure(tr("Die Galerie konnte nicht vollständig geschrieben werden:") + QStringLiteral("\n") +
                           failed.join(QLatin1Char('\n')));
    if (written)
        Platform::UrlOpener().Open(QUrl::fromLocalFile(page));
}
