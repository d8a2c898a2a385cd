// The post-processing dock's magnifier in the main window: it follows every
// recalculation and the pointer over the preview, its compare button and
// lock shortcut are wired, and a new project resets and clears it.
#include "hdrmainwindow.h"

#include "PPRadarPanel.h"
#include "hdrcollapsible.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpreviewlabel.h"

#include "MP_settings.h"

#include "window_test_support.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTranslator>

namespace {

class RadarWindowTest : public AppTest::WindowTest
{
protected:
    // The English texts, whose tooltip has the place for the keys; the main
    // window sets the tooltip while it is built.
    void SetUp() override
    {
        AppTest::application();
        ASSERT_TRUE(m_English.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_en_GB.qm")));
        QCoreApplication::installTranslator(&m_English);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QCoreApplication::removeTranslator(&m_English);
    }
    // Left half red, right half blue, 640 x 600.
    QString makePicture()
    {
        const QString path = QDir::home().filePath("halves.tif");
        const int rc = QProcess::execute("convert", {"-size", "320x600", "xc:red", "-size", "320x600", "xc:blue",
                                                     "+append", "-depth", "16", path});
        return rc == 0 ? path : QString();
    }
    QRgb shown(const PPRadarPanel* radar, int x, int y) const
    {
        return radar->m_pRadarLabel->pixmap().toImage().pixel(x, y);
    }
    QTranslator m_English;
};

} // namespace

TEST_F(RadarWindowTest, FollowsRecalculationsAndThePointerAndIsClearedByANewProject)
{
    HDRMainWindow& w = *window;
    PPRadarPanel* radar = w.m_pPostProcessingDockWidget->RadarPanel();
    ASSERT_NE(radar, nullptr);
    EXPECT_TRUE(radar->m_pRadarWindowButton->isEnabled());
    // The section's tooltip names the lock shortcut's keys.
    ASSERT_NE(w.magnifierLockShortcut, nullptr);
    const QString keys = w.magnifierLockShortcut->key().toString(QKeySequence::NativeText);
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_TRUE(radar->TitleLabel()->toolTip().contains(keys)) << radar->TitleLabel()->toolTip().toStdString();

    const QString path = makePicture();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    // The first calculation painted the magnifier around the middle: the red
    // half of the picture before on the left, the blue half of the result on
    // the right.
    EXPECT_EQ(shown(radar, 20, 50), qRgb(255, 0, 0));
    EXPECT_EQ(shown(radar, 240, 50), qRgb(0, 0, 255));

    // A pointer move over the left edge of the preview moves the position
    // there: both halves show red.
    _QPreviewLabel* label = w.m_pImagePreview->m_pPreviewLabel;
    const QPointF point(3, label->height() / 2);
    QMouseEvent move(QEvent::MouseMove, point, point, label->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    EXPECT_LT(radar->m_fRadarActualX, 0.1f);
    EXPECT_EQ(shown(radar, 240, 50), qRgb(255, 0, 0));

    radar->RadarLabelClicked();
    ASSERT_EQ(radar->m_iRadarMode, 1);
    ASSERT_TRUE(w.newProject());
    EXPECT_EQ(radar->m_iRadarMode, 0);
    EXPECT_FLOAT_EQ(radar->m_fRadarActualX, 0.5f);
    // The empty magnifier: the background colour.
    const QRgb background = 0xFF000000u | static_cast<unsigned>(MP_UI_GetBackgroundColor());
    EXPECT_EQ(shown(radar, 20, 50), background);
}
