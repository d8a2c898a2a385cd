// The editing docks in the real main window: a photo is opened, operators are
// added and edited in the post-processing dock and a preset is applied from
// the presets dock; every step must change what the central preview shows.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "modelsettings.h"
#include "hdralgorithmbrowser.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpreviewlabel.h"
#include "PPCatalogueLists.h"
#include "PPChainList.h"
#include "PPOptimiserPanel.h"
#include "PPPOIPanel.h"
#include "PPSCAPanel.h"
#include "PPGrainPanel.h"
#include "PPFilmTypePanel.h"
#include "GUI_ComboBox.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"

#include "GUI_AppServices.h"
#include "MP_calc.h"
#include "MP_settings.h"

#include "app_test_support.h"
#include "catalogue_test_support.h"
#include "ini_claim.h"
#include "input_test_support.h"
#include "modal_script_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QScrollArea>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A phone photo from the forensics samples when installed, else the photo
// that ImageMagick carries, enlarged.
const char* const kPhoneJpeg = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class EditingDocksTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // The engine's start as the program makes it, before its window.
        MP_UI_Init("", QThread::idealThreadCount());
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        GUI::SetOptionsServices(&m_NoQuestions);
    }
    void TearDown() override
    {
        GUI::SetOptionsServices(nullptr);
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    QString photo()
    {
        if (QFile::exists(QString::fromLatin1(kPhoneJpeg)))
            return QString::fromLatin1(kPhoneJpeg);
        const QString path = QDir::home().filePath("rose.jpg");
        const int rc = QProcess::execute("convert", {"rose:", "-resize", "900x600", "-quality", "92", path});
        return rc == 0 ? path : QString();
    }
    QImage shown() const { return window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage(); }
    QListWidgetItem* catalogueItem(const QString& kernel) const
    {
        HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
        const COperatorCatalogue& c = dock->Catalogue();
        for (int i = 0; i < c.Count(); ++i)
            if (c.Entry(i).record.Kernel == kernel)
                return dock->m_vlOperatorItems[static_cast<size_t>(i)];
        ADD_FAILURE() << "no operator " << kernel.toStdString();
        return nullptr;
    }
    // The photo opened in the shown window, the dock on its expert page.
    void openPhotoOnTheExpertPage()
    {
        const QString path = photo();
        ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
        window->show();
        window->loadImage(path);
        ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        window->m_pPostProcessingDockWidget->m_pExpertButton->click();
    }
    // "Tone curve" added from the catalogue; its curve picker.
    void addToneCurve(HDRPositionPicker** picker)
    {
        const QString kernel = QStringLiteral("MP_calcPixelGradationLagrange");
        ASSERT_NO_FATAL_FAILURE(AppTest::addByDoubleClick(window->m_pPostProcessingDockWidget, kernel));
        ASSERT_FALSE(setOf(kernel).vlSplinePickers.isEmpty());
        *picker = setOf(kernel).vlSplinePickers[0];
    }
    const SParameterSet& setOf(const QString& kernel) const
    {
        HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
        const int i = dock->FindOperatorListItemIdx(catalogueItem(kernel)->data(Qt::UserRole).toUInt());
        return dock->m_vlParameterSets[static_cast<size_t>(i)];
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
    NoQuestions m_NoQuestions;
};

} // namespace

