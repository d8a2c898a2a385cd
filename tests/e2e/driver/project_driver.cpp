// The program's main window, started like the program and driven through its
// own project commands, for tests that have to kill it in the middle of a
// save or quit and start it again. The window offers no scripted save, so
// this small driver stands in for the user: it answers the file dialog with
// a given name and reports on standard output what it did.
//
//   lumetra-project-driver save <picture> <project> <state>
//       opens the picture, marks it with state 0 or 1, saves it as <project>
//   lumetra-project-driver save-loop <picture> <project>
//       opens the picture and saves it as <project> again and again,
//       alternating the states 1, 0, 1, ...; prints "saved <state>" after
//       each save that completed
//   lumetra-project-driver open <project>...
//       opens each project in turn; prints "opened <weight> <picture hash>"
//       or "open-failed" for each
//   lumetra-project-driver chain-save <picture> <project> <dump>
//       opens the picture, chooses a preset and edits its chain, saves the
//       project, writes the picture the preview shows to <dump> (PNG)
//   lumetra-project-driver open-dump <project> <dump>
//       opens the project and writes the picture the preview shows; prints
//       "opened in <n> ms" (open and recalculation), "corrections <n>" and
//       one "correction ..." line per clone correction
//   lumetra-project-driver stencil-save <picture> <project> <dump> [<before>]
//       opens the picture, chooses a preset as chain-save does, writes the
//       preview to <before> when given, opens the stencil painter from the
//       post-processing dock and places three corrections with the mouse,
//       each with a source the program finds, finishes, saves the project
//       and writes the preview to <dump>; prints the corrections as open-dump
//   lumetra-project-driver stencil-screenshot <png> <picture>
//       as stencil-save up to the three corrections, then shows all sources
//       and writes the painter window's picture to <png>
//   lumetra-project-driver geometry-screenshot <png> <picture>
//       opens the picture, chooses a preset, adds an operator with a
//       geometry mask, gives it three shapes, opens the geometry painter
//       from the operator's edit button, shows the mask of all shapes,
//       selects the second shape and writes the painter window's picture
//       to <png>
//   lumetra-project-driver undo-loop <picture>
//       opens the picture, prints "folder <undo folder>", then makes undo
//       points again and again in the states 1, 0, 1, ...; prints
//       "point <level> <state>" after each point that was made
//   lumetra-project-driver benchmark <milliseconds>
//       opens the benchmark from its menu command and closes it with its exit
//       button after the given time; prints "benchmark closed finished" or
//       "benchmark closed cancelled"
//   lumetra-project-driver undo-hold <picture> <count>
//       opens the picture, makes count undo points, prints "folder <undo
//       folder>" and "ready", waits for a line on standard input, then
//       closes the window as the user would
//   lumetra-project-driver edit-hold <picture>
//       opens the picture, chooses a preset, switches the first operator of
//       its chain on or off in the post-processing dock's chain list, makes
//       an undo point, prints "ready <1 or 0: the operator is on>" and waits
//       for a line on standard input (the test kills it meanwhile)
//   lumetra-project-driver recover-hold <state> [point]
//       starts as after a crash, taking the newest point of a run that was
//       cut off when the start offers one; prints "recovered <weight>" (or
//       "recovered none"), puts the work into <state>, with "point" also
//       makes an undo point, prints "ready" and waits for a line on
//       standard input (the test kills it meanwhile)
//   lumetra-project-driver crop-save <picture> <out> [<caption>]
//       opens the picture, runs "Ergebnisbild speichern..." and answers the
//       crop window (left edge pulled in by an eighth, the caption typed on
//       a band when given, "Übernehmen") and the file dialog (<out>); prints
//       "crop <the window's size line>" and "saved" when <out> exists
//   lumetra-project-driver raw-adjust <picture> <ev> <before> <after>
//       opens the picture, writes the preview to <before> (PNG), opens the
//       RAW adjust window from its command, waits for its first preview,
//       sets the exposure value to the relative position <ev> and applies;
//       prints the time to the new preview ("preview <n> ms"),
//       "picture <hash> <mean>" before and after, the preview to
//       <after>, and "profile <file>" for each camera profile file
//   lumetra-project-driver raw-screenshot <png> <picture>...
//       opens the pictures as one series (the program keeps one picture of
//       a series), opens the RAW adjust window, sets
//       a typical record, and once every preview is developed writes the
//       window's picture to <png>
//   lumetra-project-driver undo-bench <picture> <project>
//       opens the picture, adds three operators and prints the times of
//       three undo points, three restores and a project save carrying ten
//       points
//
// A state is a change of the work that a participant writes to both parts of
// the project: the picture's global weight in the project file (0.25 or
// 0.75) and the picture itself in the data folder (inverted in state 1). A
// project whose two parts come from different saves shows as a pair that no
// save wrote.
#include "hdrmainwindow.h"

