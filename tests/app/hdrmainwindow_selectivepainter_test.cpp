// The selective painter as a user meets it: a photo is opened, the painter
// is opened from the post-processing dock, a stroke is painted on the
// canvas and the window is closed; the chain's result then changes only
// where the stroke went. With LUMETRA_SCREENSHOT set, the painter window is
// saved there while it shows the stroke.
#include "hdrmainwindow.h"

#include "hdrpostprocessingdockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "SePa_Controls.h"
#include "SePa_Image.h"
#include "SePa_Painter.h"
#include "selectivepainter.h"

#include "GUI_AppServices.h"
#include "MP_settings.h"

#include "app_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class SelectivePainterWindowTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        CSelectivePainter::s_MessageReport = [this](const QString& text) { errors << text; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        GUI::SetOptionsServices(&m_NoQuestions);
    }
    void TearDown() override
    {
        GUI::SetOptionsServices(nullptr);
        window.reset();
        CSelectivePainter::s_MessageReport = nullptr;
        HDRMainWindow::s_LoadErrorReport = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    QString photo() { return AppTest::photoPath(); }
    std::vector<unsigned short> result(QSize& size) const
    {
        size = CPostProcessing::GetBufferSize();
        const unsigned short* b = CPostProcessing::GetBuffer();
        return b ? std::vector<unsigned short>(b, b + size_t(size.width()) * size.height() * 3)
                 : std::vector<unsigned short>();
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
    {
        AppTest::sendMouse(w, type, p, held);
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
    NoQuestions m_NoQuestions;
};

} // namespace

TEST_F(SelectivePainterWindowTest, AStrokeChangesTheResultOnlyWhereItWent)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
    ASSERT_NE(dock->m_pSelectivePainterOpenButton, nullptr);
    EXPECT_TRUE(dock->m_pSelectivePainterOpenButton->isEnabled());
    CSelectivePainter* painter = w.findChild<CSelectivePainter*>(QStringLiteral("selective_painter_window"));
    ASSERT_NE(painter, nullptr);

    bool painted = false;
    // Acts once the window runs (the opening lets queued events run first).
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, painter, [&] {
        if (!painter->isVisible())
            return;
        poll.stop();
        QApplication::processEvents();
        painter->GetMaskContainer()->OnSelectMask(
            CSePa_MaskDescription(CSePa_MaskDescription::eTYPE_STANDARD, CSePa_MaskDescription::eSUBTYPE_CONTRAST_POS));
        painter->GetPaintControls()->SetPainterActive(CSePa_Painter::eMODE_ADD, -1, false);
        CSePa_PaintParam& brush = painter->GetPaintControls()->GetPaintParam(painter->GetMaskContainer()->SelectedMask());
        brush.SetBrushSizeRel(0.4f);
        brush.SetEdgeDetectRel(0.0f); // a plain round brush, whatever the photo's edges
        CSePa_Image* canvas = painter->GetCanvas();
        const QRect r = canvas->PaintingRect();
        const int y = r.center().y();
        const int x0 = r.left() + r.width() * 3 / 10, x1 = r.left() + r.width() * 7 / 10;
        mouse(canvas, QEvent::MouseMove, QPoint(x0, y), Qt::NoButton);
        mouse(canvas, QEvent::MouseButtonPress, QPoint(x0, y), Qt::LeftButton);
        for (int x = x0; x <= x1; x += 4)
            mouse(canvas, QEvent::MouseMove, QPoint(x, y), Qt::LeftButton);
        mouse(canvas, QEvent::MouseButtonRelease, QPoint(x1, y), Qt::NoButton);
        mouse(canvas, QEvent::MouseMove, QPoint(x1, y - 3), Qt::NoButton);
        painted = painter->GetPainter()->Committed() > 0;
        QApplication::processEvents();
        const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
        if (!screenshot.isEmpty()) {
            EXPECT_TRUE(painter->grab().save(screenshot));
        }
        painter->OnClose();
    });
    poll.start();
    dock->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(painted);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    QSize size;
    const std::vector<unsigned short> with = result(size);

    // The same chain with the painted layers switched off.
    dock->m_pSelectivePainterActiveButton->click();
    QApplication::processEvents();
    QSize plainSize;
    const std::vector<unsigned short> without = result(plainSize);
    ASSERT_EQ(size, plainSize);
    ASSERT_FALSE(with.empty());
    EXPECT_NE(with, without);
    // Rows far above and below the stroke are untouched; the stroke's row changed.
    auto rowDiffers = [&](int y) {
        const size_t a = size_t(y) * size.width() * 3, b = a + size_t(size.width()) * 3;
        return !std::equal(with.begin() + a, with.begin() + b, without.begin() + a);
    };
    EXPECT_FALSE(rowDiffers(size.height() / 10));
    EXPECT_FALSE(rowDiffers(size.height() * 9 / 10));
    EXPECT_TRUE(rowDiffers(size.height() / 2));
}