TEST_F(EditingDocksTest, OperatorsASliderAndAPresetEachChangeThePreview)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    HDRPresetsDockWidget* presets = w.m_pPresetsDockWidget;
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    ASSERT_GT(presets->PresetCount(), 1);
    w.show();

    // Opening applies the first preset, and shows that it does: it is the
    // current chain of the main window and of the post-processing dock,
    // whose list shows its operators, and its tile is marked and framed.
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRPresetGroupBox* first = presets->GetPresetGroupBox(0);
    ASSERT_EQ(w.m_pCurrentPostProcessing, first->m_pPostProcessing);
    EXPECT_EQ(pp->CurrentPostProcessing(), first->m_pPostProcessing);
    EXPECT_EQ(pp->m_pFilterStackList->count(), static_cast<int>(first->m_pPostProcessing->m_veOperators.size()));
    EXPECT_GT(pp->m_pFilterStackList->count(), 0);
    EXPECT_TRUE(first->m_bCalculated);
    EXPECT_TRUE(first->IsLabelHighlighted());
    EXPECT_TRUE(first->m_bPreviewCalculated);
    EXPECT_FALSE(first->m_pLabel->pixmap().isNull());
    EXPECT_TRUE(presets->HasPreviewSource());
    QImage before = shown();
    ASSERT_FALSE(before.isNull());

    // Three operators added in the dock: each one recomputes the preview.
    const size_t startOps = first->m_pPostProcessing->m_veOperators.size();
    for (const char* kernel : {"MP_calcPixelSoftContrast", "MP_calcPixelNeonLight", "MP_calcPixelAddGrain"}) {
        ASSERT_NE(pp->addNewOperator(catalogueItem(QString::fromLatin1(kernel))), nullptr) << kernel;
        const QImage now = shown();
        EXPECT_NE(now, before) << "adding " << kernel << " left the preview unchanged";
        before = now;
    }
    EXPECT_EQ(first->m_pPostProcessing->m_veOperators.size(), startOps + 3);
    EXPECT_EQ(pp->m_pFilterStackList->count(), static_cast<int>(startOps + 3));

    // A slider of the first added operator: the chain's value and the preview follow.
    pp->selectOperator(static_cast<int>(startOps));
    const SParameterSet& set = setOf(QStringLiteral("MP_calcPixelSoftContrast"));
    ASSERT_FALSE(set.vlSliders.empty());
    const float old = set.vlSliders[0]->GetValueF();
    set.vlSliders[0]->SetValueF(old > 0.5f ? 0.1f : 0.9f);
    set.vlSliders[0]->EmitValueUpdated();
    EXPECT_NEAR(first->m_pPostProcessing->m_veOperators[startOps].vParameters[0].pfValues[0],
                set.vlSliders[0]->GetValueF(), 0.01f);
    QImage now = shown();
    EXPECT_NE(now, before) << "the slider left the preview unchanged";
    before = now;

    // The selected tile's picture followed the edits.
    EXPECT_FALSE(first->m_pLabel->pixmap().isNull());

    // A preset from the presets dock: a click on another tile's picture.
    HDRPresetGroupBox* other = presets->GetPresetGroupBox(1);
    QMetaObject::invokeMethod(other, "labelClicked");
    EXPECT_EQ(w.m_pCurrentPostProcessing, other->m_pPostProcessing);
    EXPECT_EQ(pp->CurrentPostProcessing(), other->m_pPostProcessing);
    EXPECT_EQ(pp->m_pFilterStackList->count(), static_cast<int>(other->m_pPostProcessing->m_veOperators.size()));
    EXPECT_TRUE(other->m_bCalculated);
    EXPECT_FALSE(first->m_bCalculated);
    EXPECT_EQ(presets->GetSelectedPresetGroupBox(), other);
    now = shown();
    EXPECT_NE(now, before) << "applying a preset left the preview unchanged";

    // The timer fills the remaining tiles with pictures while the dock shows.
    presets->raise();
    presets->show();
    QElapsedTimer clock;
    clock.start();
    auto allDone = [&] {
        for (int i = 0; i < presets->PresetCount(); ++i)
            if (!presets->GetPresetGroupBox(static_cast<unsigned>(i))->m_bPreviewCalculated)
                return false;
        return true;
    };
    while (!allDone() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(allDone());
    for (int i = 0; i < presets->PresetCount(); ++i)
        EXPECT_FALSE(presets->GetPresetGroupBox(static_cast<unsigned>(i))->m_pLabel->pixmap().isNull()) << i;

    // With the environment variable set (scripts/screenshot-editing-docks.sh)
    // the window in this state is kept as a picture.
    const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        pp->raise();
        pp->m_pExpertButton->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(screenshot));
    }
}

// A click on a row of the chain list draws the central preview again at
// once, before the program returns to its event loop: the new page changes
// the dock and the radius overlay beside the picture.
TEST_F(EditingDocksTest, AClickOnAChainRowRepaintsThePreviewAtOnce)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    w.loadImage(path);
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    pp->raise();
    pp->m_pExpertButton->click();
    for (const char* kernel : {"MP_calcPixelSoftContrast", "MP_calcPixelAddGrain"})
        ASSERT_NE(pp->addNewOperator(catalogueItem(QString::fromLatin1(kernel))), nullptr);
    QListWidget* list = pp->m_pFilterStackList;
    ASSERT_GE(list->count(), 2);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    list->scrollToTop();
    // The dock scrolled to its chain list, as a user scrolls there.
    for (QWidget* p = list->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(list);
    QCoreApplication::processEvents();

    struct PaintCount : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } count;
    QCoreApplication::processEvents();
    w.m_pImagePreview->installEventFilter(&count);
    Input::click(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_GT(count.paints, 0) << "the preview waited for the event loop";
    w.m_pImagePreview->removeEventFilter(&count);
}

TEST_F(EditingDocksTest, AClickOnTheCurrentPresetRecomputesOnlyWithRealTimeModeOff)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(path);
    HDRPresetGroupBox* first = w.m_pPresetsDockWidget->GetPresetGroupBox(0);
    ASSERT_EQ(w.m_pCurrentPostProcessing, first->m_pPostProcessing);

    // Count the runs through the kernel runner the chain uses.
    int runs = 0;
    CPostProcessing::SetKernelRunner([&runs](const char* name, unsigned width, unsigned height, float* src,
                                             float* dst, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                                             int category, float start, float range, bool writeInput,
                                             bool readOutput) {
        ++runs;
        return CPostProcessing::DefaultKernelRunner(name, width, height, src, dst, srcBpp, dstBpp, params, category,
                                                    start, range, writeInput, readOutput);
    });
    ASSERT_FALSE(first->m_pPostProcessing->m_veOperators.empty());
    QMetaObject::invokeMethod(first, "labelClicked");
    EXPECT_EQ(runs, 0) << "real-time mode: the current preset is not computed again";

    COptions::getInstance().m_bRealTimeMode = false;
    QMetaObject::invokeMethod(first, "labelClicked");
    EXPECT_GT(runs, 0) << "real-time mode off: a click always recomputes";
    EXPECT_FALSE(first->m_pPostProcessing->m_bForceRecalc);
    COptions::getInstance().m_bRealTimeMode = true;
    CPostProcessing::SetKernelRunner(nullptr);
}

