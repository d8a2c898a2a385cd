// The fused picture of the series brought back into the preview from the
// post-processing view: by the preview's heat-map signal, which fuses the
// series again and shows it where the fusion is on screen, and by the
// weight-map editing slot, which shows it as the exposure view does while
// the post-processing view and its chain stay.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpreviewlabel.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_settings.h"

#include "input_window_test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

class FusedPictureTest : public AppTest::InputWindowTest
{
protected:
    // The photo opened with Ctrl+L and a preset chosen whose look is not the
    // fused picture's.
    void openPhotoWithAPreset()
    {
        const QString photo = AppTest::photoPath();
        ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
        ASSERT_TRUE(Input::showActive(window.get()));
        answers->chooseFile(photo);
        press(Qt::Key_L);
        ASSERT_TRUE(answers->Done());
        ASSERT_NE(window->m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
        ASSERT_NO_FATAL_FAILURE(choosePreset(1));
        ASSERT_FALSE(shown() == fused()) << "the preset leaves the picture as it was fused";
    }
    QImage shown() const
    {
        return window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage fused() const
    {
        return window->m_pExposureSeries->CreatePixmap(-1, -1).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

// With the docks the preview keeps the chain's result; with the interface
// hidden (View > "Interface ein/ausblenden") the preview is all the user
// sees, and it shows the series fused again.
TEST_F(FusedPictureTest, TheHeatMapSignalShowsTheFusedPictureWhereTheInterfaceIsHidden)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoWithAPreset());
    HDRMainWindow& w = *window;
    CPostProcessing* chain = w.m_pCurrentPostProcessing;
    const QImage result = shown();
    const struct
    {
        const char* what;
        bool hideInterface;
    } rounds[] = {{"with the docks", false}, {"with the interface hidden", true}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.what);
        if (round.hideInterface) {
            ASSERT_TRUE(Input::chooseFromMenuBar(w.menuBar(), {w.viewMenu->menuAction(), w.showFullscreenAct}));
            ASSERT_TRUE(w.showFullscreenAct->isChecked()) << "the click did not reach the entry";
            ASSERT_TRUE(w.m_pPostProcessingDockWidget->isHidden());
            ASSERT_TRUE(shown() == result);
        }
        emit w.m_pImagePreview->showHeatmapClicked();
        QCoreApplication::processEvents();
        if (round.hideInterface)
            EXPECT_TRUE(shown() == fused());
        else
            EXPECT_TRUE(shown() == result);
        EXPECT_EQ(w.m_pCurrentPostProcessing, chain);
        EXPECT_TRUE(w.postProcessingAct->isChecked());
    }
    ASSERT_TRUE(Input::chooseFromMenuBar(w.menuBar(), {w.viewMenu->menuAction(), w.showFullscreenAct}));
    EXPECT_FALSE(w.showFullscreenAct->isChecked());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// The slot that nothing connects: the picture as the exposure view shows it
// (HDR display gamma, the clipping display off and its button gone), the
// post-processing docks and the chain kept.
TEST_F(FusedPictureTest, EditingWeightMapsShowsTheFusedPictureInThePostProcessingView)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoWithAPreset());
    HDRMainWindow& w = *window;
    QPushButton* limits = w.m_pImagePreview->m_pBorderPixelButton;
    ASSERT_TRUE(limits->isVisible());
    Input::click(limits);
    QCoreApplication::processEvents();
    ASSERT_TRUE(limits->isChecked()) << "the click did not reach the clipping button";
    ASSERT_EQ(MP_UI_GetLimitPixelMode(), 1);
    ASSERT_EQ(MP_UI_GetDisplayGammaHDRMode(), 0);
    CPostProcessing* chain = w.m_pCurrentPostProcessing;

    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "editWeightMaps", Q_ARG(bool, true)));
    QCoreApplication::processEvents();
    EXPECT_EQ(MP_UI_GetDisplayGammaHDRMode(), 1);
    EXPECT_FALSE(limits->isChecked());
    EXPECT_TRUE(limits->isHidden());
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 0);
    EXPECT_TRUE(shown() == fused());
    EXPECT_EQ(w.m_pCurrentPostProcessing, chain);
    EXPECT_TRUE(w.postProcessingAct->isChecked());
    EXPECT_TRUE(w.m_pPostProcessingDockWidget->isVisible());
    EXPECT_FALSE(w.m_pExposureSeriesDock->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}