#include "cropcontrols.h"
#include "croplabel.h"
#include "cropselection.h"
#include "cropwindow.h"
#include "GUI_LineEdit.h"
#include "GUI_PushButton.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrapplication.h"
#include "hdrbenchmarkwindow.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdroptionswindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpreviewlabel.h"
#include "hdrpositionpicker.h"
#include "PPChainList.h"
#include "PPStencilPanel.h"
#include "geometrycontrols.h"
#include "geometrylabel.h"
#include "geometrypainter.h"
#include "stencillabel.h"
#include "stencilpainter.h"
#include "GUI_ContextMenuPushButton.h"
#include "GUI_OpacityPushButton.h"
#include "GUI_Slider.h"
#include "options.h"
#include "resourcefolders.h"
#include "postprocessing/CPostProcessing.h"
#include "postprocessing/COperatorCatalogue.h"
#include "project/projectmanager.h"
#include "rawmodule.h"
#include "rawmodulecontrols.h"
#include "rawmoduleimage.h"
#include "rawmoduleprofile.h"
#include "raw_adjust_idle.h"
#include "GUI_AppServices.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QImage>
#include <QListWidget>
#include <QThread>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>
#include <functional>
#include <memory>

namespace {

std::uint64_t Fnv(const unsigned char* data, std::size_t size)
{
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

CExposure* FirstPicture(HDRMainWindow& w)
{
    if (!w.m_pExposureSeries || w.m_pExposureSeries->m_vecExposures.isEmpty())
        return nullptr;
    return w.m_pExposureSeries->m_vecExposures[0];
}

std::uint64_t PictureHash(const CExposure* e)
{
    return Fnv(reinterpret_cast<const unsigned char*>(e->m_pBuffer),
               static_cast<std::size_t>(e->m_iWidth) * static_cast<std::size_t>(e->m_iHeight) * 6u);
}

void Invert(CExposure* e)
{
    const std::size_t n = static_cast<std::size_t>(e->m_iWidth) * static_cast<std::size_t>(e->m_iHeight) * 3u;
    for (std::size_t i = 0; i < n; ++i)
        e->m_pBuffer[i] = static_cast<unsigned short>(65535u - e->m_pBuffer[i]);
}

// Puts the work into a state; a picture in the other state is inverted.
void SetState(HDRMainWindow& w, int state)
{
    CExposure* e = FirstPicture(w);
    const float weight = state ? 0.75f : 0.25f;
    if (e->m_fGlobalWeight == 0.75f && state == 0)
        Invert(e);
    else if (e->m_fGlobalWeight != 0.75f && state == 1)
        Invert(e);
    // Through the exposure dock's handler, which fuses the series again: the
    // program marks that as unsaved work itself.
    w.globalWeightChanged(e, weight);
}

bool Load(HDRMainWindow& w, const QString& picture)
{
    w.loadImage(picture);
    if (!FirstPicture(w)) {
        std::cout << "load-failed" << std::endl;
        return false;
    }
    return true;
}

bool DumpPreview(HDRMainWindow& w, const QString& path)
{
    QCoreApplication::processEvents();
    const QImage shown = w.m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    return !shown.isNull() && shown.save(path, "PNG");
}

void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs `work` once `window` shows, from inside the window's own modal loop,
// as a user acts on a window once it is open.
void WhenShown(QWidget* window, std::function<void()> work)
{
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, work = std::move(work)] {
        if (!window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QApplication::processEvents();
        work();
    });
    poll->start(20);
}

// The second preset of the presets dock, clicked on its tile: the chain the
// tool windows work on.
CPostProcessing* ChoosePreset(HDRMainWindow& w)
{
    HDRPresetsDockWidget* presets = w.m_pPresetsDockWidget;
    if (presets->PresetCount() < 2)
        return nullptr;
    presets->GetPresetGroupBox(1)->labelClicked();
    QCoreApplication::processEvents();
    return w.m_pCurrentPostProcessing;
}

// Three corrections of different sizes where a user would click, each
// placed in new-correction mode so that the program looks for its source.
struct SCorrection
{
    QPointF at;
    float size; // the size slider's position
};
const SCorrection kCorrections[3] = {{{0.32, 0.42}, 0.3f}, {{0.62, 0.58}, 1.0f}, {{0.78, 0.30}, 0.6f}};

void PlaceCorrections(CStencilPainter* painter)
{
    CStencilLabel* canvas = painter->Canvas();
    // The canvas lays the picture out on its first update.
    painter->Update();
    QApplication::processEvents();
    // The places are taken within the part of the picture the canvas shows.
    const QRectF shown = canvas->GetZoomRect();
    for (const SCorrection& c : kCorrections) {
        painter->NewSizeSlider()->SetValueFloat(c.size, false);
        painter->NewStencilButton()->click();
        const QPointF rel(shown.left() + c.at.x() * shown.width(), shown.top() + c.at.y() * shown.height());
        const QPoint at = canvas->GetImagePos(rel).toPoint();
        Mouse(canvas, QEvent::MouseMove, at, Qt::NoButton);
        Mouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
        QApplication::processEvents();
    }
}

void PrintCorrections(const IStencilStore& store)
{
    const unsigned n = store.GetNumStencils();
    std::cout << "corrections " << n << std::endl;
    for (unsigned i = 0; i < n; ++i) {
        const SStencilData& d = store.GetStencilData(i);
        std::cout << "correction " << i << " at " << d.dDstX << " " << d.dDstY << " from " << d.dSrcX << " "
                  << d.dSrcY << " radius " << d.fRadius << " opacity " << d.fOpacity << " found "
                  << d.bFindBestMatch << std::endl;
    }
}

// Opens the stencil painter from the post-processing dock's button and
// places the three corrections; `shown` runs before the painter closes.
bool RunStencilPainter(HDRMainWindow& w, const std::function<void(CStencilPainter*)>& shown)
{
    CStencilPainter* painter = w.m_pStencilPainter;
    QPushButton* open = w.m_pPostProcessingDockWidget->StencilPanel()->m_pStencilOpenButton;
    if (!painter || !open->isEnabled())
        return false;
    bool placed = false;
    WhenShown(painter, [&] {
        PlaceCorrections(painter);
        placed = true;
        if (shown)
            shown(painter);
        painter->OnFinish();
    });
    open->click();
    QCoreApplication::processEvents();
    return placed;
}

// The result saved through the crop window and the file dialog, both
// answered as a user would once they are open.
int CropSave(HDRMainWindow& w, const QString& out, const QString& caption)
{
    if (!w.m_pCropWindow || !w.m_pOptionsWindow || !w.m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox)
        return 5;
    w.m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
    CCropWindow* crop = w.m_pCropWindow;
    bool cropAnswered = false;
    QString size;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &w, [&] {
        if (!cropAnswered && crop->isVisible()) {
            cropAnswered = true;
            QApplication::processEvents();
            QWidget* canvas = crop->Canvas();
            const QRect r = QRect(crop->Canvas()->Selection()->Selection());
            const QPoint from(r.left(), r.center().y());
            const QPoint to = from + QPoint(r.width() / 8, 0);
            Mouse(canvas, QEvent::MouseMove, from, Qt::NoButton);
            Mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
            Mouse(canvas, QEvent::MouseMove, to, Qt::LeftButton);
            Mouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
            if (!caption.isEmpty()) {
                crop->SubtitleControls()->BackgroundButton()->click();
                crop->SubtitleControls()->TextEdit()->setText(caption);
            }
            QApplication::processEvents();
            size = crop->StatusLabel()->text();
            crop->BottomControls()->AcceptButton(CCropWindow::eMODE_RESULT_IMAGE)->click();
            return;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // The file's type is chosen in the dialog, as the user does.
            const QString type = QStringLiteral("*.") + QFileInfo(out).suffix() + QLatin1Char(')');
            for (const QString& filter : dialog->nameFilters())
                if (filter.endsWith(type))
                    dialog->selectNameFilter(filter);
            dialog->selectFile(out);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    answer.start(20);
    w.saveResultImageAct->trigger();
    answer.stop();
    std::cout << "crop " << size.toStdString() << std::endl;
    if (!QFile::exists(out))
        return 3;
    std::cout << "saved" << std::endl;
    return 0;
}

int Run(HDRMainWindow& w, const QStringList& args)
{
    const QString mode = args.value(1);
    if (mode == QLatin1String("save") && args.size() == 5) {
        if (!Load(w, args[2]))
            return 2;
        SetState(w, args[4].toInt());
        if (!w.saveProjectAs())
            return 3;
        std::cout << "saved " << args[4].toInt() << std::endl;
        return 0;
    }
    if (mode == QLatin1String("save-loop") && args.size() == 4) {
        if (!Load(w, args[2]))
            return 2;
        // Named once through the dialog, as a user would; the later saves
        // go to the same file.
        SetState(w, 0);
        w.Project().m_strProjectFile = args[3];
        for (int state = 1;; state = 1 - state) {
            SetState(w, state);
            if (!w.saveProject()) {
                std::cout << "save-failed" << std::endl;
                return 3;
            }
            std::cout << "saved " << state << std::endl;
        }
    }
    if (mode == QLatin1String("open") && args.size() >= 3) {
        // Several projects are opened one after the other, as a user opens
        // one project after another; one line for each.
        int result = 0;
        for (qsizetype i = 2; i < args.size(); ++i) {
            if (!w.openProject(args[i])) {
                std::cout << "open-failed" << std::endl;
                result = 4;
                continue;
            }
            const CExposure* e = FirstPicture(w);
            std::cout << "opened " << e->m_fGlobalWeight << " " << std::hex << PictureHash(e) << std::dec
                      << std::endl;
        }
        return result;
    }
    if (mode == QLatin1String("chain-save") && args.size() == 5) {
        if (!Load(w, args[2]))
            return 2;
        // A preset chosen in the presets dock, then changed in the
        // post-processing dock: the chain the user built.
        CPostProcessing* chain = ChoosePreset(w);
        if (!chain)
            return 5;
        if (!w.saveProjectAs())
            return 3;
        if (!DumpPreview(w, args[4]))
            return 6;
        std::cout << "saved chain " << chain->GetDisplayName().toStdString() << std::endl;
        return 0;
    }
    if (mode == QLatin1String("edit-hold") && args.size() == 3) {
        if (!Load(w, args[2]))
            return 2;
        CPostProcessing* chain = ChoosePreset(w);
        if (!chain || chain->m_veOperators.empty())
            return 5;
        QListWidgetItem* item = w.m_pPostProcessingDockWidget->m_pFilterStackList->item(0);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        QCoreApplication::processEvents();
        if (!w.setUndo())
            return 3;
        std::cout << "ready " << (chain->m_veOperators[0].bActive ? 1 : 0) << std::endl;
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    if (mode == QLatin1String("open-dump") && args.size() == 4) {
        QElapsedTimer opening;
        opening.start();
        if (!w.openProject(args[2])) {
            std::cout << "open-failed" << std::endl;
            return 4;
        }
        QCoreApplication::processEvents();
        if (!DumpPreview(w, args[3]))
            return 6;
        std::cout << "opened in " << opening.elapsed() << " ms" << std::endl;
        if (w.m_pStencilPainter)
            PrintCorrections(*w.m_pStencilPainter);
        std::cout << "opened chain "
                  << (w.m_pCurrentPostProcessing ? w.m_pCurrentPostProcessing->GetDisplayName().toStdString() : "-")
                  << std::endl;
        return 0;
    }
    if (mode == QLatin1String("stencil-save") && (args.size() == 5 || args.size() == 6)) {
        if (!Load(w, args[2]) || !ChoosePreset(w))
            return 2;
        if (args.size() == 6 && !DumpPreview(w, args[5]))
            return 6;
        if (!RunStencilPainter(w, nullptr))
            return 5;
        PrintCorrections(*w.m_pStencilPainter);
        if (!w.saveProjectAs())
            return 3;
        return DumpPreview(w, args[4]) ? 0 : 6;
    }
    if (mode == QLatin1String("stencil-screenshot") && args.size() == 4) {
        if (!Load(w, args[3]) || !ChoosePreset(w))
            return 2;
        bool saved = false;
        const bool placed = RunStencilPainter(w, [&](CStencilPainter* painter) {
            painter->ShowSourcesButton()->click();
            painter->Canvas()->Select(1);
            painter->Update();
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            saved = painter->grab().save(args[2], "PNG");
        });
        PrintCorrections(*w.m_pStencilPainter);
        std::cout << (saved ? "saved" : "not saved") << std::endl;
        return placed && saved ? 0 : 2;
    }
    if (mode == QLatin1String("geometry-screenshot") && args.size() == 4) {
        if (!Load(w, args[3]) || !ChoosePreset(w))
            return 2;
        HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
        const COperatorCatalogue& catalogue = dock->Catalogue();
        // The edge amplifier has a geometry mask; its page shows once its row
        // is current.
        const SParameterSet* set = nullptr;
        for (int i = 0; i < catalogue.Count() && !set; ++i) {
            QListWidgetItem* item = dock->m_vlOperatorItems[size_t(i)];
            if (catalogue.Entry(i).record.name != QStringLiteral("Kantenverstärker") || !dock->addNewOperator(item))
                continue;
            dock->m_pFilterStackList->setCurrentRow(dock->m_pFilterStackList->count() - 1);
            QCoreApplication::processEvents();
            const int k = dock->FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
            if (k >= 0)
                set = &dock->m_vlParameterSets[size_t(k)];
        }
        if (!set || set->vlGeometryPickers.isEmpty())
            return 5;
        // kind, radius x, radius y, sharpness, exponent, intensity, centre x, y
        const float shapes[3][8] = {{1, 0.18f, 0.30f, 0.9f, 0.8f, 1.0f, 0.25f, 0.50f},
                                    {1, 0.14f, 0.14f, 0.9f, 0.2f, 1.0f, 0.58f, 0.32f},
                                    {1, 0.16f, 0.10f, 0.9f, 0.5f, 1.0f, 0.76f, 0.72f}};
        HDRPositionPicker* picker = set->vlGeometryPickers[0];
        for (unsigned n = 0; n < 3; ++n) {
            const float* g = shapes[n];
            picker->SetGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], n);
        }
        picker->ForceValueUpdate();
        CGeometryPainter* painter = w.m_pGeometryPainter;
        bool saved = false;
        WhenShown(painter, [&] {
            // The mask of all shapes, the second one selected with its handles.
            painter->BottomControls()->DisplayButton(2)->click();
            painter->Canvas()->SelectGeometry(1);
            painter->Update();
            for (int i = 0; i < 40; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            saved = painter->grab().save(args[2], "PNG");
            painter->OnFinish();
        });
        set->vlGeometryEditButtons[0]->click();
        std::cout << (saved ? "saved" : "not saved") << std::endl;
        return saved ? 0 : 2;
    }
    if (mode == QLatin1String("undo-loop") && args.size() == 3) {
        if (!Load(w, args[2]))
            return 2;
        std::cout << "folder " << w.UndoFolder().toStdString() << std::endl;
        for (int state = 1;; state = 1 - state) {
            SetState(w, state);
            if (!w.SaveUndo()) {
                std::cout << "undo-failed" << std::endl;
                return 3;
            }
            std::cout << "point " << w.m_iUndoLevel << " " << state << std::endl;
        }
    }
    if (mode == QLatin1String("undo-hold") && args.size() == 4) {
        if (!Load(w, args[2]))
            return 2;
        for (int i = 0; i < args[3].toInt(); ++i) {
            SetState(w, i % 2);
            if (!w.SaveUndo())
                return 3;
        }
        std::cout << "folder " << w.UndoFolder().toStdString() << "\nready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        w.close();
        std::cout << "closed" << std::endl;
        return 0;
    }
    if (mode == QLatin1String("recover-hold") && (args.size() == 3 || args.size() == 4)) {
        const CExposure* e = FirstPicture(w);
        if (!e) {
            std::cout << "recovered none" << std::endl;
            return 2;
        }
        std::cout << "recovered " << e->m_fGlobalWeight << std::endl;
        SetState(w, args[2].toInt());
        if (args.value(3) == QLatin1String("point") && !w.SaveUndo())
            return 3;
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    if (mode == QLatin1String("crop-save") && (args.size() == 4 || args.size() == 5)) {
        if (!Load(w, args[2]))
            return 2;
        return CropSave(w, args[3], args.value(4));
    }
    if (mode == QLatin1String("undo-bench") && args.size() == 4) {
        if (!Load(w, args[2]))
            return 2;
        HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
        const COperatorCatalogue& catalogue = dock->Catalogue();
        int added = 0;
        for (const char* kernel : {"MP_calcPixelSoftContrast", "MP_calcPixelNeonLight", "MP_calcPixelAddGrain"})
            for (int i = 0; i < catalogue.Count(); ++i)
                if (catalogue.Entry(i).record.Kernel == QLatin1String(kernel) && dock->addNewOperator(dock->m_vlOperatorItems[size_t(i)]))
                    ++added;
        QCoreApplication::processEvents();
        std::cout << "picture " << FirstPicture(w)->m_iWidth << "x" << FirstPicture(w)->m_iHeight << ", operators added "
                  << added << std::endl;
        const auto timed = [](const char* what, auto&& work) {
            const double start = MP_UI_GetActualTime();
            const bool ok = work();
            std::cout << what << " " << MP_UI_CalcTimeDifference(start) << " ms" << (ok ? "" : " FAILED") << std::endl;
        };
        for (int i = 0; i < 3; ++i)
            timed("SaveUndo", [&] { return w.SaveUndo(); });
        for (int i = 0; i < 3; ++i)
            timed("RestoreTimeline", [&] { return w.RestoreTimeline(i); });
        while (w.m_iUndoLevel < 9)
            w.SaveUndo();
        w.Project().m_strProjectFile = args[3];
        timed("project save with ten points", [&] { return w.saveProject(); });
        return 0;
    }
    if (mode == QLatin1String("raw-adjust") && args.size() == 6) {
        if (!Load(w, args[2]) || !DumpPreview(w, args[4]) || !w.m_pRawModule)
            return 2;
        auto report = [&w] {
            const CExposure* e = FirstPicture(w);
            const std::size_t n = static_cast<std::size_t>(e->m_iWidth) * static_cast<std::size_t>(e->m_iHeight) * 3u;
            double sum = 0.0;
            for (std::size_t i = 0; i < n; ++i)
                sum += e->m_pBuffer[i];
            std::cout << "picture " << PictureHash(e) << " " << sum / static_cast<double>(n) << std::endl;
        };
        report();
        // The user answers no question: changed values go into the profile.
        struct CNoQuestions : GUI::IOptionsServices
        {
            bool IsSecurityQueryChecked() const override { return false; }
        } noQuestions;
        GUI::IOptionsServices* before = GUI::OptionsServices();
        GUI::SetOptionsServices(&noQuestions);
        CRawModule* dialog = w.m_pRawModule;
        const float ev = args[3].toFloat();
        QTimer::singleShot(0, dialog, [dialog, ev] {
            RawAdjust::waitUntilIdle(*dialog);
            dialog->m_Data.SetValue(SRawModuleData::eEXPOSE_EV, ev);
            // A changed value to the new preview on screen.
            QElapsedTimer preview;
            preview.start();
            dialog->Update(7);
            while (CRawModuleLabel::IsAnyCalculationRunning())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::cout << "preview " << preview.elapsed() << " ms" << std::endl;
            // The apply button is off at the defaults; the command is not.
            dialog->OnFinish();
        });
        w.rawModuleAct->trigger();
        GUI::SetOptionsServices(before);
        report();
        if (!DumpPreview(w, args[5]))
            return 2;
        for (const QString& f : QDir(CRawModuleProfile::sDirName()).entryList(QDir::Files, QDir::Name))
            std::cout << "profile " << f.toStdString() << std::endl;
        return 0;
    }
    if (mode == QLatin1String("raw-screenshot") && args.size() >= 4) {
        w.loadExposureLatitude(args.mid(3));
        if (!FirstPicture(w) || !w.m_pRawModule)
            return 2;
        std::cout << "pictures " << w.m_pExposureSeries->m_vecExposures.size() << std::endl;
        struct CNoQuestions : GUI::IOptionsServices
        {
            bool IsSecurityQueryChecked() const override { return false; }
        } noQuestions;
        GUI::SetOptionsServices(&noQuestions);
        CRawModule* dialog = w.m_pRawModule;
        const QString png = args[2];
        bool saved = false;
        QTimer::singleShot(0, dialog, [dialog, png, &saved] {
            const auto idle = [dialog] { RawAdjust::waitUntilIdle(*dialog); };
            idle();
            using V = SRawModuleData;
            const std::pair<V::EValueFloat, float> typical[] = {
                {V::eDENOISE_NOISE, 0.3f}, {V::eDETAIL_CLARITY, 0.4f}, {V::eCOLOR_DYNAMIC, 0.7f},
                {V::eDISTORTION_VIGNETTE, 0.4f}, {V::eDISTORTION_ROTATE, 0.52f}, {V::eDENOISE_SHARPEN, 0.3f}};
            for (const auto& [value, position] : typical)
                dialog->m_Data.SetValue(value, position);
            dialog->m_pControls->SetOpenModifiedGroups(true);
            dialog->Update(7);
            for (int i = 0; i < 200; ++i) {
                idle();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            saved = dialog->grab().save(png, "PNG");
            dialog->OnClose();
        });
        w.rawModuleAct->trigger();
        GUI::SetOptionsServices(nullptr);
        std::cout << (saved ? "saved" : "not saved") << std::endl;
        return saved ? 0 : 2;
    }
    if (mode == QLatin1String("benchmark") && args.size() == 3) {
        // The benchmark from its menu command, closed by its exit button.
        auto* bench = w.findChild<HDRBenchmarkWindow*>(QStringLiteral("benchmark_window"));
        if (!bench)
            return 2;
        QTimer::singleShot(args[2].toInt(), bench, [bench] { bench->ExitButton()->click(); });
        w.benchmarkAct->trigger();
        std::cout << "benchmark closed " << (bench->IsFinished() ? "finished" : "cancelled") << std::endl;
        return 0;
    }
    std::cerr << "usage: see the head of project_driver.cpp" << std::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    auto app = std::make_unique<HDRApplication>(argc, argv, QStringLiteral("COLOR_LUMETRA_6_3_V935OZE1"));
    const QStringList args = app->arguments();
    COptions::getInstance().init();
    MP_UI_Init(QFile::encodeName(Platform::resourceFolder(QStringLiteral("textures"))).constData(),
               QThread::idealThreadCount());
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);

    // The user's answers: the file dialog names the project of the command
    // line; messages and errors go to standard error.
    const QString project = args.size() >= 4 ? args[3] : QString();
    HDRMainWindow::s_ProjectFileDialog = [project](const QString&, const QString&, bool) { return project; };
    HDRMainWindow::s_ProjectSaveQuestion = [](bool) { return 0; };
    HDRMainWindow::s_ProjectMessage = [](const QString& title, const QString& text) {
        std::cerr << "message: " << title.toStdString() << ": " << text.toStdString() << std::endl;
    };
    HDRMainWindow::s_LoadErrorReport = HDRMainWindow::s_ProjectMessage;
    HDRMainWindow::s_UndoMessage = HDRMainWindow::s_ProjectMessage;
    // What earlier runs left is not offered again: the runs the tests kill
    // (the next start removes their folders) and the recovery project a
    // terminated program wrote.
    HDRMainWindow::s_EndedRunQuestion = [] { return false; };
    // Except for the start that stands for the one after a crash.
    if (args.value(1) == QLatin1String("recover-hold"))
        HDRMainWindow::s_EndedRunQuestion = [] { return true; };
    HDRMainWindow::s_RecoveryQuestion = [] { return false; };

    int result = 0;
    {
        HDRMainWindow window(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        window.show();
        QCoreApplication::processEvents();
        result = Run(window, args);
    }
    MP_UI_Release();
    COptions::destroy();
    return result;
}