// A chain that becomes current tells every position picker of the catalogue
// the picture's size: the x/y boxes reach the picture's pixels and the boxes
// take its aspect. The chain takes its luminance weights as the dock's smart
// colour space level says, never the ones the engine last held, and the
// level with edge protection computes.
TEST_F(EditingDocksTest, ALoadedChainFitsThePickersAndTakesTheLuminanceWeightsOfTheSCALevel)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_NE(g_pExposureSeries, nullptr);
    const int width = g_pExposureSeries->m_iWidth, height = g_pExposureSeries->m_iHeight;
    ASSERT_GT(width, 0);
    HDRPositionPicker* picker = setOf(QStringLiteral("MP_calcPixelVignette")).vlPositionPickers[0];
    EXPECT_EQ(picker->SpinBox(0)->maximum(), width);
    EXPECT_EQ(picker->SpinBox(1)->maximum(), height);
    const int box = HDRPositionPicker::iBOX_SIZE;
    EXPECT_EQ(picker->Box()->height(),
              std::clamp(static_cast<int>(static_cast<float>(box) * height / width), box * 3 / 4, box));

    struct SRun
    {
        float lumr, lumg, lumb;
        int result;
    };
    std::vector<SRun> runs;
    CPostProcessing::SetKernelRunner([&runs](const char* name, unsigned wd, unsigned ht, float* src, float* dst,
                                             unsigned sb, unsigned db, MP_Params* params, int category, float start,
                                             float range, bool wi, bool ro) {
        const int r = CPostProcessing::DefaultKernelRunner(name, wd, ht, src, dst, sb, db, params, category, start,
                                                           range, wi, ro);
        runs.push_back({params->lumr, params->lumg, params->lumb, r});
        return r;
    });
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    // Soft contrast builds the colour map with the level's edge protection.
    ASSERT_NE(pp->addNewOperator(catalogueItem(QStringLiteral("MP_calcPixelSoftContrast"))), nullptr);
    GUI::CComboBox* level = pp->SCAPanel()->m_pSCAComboBox;
    ASSERT_EQ(level->currentIndex(), 1);
    const SModelSettings& options = ModelSettings();
    const float sum = options.m_fLuminanceR + options.m_fLuminanceG + options.m_fLuminanceB;
    // Inactive, picture average, supersampling, supersampling with edge
    // protection: each choice recomputes.
    for (int choice : {0, 1, 2, 3}) {
        SCOPED_TRACE(choice);
        // Weights some earlier work left in the engine.
        MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
        runs.clear();
        level->setCurrentIndex(choice);
        ASSERT_FALSE(runs.empty()) << "choosing the level recomputed nothing";
        for (const SRun& r : runs) {
            EXPECT_EQ(r.result, 0);
            EXPECT_NEAR(r.lumr + r.lumg + r.lumb, 1.0f, 0.01f);
            EXPECT_LT(r.lumr, 0.9f) << "the weights the engine held were used";
            if (choice == 0) {
                EXPECT_NEAR(r.lumr, options.m_fLuminanceR / sum, 0.01f);
                EXPECT_NEAR(r.lumg, options.m_fLuminanceG / sum, 0.01f);
            }
        }
    }
    CPostProcessing::SetKernelRunner(nullptr);
}

// The chain reads the dock's values (here the global intensity) through the
// host the main window installs, not a record of its own.
TEST_F(EditingDocksTest, TheChainReadsTheDocksIntensity)
{
    HDRMainWindow& w = *window;
    IPostProcessingHost* host = CPostProcessing::Host();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->DockState().bDockExists);
    w.m_pPostProcessingDockWidget->m_pIntensitySlider->SetValueF(0.8f);
    EXPECT_NEAR(host->DockState().fGlobalIntensity, 0.8f, 0.01f);
    const QString name = w.m_pPostProcessingDockWidget->Catalogue().Entry(0).record.Kernel;
    EXPECT_EQ(host->FindCatalogueKernel(name.toLower()), name);
    window.reset();
    EXPECT_EQ(CPostProcessing::Host(), nullptr) << "no host left behind by a closed window";
}

// Working in the catalogue lists or the chain area marks the post-processing dock as the one in use.
TEST_F(EditingDocksTest, TheChainAreaHighlightsThePostProcessingDock)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    EXPECT_TRUE(w.m_pPresetsDockWidget->windowTitle().startsWith(">> "));
    EXPECT_FALSE(pp->windowTitle().startsWith(">> "));
    // A click into the catalogue list (which recomputes nothing).
    QListWidget* catalogue = pp->m_pPostProcessListWidget;
    ASSERT_GT(catalogue->count(), 0);
    emit catalogue->itemClicked(catalogue->item(0));
    EXPECT_TRUE(pp->windowTitle().startsWith(">> ")) << pp->windowTitle().toStdString();
    EXPECT_FALSE(w.m_pPresetsDockWidget->windowTitle().startsWith(">> "));
}

// The editing-mode row (16 pixels between its buttons) stands in the dock
// base's title layout (six pixels between its rows), whose plain widget is
// the dock's title bar, apart from the scrolled panels; it switches the mode.
TEST_F(EditingDocksTest, TheModeRowStandsInTheDockBasesTitleLayoutAsItsTitleBar)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    using AppTest::waitUntil;
    ASSERT_TRUE(waitUntil([&] { return pp->isVisible() && pp->m_pFinalizeButton->isVisible(); }));

    QHBoxLayout* row = nullptr;
    for (QHBoxLayout* layout : pp->findChildren<QHBoxLayout*>())
        if (layout->indexOf(pp->m_pFinalizeButton) >= 0 && layout->indexOf(pp->m_pExpertButton) >= 0)
            row = layout;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->spacing(), 16);
    auto* column = qobject_cast<QVBoxLayout*>(row->parent());
    ASSERT_NE(column, nullptr) << "the row stands in no column";
    EXPECT_EQ(column->spacing(), 6);
    // The column is the title bar's own layout, and the scrolled panels are
    // the dock's widget.
    ASSERT_NE(pp->titleBarWidget(), nullptr);
    EXPECT_EQ(pp->titleBarWidget()->layout(), column);
    auto* area = qobject_cast<QScrollArea*>(pp->widget());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isAncestorOf(pp->m_pFinalizeButton)) << "the row scrolls with the panels";

    Input::click(pp->m_pExpertButton);
    EXPECT_TRUE(pp->m_pExpertButton->isChecked());
    EXPECT_FALSE(pp->m_pFinalizeButton->isChecked());
    Input::click(pp->m_pFinalizeButton);
    EXPECT_TRUE(pp->m_pFinalizeButton->isChecked());
    EXPECT_FALSE(pp->m_pExpertButton->isChecked());
}

// The optimiser panel of the dock works on the real picture: switching a
// correction on reaches the chain through the dock and changes the preview.
TEST_F(EditingDocksTest, AnOptimiserCorrectionChangesThePreview)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    PPOptimiserPanel* panel = w.m_pPostProcessingDockWidget->OptimiserPanel();
    ASSERT_NE(panel, nullptr);
    const QImage before = shown();
    ASSERT_FALSE(before.isNull());
    QPushButton* contrast = panel->m_aOptimizer[eOptimizerContrast].pButton;
    ASSERT_FALSE(contrast->isChecked());
    contrast->click();
    EXPECT_TRUE(CPostProcessing::Host()->DockState().optimizer.abActive[eOptimizerContrast]);
    EXPECT_NE(shown(), before) << "the contrast correction left the preview unchanged";

    // Saving the result teaches the optimiser: the trend store gets a record.
    const QString store = QDir::home().filePath("Zarod Lumetra 6 Pro/optimizer.ini");
    EXPECT_FALSE(QFile::exists(store));
    EXPECT_EQ(w.saveResultImage(QDir::home().filePath("result.png")), 0);
    EXPECT_TRUE(QFile::exists(store));
}

// Saving leaves an active point of interest out of the written result when
// its remove-on-save button is on, and switches it on again afterwards.
TEST_F(EditingDocksTest, ASavedResultLeavesThePointOfInterestOut)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    PPPOIPanel& poi = *w.m_pPostProcessingDockWidget->POIPanel();
    poi.m_pPOIButton->click();
    std::vector<int> actives;
    CPostProcessing::SetKernelRunner([&actives](const char* name, unsigned width, unsigned height, float* src,
                                                float* dst, unsigned sb, unsigned db, MP_Params* params, int category,
                                                float start, float range, bool wi, bool ro) {
        int active = 0;
        float x, y, s;
        MP_UI_GetPOIData(&active, &x, &y, &s);
        actives.push_back(active);
        return CPostProcessing::DefaultKernelRunner(name, width, height, src, dst, sb, db, params, category, start,
                                                    range, wi, ro);
    });
    for (const bool remove : {true, false}) {
        SCOPED_TRACE(remove);
        poi.m_pPOIOnSaveRemoveButton->setChecked(remove);
        actives.clear();
        EXPECT_EQ(w.saveResultImage(QDir::home().filePath("result.png"), false), 0);
        ASSERT_FALSE(actives.empty()) << "saving computed nothing";
        EXPECT_EQ(std::count(actives.begin(), actives.end(), 0) > 0, remove);
        EXPECT_EQ(actives.back(), 1) << "the point is on again after the save";
        EXPECT_TRUE(poi.m_pPOIButton->isChecked());
    }
    CPostProcessing::SetKernelRunner(nullptr);
}

// The finishing panels on a photo: a film type, natural grain and a point of
// interest each change the preview. With LUMETRA_SCREENSHOT set
// (scripts/screenshot-finish-panels.sh) the window is kept as a picture.
TEST_F(EditingDocksTest, FilmTypeGrainAndPointOfInterestOnAPhoto)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    ASSERT_TRUE(pp->m_pFinalizeButton->isChecked());
    QImage before = shown();
    ASSERT_FALSE(before.isNull());

    pp->FilmTypePanel()->m_pFilmTypComboBox->setCurrentIndex(4);
    EXPECT_NE(shown(), before) << "the film type left the preview unchanged";
    before = shown();
    PPGrainPanel& grain = *pp->GrainPanel();
    grain.m_pGrainAnalogButton->click();
    grain.m_pGrainAnalogISOSlider->SetValueF(0.25f);
    grain.m_pGrainAnalogISOSlider->EmitValueUpdated();
    EXPECT_NE(shown(), before) << "the grain left the preview unchanged";
    PPPOIPanel& poi = *pp->POIPanel();
    poi.m_pPOIButton->click();
    poi.m_pPOIPositionPicker->SetPos(0.35f, 0.4f, 0);
    emit poi.m_pPOIPositionPicker->valueUpdated();
    EXPECT_EQ(CPostProcessing::Host()->DockState().bAnalogGrain, true);

    const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        pp->raise();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(screenshot));
    }

    // A real-time playback on the photo with the real clock: it computes
    // frames as time allows and ends at the starting value.
    pp->m_pExpertButton->click();
    QListWidgetItem* row = pp->addNewOperator(catalogueItem(QStringLiteral("MP_calcPixelRotate")));
    ASSERT_NE(row, nullptr);
    const int entry = pp->FindOperatorListItemIdx(row->data(Qt::UserRole).toUInt());
    const SParameterSet& set = pp->m_vlParameterSets[static_cast<size_t>(entry)];
    ASSERT_GE(set.vlSliderButtons.size(), 2);
    const float start = set.vlSliders[1]->GetValueF();
    set.vlSliderButtons[1]->click();
    std::printf("playback frames: %d of 1500 steps\n", pp->m_iLastPlaybackFrames);
    EXPECT_GE(pp->m_iLastPlaybackFrames, 1);
    EXPECT_LE(pp->m_iLastPlaybackFrames, 1500);
    EXPECT_FLOAT_EQ(set.vlSliders[1]->GetValueF(), start);
}

// The main window's own variant browser behind the film-type and blend-mode
// browse buttons: enabled with the window, one picture per film type at the
// preview's size, the type picked in the browser applied to the photo.
TEST_F(EditingDocksTest, FilmTypeBrowserComparesEveryTypeOnThePhoto)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(path);
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    PPFilmTypePanel& film = *pp->FilmTypePanel();
    ASSERT_TRUE(film.m_pFilmTypBrowserButton->isEnabled());
    ASSERT_FALSE(pp->m_vlLayerModeBrowserButtons.empty());
    EXPECT_TRUE(pp->m_vlLayerModeBrowserButtons.front()->isEnabled());
    const QImage before = shown();

    HDRAlgorithmBrowser* browser = w.m_pAlgorithmBrowser;
    ASSERT_NE(browser, nullptr);
    int amount = 0, withPicture = 0, width = 0, resultWidth = 0;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!browser->isVisible() || amount > 0)
            return;
        amount = browser->m_iImageAmount;
        for (int i = 0; i < amount; ++i)
            withPicture += browser->m_pImageBuffers[i] ? 1 : 0;
        width = browser->m_iImageWidth[0];
        int h = 0;
        w.GetActualResultBuffer(&resultWidth, &h);
        browser->m_iHoverIndex = 4;
        browser->shortcutSelect();
    });
    closer.start();
    film.m_pFilmTypBrowserButton->click();
    closer.stop();
    EXPECT_EQ(amount, pp->FilmTypes().RowCount());
    EXPECT_EQ(withPicture, amount);
    EXPECT_GT(width, 0);
    EXPECT_EQ(width, resultWidth);
    EXPECT_EQ(film.SelectedRow(), 4);
    EXPECT_EQ(w.m_pCurrentPostProcessing->m_iFilmTyp, 4);
    EXPECT_NE(shown(), before) << "the picked film type left the preview unchanged";
}

// The colour-temperature operator on a photo: its slider reads "kalt" on
// the left and "warm" on the right, shows 1000 K and 14500 K at its ends,
// and the picture turns blue at the cold end and red at the warm one.
TEST_F(EditingDocksTest, TheColourTemperatureGoesFromColdToWarmAsItsSliderSays)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    // The operator's page shows in the expert mode, where the user reads
    // the slider.
    Input::click(pp->m_pExpertButton);
    ASSERT_NE(pp->addNewOperator(catalogueItem(QStringLiteral("MP_calcPixelColorTemperature"))), nullptr);
    pp->selectOperator(pp->m_pFilterStackList->count() - 1);
    HDRSlider* slider = setOf(QStringLiteral("MP_calcPixelColorTemperature")).vlSliders[0];
    ASSERT_TRUE(AppTest::waitUntil([&] { return slider->isVisible(); }));
    QApplication::processEvents();
    QLabel* cold = nullptr;
    QLabel* warm = nullptr;
    for (QLabel* label : slider->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("kalt"))
            cold = label;
        if (label->text() == QStringLiteral("warm"))
            warm = label;
    }
    ASSERT_TRUE(cold && warm);
    EXPECT_LT(cold->mapTo(slider, QPoint()).x(), warm->mapTo(slider, QPoint()).x());
    // Blue over red of the result, in the mean.
    const auto blueOverRed = [] {
        const QSize size = CPostProcessing::GetBufferSize();
        const unsigned short* b = CPostProcessing::GetBuffer();
        double red = 0, blue = 0;
        for (qint64 i = 0; i < qint64(size.width()) * size.height(); ++i) {
            red += b[i * 3];
            blue += b[i * 3 + 2];
        }
        return blue / red;
    };
    const double neutral = blueOverRed();
    slider->Slider()->setFocus();
    AppTest::keyClick(slider->Slider(), Qt::Key_Home);
    EXPECT_EQ(slider->SpinBox()->value(), 1000);
    EXPECT_GT(blueOverRed(), neutral * 1.2) << "kalt: bluer";
    // The slider takes one key per 100 ms; a user's second press comes later.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    AppTest::keyClick(slider->Slider(), Qt::Key_End);
    EXPECT_EQ(slider->SpinBox()->value(), 14500);
    EXPECT_LT(blueOverRed(), neutral / 1.2) << "warm: redder";
}

// In English an operator's page is wider than the dock (its blend-mode row,
// its tool buttons, the end labels of its sliders): the user widens the dock
// by its edge until the page fits, and the next start keeps the width.
TEST_F(EditingDocksTest, TheUserWidensTheDockUntilItsPageFitsAndTheWidthStays)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_en_GB.qm")));
    QCoreApplication::installTranslator(&english);
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    HDRMainWindow& w = *window;
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    pp->m_pExpertButton->click();
    ASSERT_NE(pp->addNewOperator(catalogueItem(QStringLiteral("MP_calcPixelColorTemperature"))), nullptr);
    pp->selectOperator(pp->m_pFilterStackList->count() - 1);
    QApplication::processEvents();
    auto* area = pp->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const auto cut = [&] { return area->widget()->width() - area->viewport()->width(); };
    ASSERT_GT(cut(), 0) << "the page is wider than the dock";

    // The dock's edge toward the picture, dragged to the left, in a window
    // with room for it.
    w.resize(1400, w.height());
    QApplication::processEvents();
    const int start = pp->width();
    const QPoint edge(pp->geometry().left() - 2, pp->geometry().center().y());
    AppTest::dragInWindow(&w, edge, edge - QPoint(cut() + 40, 0));
    EXPECT_GT(pp->width(), start);
    EXPECT_LE(cut(), 0) << "the page fits";
    const int widened = pp->width();

    ASSERT_TRUE(w.close());
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    window->show();
    window->loadImage(path);
    QApplication::processEvents();
    EXPECT_EQ(window->m_pPostProcessingDockWidget->width(), widened);
    QCoreApplication::removeTranslator(&english);
}

namespace {

// The six points of a spline picker.
std::vector<float> curveOf(const HDRPositionPicker* picker)
{
    float values[HDRPositionPicker::iNUM_VALUES];
    picker->GetValues(values);
    return std::vector<float>(values, values + 12);
}

// The largest difference of one channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The save dialog's step: `name` typed over the proposed one (kept as it
// stands when empty) and Return pressed; the folder it shows is noted.
AppTest::ModalScript::Step saveAs(const QString& name, QString* folder)
{
    return [name, folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return false;
        *folder = dialog->directory().absolutePath();
        edit->setFocus();
        if (!name.isEmpty()) {
            edit->selectAll();
            AppTest::keyClicks(edit, name);
        }
        AppTest::keyClick(edit, Qt::Key_Return);
        return true;
    };
}

// The open dialog's step: the user goes to `folder`, clicks `name` in the
// list once the dialog has read the folder, and then the open button. The
// names listed are noted.
AppTest::ModalScript::Step openFrom(const QString& folder, const QString& name, QStringList* listed)
{
    auto started = std::make_shared<QElapsedTimer>();
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* view = dialog ? dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView")) : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
        if (!view || !buttons)
            return false;
        if (!started->isValid()) {
            started->start();
            dialog->setDirectory(folder);
            return false;
        }
        listed->clear();
        QModelIndex item;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            *listed << index.data().toString();
            if (index.data().toString() == name)
                item = index;
        }
        if (!item.isValid()) {
            // The folder is read in the background.
            if (started->elapsed() < 10000)
                return false;
            dialog->reject();
            return true;
        }
        view->scrollTo(item);
        AppTest::sendMouse(view->viewport(), QEvent::MouseButtonPress, view->visualRect(item).center(), Qt::LeftButton);
        AppTest::sendMouse(view->viewport(), QEvent::MouseButtonRelease, view->visualRect(item).center(), Qt::NoButton);
        buttons->button(QDialogButtonBox::Open)->click();
        return true;
    };
}

} // namespace

// A curve operator added from the catalogue starts on the preset its entry
// names, the tone curves on "linear": the list shows it, the chain operator
// holds it, a saved curve file holds it, and the picture stays as it was (a
// colour curve whose points all lay at 0 made it black).
TEST_F(EditingDocksTest, ANewCurveOperatorStartsOnItsCataloguePreset)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoOnTheExpertPage());
    HDRPostProcessingDockWidget* pp = window->m_pPostProcessingDockWidget;
    const float* linear = HDRPositionPicker::s_ppppfSplineDefaults[0][0];
    const struct
    {
        const char* kernel;
        int curves;
        int tolerance; // of the shown picture, in 8-bit levels
    } cases[] = {
        // The kernel is left out for points on the diagonal.
        {"MP_calcPixelGradationLagrange", 1, 0},
        {"MP_calcPixelLogGradationLagrange", 1, 0},
        // Run: the spline pins its ends just outside 0..1, which lifts the
        // darkest and lowers the brightest levels by a few.
        {"MP_calcPixelColorGradation", 3, 8},
        {"MP_calcPixelLogColorGradation", 3, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kernel);
        const QString kernel = QString::fromLatin1(c.kernel);
        const QImage before = shown();
        AppTest::addByDoubleClick(pp, kernel);
        QCoreApplication::processEvents();
        const SOperator& added = pp->CurrentPostProcessing()->m_veOperators.back();
        ASSERT_EQ(added.Kernel, kernel);
        int curves = 0;
        for (const SParameter& group : added.vParameters) {
            if (group.eType != eSPLINE)
                continue;
            ++curves;
            EXPECT_EQ(std::vector<float>(group.pfValues.begin(), group.pfValues.begin() + 12),
                      std::vector<float>(linear, linear + 12));
        }
        EXPECT_EQ(curves, c.curves);
        for (HDRPositionPicker* picker : setOf(kernel).vlSplinePickers) {
            EXPECT_EQ(picker->PresetList()->currentIndex(), 1);
            EXPECT_EQ(curveOf(picker), std::vector<float>(linear, linear + 12));
        }
        const QImage after = shown();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_LE(largestDifference(before, after), c.tolerance);
    }

    // The curve file of the last one, saved with its button, holds the line.
    QString folder;
    AppTest::ModalScript script;
    script.then(saveAs(QStringLiteral("fresh.ini"), &folder));
    setOf(QStringLiteral("MP_calcPixelLogColorGradation")).vlSplinePickers[0]->CurveButton(2)->click();
    ASSERT_TRUE(script.finished());
    const QString file = QDir(folder).filePath(QStringLiteral("fresh.ini"));
    QProcess python;
    python.start("python3", {"-c",
                             "import configparser,sys\n"
                             "c=configparser.ConfigParser()\nc.read(sys.argv[1])\n"
                             "g=c['General']\n"
                             "print(' '.join('%g %g'%(float(g['x%d'%k]),float(g['y%d'%k])) for k in range(1,7)))",
                             file});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(QString::fromLatin1(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("0 0 0.2 0.2 0.4 0.4 0.6 0.6 0.8 0.8 1 1"));
}

// The curve box draws the curve the kernel applies, and the picture follows
// it. A file whose values overflow the spline (the curve is no number
// anywhere) makes the picture black: the box draws that curve at black, as
// clipped, along its bottom. Six points on one spot of the diagonal are no
// identity: their flat curve at 0 makes the picture black too.
TEST_F(EditingDocksTest, TheCurveBoxDrawsTheCurveThePictureTakes)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoOnTheExpertPage());
    HDRPositionPicker* picker = nullptr;
    ASSERT_NO_FATAL_FAILURE(addToneCurve(&picker));
    const struct
    {
        const char* name;
        const char* text;
        bool boxDrawsClipped;
    } cases[] = {
        {"thrown.ini", "[General]\nx1=0\ny1=-3e38\nx2=0.5\ny2=1.5\nx3=0.45\ny3=-0.25\nx4=0.6\ny4=3e38\nx5=0.1\ny5=0.5\n"
                       "x6=1\ny6=1\n",
         true},
        {"zeros.ini", "[General]\nx1=0\ny1=0\nx2=0\ny2=0\nx3=0\ny3=0\nx4=0\ny4=0\nx5=0\ny5=0\nx6=0\ny6=0\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the line first, so that each file changes the picture.
        AppTest::chooseInCombo(picker->PresetList(), 1);
        {
            QFile f(QDir::home().filePath(QString::fromLatin1(c.name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        QStringList listed;
        AppTest::ModalScript script;
        script.then(openFrom(QDir::homePath(), QString::fromLatin1(c.name), &listed));
        picker->CurveButton(3)->click();
        ASSERT_TRUE(script.finished());
        ASSERT_TRUE(listed.contains(QString::fromLatin1(c.name))) << listed.join(" | ").toStdString();
        QCoreApplication::processEvents();
        const QImage picture = shown().convertToFormat(QImage::Format_RGB32);
        int lit = 0;
        for (int row = 0; row < picture.height(); ++row)
            for (int column = 0; column < picture.width(); ++column)
                lit += qGray(picture.pixel(column, row)) > 2;
        EXPECT_EQ(lit, 0) << "of " << picture.width() * picture.height() << " pixels";
        if (c.boxDrawsClipped) {
            const QImage box = picker->Box()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            int clipped = 0;
            for (int column = 0; column < box.width(); ++column)
                clipped += box.pixel(column, box.height() - 2) == qRgb(0x3E, 0x3E, 0xCB);
            EXPECT_GE(clipped, box.width() * 3 / 4) << "of " << box.width() << " columns";
        }
    }
}

// The curve save dialog proposes "My Curve". Taken as it stands or typed
// with another extension, the file gets ".ini", so that the load dialog,
// which lists curve files only, lists it. A name whose ".ini" file exists
// asks first: "no" brings the dialog back and keeps the file, "yes" writes.
TEST_F(EditingDocksTest, ASavedCurveFileEndsInIniAndTheLoadDialogListsIt)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoOnTheExpertPage());
    HDRPositionPicker* picker = nullptr;
    ASSERT_NO_FATAL_FAILURE(addToneCurve(&picker));
    QPushButton* save = picker->CurveButton(2);
    const auto read = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    QString folder;
    {
        AppTest::ModalScript script;
        script.then(saveAs(QString(), &folder));
        save->click();
        ASSERT_TRUE(script.finished());
    }
    const QString proposed = QDir(folder).filePath(QStringLiteral("My Curve.ini"));
    EXPECT_TRUE(QFile::exists(proposed));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("My Curve"))));
    // A new file is as readable as any the user makes, not private to the
    // temporary file it was written through.
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(proposed).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    }
    {
        QString again;
        AppTest::ModalScript script;
        script.then(saveAs(QStringLiteral("My.Curve"), &again));
        save->click();
        ASSERT_TRUE(script.finished());
    }
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("My.Curve.ini"))));
    const QByteArray line = read(proposed);
    ASSERT_FALSE(line.isEmpty());

    // Another curve over the existing file: "no" keeps it, "yes" writes.
    AppTest::chooseInCombo(picker->PresetList(), 11); // inverted
    const std::vector<float> inverted = curveOf(picker);
    {
        QString again;
        AppTest::ModalScript script;
        script.then(saveAs(QString(), &again))
            .messageBox(QStringLiteral("Nein"))
            .then([](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!edit)
                    return false;
                EXPECT_EQ(edit->text(), QStringLiteral("My Curve.ini")) << "the dialog comes back on the file";
                edit->setFocus();
                AppTest::keyClick(edit, Qt::Key_Escape);
                return true;
            });
        save->click();
        ASSERT_TRUE(script.finished());
        ASSERT_EQ(script.m_messages.size(), 1);
        EXPECT_TRUE(script.m_messages[0].contains(QStringLiteral("My Curve.ini")))
            << script.m_messages[0].toStdString();
    }
    EXPECT_EQ(read(proposed), line);
    {
        QString again;
        AppTest::ModalScript script;
        script.then(saveAs(QString(), &again)).messageBox(QStringLiteral("Ja"));
        save->click();
        ASSERT_TRUE(script.finished());
    }
    EXPECT_NE(read(proposed), line);

    // The load dialog lists both files; the proposed one loads the curve.
    AppTest::chooseInCombo(picker->PresetList(), 1);
    QStringList listed;
    AppTest::ModalScript script;
    script.then(openFrom(folder, QStringLiteral("My Curve.ini"), &listed));
    picker->CurveButton(3)->click();
    ASSERT_TRUE(script.finished());
    EXPECT_TRUE(listed.contains(QStringLiteral("My Curve.ini"))) << listed.join(" | ").toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("My.Curve.ini"))) << listed.join(" | ").toStdString();
    EXPECT_EQ(curveOf(picker), inverted);
}

// A curve saved over a file of the user's: the file keeps its private
// rights at every moment of the replacement, and a file of the user's named
// "<curve>.new" stays as it was. What the folder saw is read from the
// system's file events: the name is replaced once, whole, and its rights
// are never changed afterwards, so the new file had them when it took the
// name.
TEST_F(EditingDocksTest, ACurveSavedOverAPrivateFileIsPrivateAtEveryMomentAndTouchesNoOtherFile)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoOnTheExpertPage());
    HDRPositionPicker* picker = nullptr;
    ASSERT_NO_FATAL_FAILURE(addToneCurve(&picker));
    AppTest::chooseInCombo(picker->PresetList(), 11); // inverted
    const QString folder = QDir::home().filePath(QStringLiteral("curves"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/Sunset.ini");
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write(target, "[General]\nx1=0\ny1=0\n");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    write(target + QStringLiteral(".new"), "mine");

    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(events, 0);
    ASSERT_GE(::inotify_add_watch(events, QFile::encodeName(folder).constData(),
                                  IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO),
              0);
    {
        // The user goes to the folder and types the name without its ending;
        // the program asks about the file it writes.
        AppTest::ModalScript script;
        script
            .then([&folder](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!edit)
                    return false;
                dialog->setDirectory(folder);
                edit->setFocus();
                edit->selectAll();
                AppTest::keyClicks(edit, QStringLiteral("Sunset"));
                AppTest::keyClick(edit, Qt::Key_Return);
                return true;
            })
            .messageBox(QStringLiteral("Ja"));
        picker->CurveButton(2)->click();
        ASSERT_TRUE(script.finished());
    }
    struct SEvent
    {
        uint32_t mask;
        QByteArray name;
    };
    std::vector<SEvent> seen;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = ::read(events, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            seen.push_back({e->mask, e->len ? QByteArray(e->name) : QByteArray()});
            at += ssize_t(sizeof(inotify_event)) + e->len;
        }
    }
    ::close(events);
    int replaced = 0;
    QStringList onTheName;
    for (const SEvent& e : seen) {
        if (e.name == "Sunset.ini") {
            onTheName << QString::number(e.mask, 16);
            replaced += (e.mask & IN_MOVED_TO) != 0;
            EXPECT_FALSE(e.mask & (IN_ATTRIB | IN_MODIFY | IN_DELETE | IN_CREATE))
                << "the name's file was changed in place: " << std::hex << e.mask;
        }
        EXPECT_NE(e.name.toStdString(), "Sunset.ini.new") << "the user's file was touched: " << std::hex << e.mask;
    }
    EXPECT_EQ(replaced, 1) << onTheName.join(' ').toStdString();

    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("y1=1")) << "the inverted curve";
    QFile mine(target + QStringLiteral(".new"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Sunset.ini"), QStringLiteral("Sunset.ini.new")}));
}

// A curve file the settings library cannot read, and one with a value whose
// decoding would make it ask for gigabytes, are refused through the load
// button with the same message, and the curve stays.
TEST_F(EditingDocksTest, ACurveFileWithAValueClaimingGigabytesIsRefusedAsADamagedOne)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoOnTheExpertPage());
    HDRPositionPicker* picker = nullptr;
    ASSERT_NO_FATAL_FAILURE(addToneCurve(&picker));
    AppTest::chooseInCombo(picker->PresetList(), 11); // inverted
    const std::vector<float> kept = curveOf(picker);
    const struct
    {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"damaged.ini", "[General\nx1=0.5\ny1=0.5\n"},
        {"claiming.ini", "[General]\nx1=0.5\ny1=0.5\nNote=" + TestSupport::IniValueClaimingGigabytes() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir::home().filePath(QString::fromLatin1(c.name));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        QStringList listed;
        AppTest::ModalScript script;
        script.then(openFrom(QDir::homePath(), QString::fromLatin1(c.name), &listed))
            .messageBox(QStringLiteral("Ok"));
        picker->CurveButton(3)->click();
        ASSERT_TRUE(script.finished());
        ASSERT_EQ(script.m_messages.size(), 1);
        EXPECT_EQ(script.m_messages[0], QStringLiteral("Die Kurvendatei ist nicht lesbar (Formatfehler): ") + path);
        EXPECT_EQ(curveOf(picker), kept);
    }
}
