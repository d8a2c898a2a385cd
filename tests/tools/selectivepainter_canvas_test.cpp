// The canvas under mouse input, its zoom limits and extreme pictures.
#include "sepa_fixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdio>

using D = CSePa_MaskDescription;

// Drives the canvas with made-up mouse events. They are delivered synchronously, so a test can
// check the canvas's state right after each call.
class SePaCanvasTest : public SePaTest
{
protected:
    CSePa_Image* Canvas() { return m_pPainter->GetCanvas(); }
    // Returns void because ASSERT_TRUE needs it: on failure it leaves this helper only, skipping
    // the show and the update.
    void OpenAndShow(int w, int h)
    {
        ASSERT_TRUE(Open(w, h));
        m_pPainter->show();
        m_pPainter->Update(3);
    }
    // Follows Qt's rules for mouse events. A press lists its button as held, a release in this
    // one-button model lists none, and a move names no button of its own but carries the held one.
    // For a move the button argument is therefore ignored, and what counts is the press before it.
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                    : type == QEvent::MouseMove          ? m_Held
                                                                         : Qt::MouseButtons(button);
        if (type == QEvent::MouseButtonPress)
            m_Held = button;
        if (type == QEvent::MouseButtonRelease)
            m_Held = Qt::NoButton;
        QMouseEvent e(type, QPointF(p), Canvas()->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &e);
    }
    // Canvas position of a picture pixel.
    QPoint At(int x, int y)
    {
        // Multiplies before dividing to keep the integer scaling exact to a pixel: in a rectangle
        // 320 wide, x = 101 of a 640 wide picture lands 50 from the left. This overload hides the
        // fixture's At for mask values, which is why the tests call that one as SePaTest::At.
        const QRect r = Canvas()->PaintingRect();
        const QSize i = Canvas()->DisplayImage().size();
        return r.topLeft() + QPoint(x * r.width() / i.width(), y * r.height() / i.height());
    }
    Qt::MouseButtons m_Held = Qt::NoButton;
};

TEST_F(SePaCanvasTest, StrokeIsOneDrawBlockAlongItsPath)
{
    OpenAndShow(640, 480);
    // The mask is chosen before painting is switched on, and the brush size below is set for the
    // same mask.
    m_pPainter->GetMaskContainer()->OnSelectMask(D(D::eTYPE_STANDARD, 10u));
    m_pPainter->GetPaintControls()->SetPainterActive(CSePa_Painter::eMODE_ADD, -1, false);
    CSePa_PaintParam& p = m_pPainter->GetPaintControls()->GetPaintParam(D(D::eTYPE_STANDARD, 10u));
    p.SetBrushSizeRel(0.2f); // about 25 pixels
    QSignalSpy spy(Canvas(), &CSePa_Image::SigUpdate);
    Mouse(QEvent::MouseMove, At(100, 240));
    Mouse(QEvent::MouseButtonPress, At(100, 240));
    // Twenty moves, 10 picture pixels apart, which is less than the brush's width, so the stroke
    // has no gaps.
    for (int x = 110; x <= 300; x += 10)
        Mouse(QEvent::MouseMove, At(x, 240));
    Mouse(QEvent::MouseButtonRelease, At(300, 240));
    // With three signals or more, the first, the last but one and the last are different entries.
    ASSERT_GE(spy.count(), 3);
    EXPECT_EQ(spy.first().at(0).toUInt(), 0x24u);
    EXPECT_EQ(spy.at(spy.count() - 2).at(0).toUInt(), 0x24u);
    EXPECT_EQ(spy.last().at(0).toUInt(), 0x01u);
    // The release has to close the block opened by the stroke.
    EXPECT_EQ(Painter().Block(), CSePa_Painter::eBLOCK_NONE);
    EXPECT_GT(Painter().Committed(), 5u);
    CSePa_MaskBuffer& m = Mask(D::eTYPE_STANDARD, 10);
    EXPECT_TRUE(m.m_pParam->bOccupied && m.m_pParam->bActive);
    // The stroke runs from x = 100 to 300 at y = 240. The first point lies on it, the second 140
    // above it and the third 200 past its end, both well out of reach of a brush of about 25
    // pixels.
    EXPECT_GT(SePaTest::At(D::eTYPE_STANDARD, 10, 200, 240), 0);
    EXPECT_EQ(SePaTest::At(D::eTYPE_STANDARD, 10, 200, 100), 0);
    EXPECT_EQ(SePaTest::At(D::eTYPE_STANDARD, 10, 500, 240), 0);
    // The stroke shows in the overlay colour.
    EXPECT_NE(Canvas()->grab().toImage().pixel(At(200, 240)), Canvas()->DisplayImage().pixel(200, 240));
    // The live result changed on the path only.
    const Helper::SImageMetric result = Painter().GetDestImage();
    const unsigned short* src = m_Pictures.m_PP.GetData();
    // Compares all three channels, as a change may show in just one. Rows follow each other
    // without padding: (200, 240) starts at (240 * 640 + 200) * 3 = 461400.
    auto differs = [&](int x, int y) {
        const std::int64_t i = (static_cast<std::int64_t>(y) * 640 + x) * 3;
        return result.pData[i] != src[i] || result.pData[i + 1] != src[i + 1] || result.pData[i + 2] != src[i + 2];
    };
    EXPECT_TRUE(differs(200, 240));
    EXPECT_FALSE(differs(200, 60));
}

TEST_F(SePaCanvasTest, ZoomLimitsWheelDoubleClickAndPanning)
{
    OpenAndShow(640, 480);
    const QRect c = Canvas()->iSafeContentsRect();
    // Picture pixels per canvas pixel along the tighter side, which is the zoom factor for 1:1. On
    // a 320 x 240 canvas it is 2, so the maximum is 20; on 1280 x 960 it is 0.5, the maximum is 5
    // and 1:1 is held at 1.
    const float one = std::max(640.0f / c.width(), 480.0f / c.height());
    EXPECT_FLOAT_EQ(Canvas()->GetZoomFactorMax(), std::max(10.0f * one, 1.0f));
    EXPECT_FLOAT_EQ(Canvas()->SizeToZoomFactor(1.0f), std::max(1.0f, one));
    EXPECT_FLOAT_EQ(Canvas()->ZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(Canvas()->ZoomArea().width(), 1.0);
    Canvas()->OnWheel(120);
    EXPECT_FLOAT_EQ(Canvas()->ZoomFactor(), 1.1f);
    Canvas()->OnWheel(-120);
    EXPECT_NEAR(Canvas()->ZoomFactor(), 1.0f, 1e-5);
    // A double click at factor 1 zooms to 1:1 around the point (when 1:1 is larger).
    Canvas()->SetZoomParam(QPointF(0.5, 0.5), 4.0f);
    // The maximum depends on the canvas size, so the expected factor is limited in the same way.
    EXPECT_FLOAT_EQ(Canvas()->ZoomFactor(), std::min(4.0f, Canvas()->GetZoomFactorMax()));
    // Already zoomed in, the double click goes back to the whole picture instead.
    Canvas()->OnDoubleClick(QPointF(0.2, 0.2));
    EXPECT_FLOAT_EQ(Canvas()->ZoomFactor(), 1.0f);
    // Panning needs a picture larger than its view; at factor 1 the visible area already spans the
    // full width.
    Canvas()->SetZoomParam(QPointF(0.5, 0.5), Canvas()->GetZoomFactorMax());
    const QPointF before = Canvas()->ZoomCenter();
    // Right-button drag pans and shows the source while held.
    const QPoint mid = c.center();
    Mouse(QEvent::MouseButtonPress, mid, Qt::RightButton);
    EXPECT_TRUE(Canvas()->IsShowingSource());
    Mouse(QEvent::MouseMove, mid + QPoint(40, 0), Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, mid + QPoint(40, 0), Qt::RightButton);
    EXPECT_FALSE(Canvas()->IsShowingSource());
    // The picture follows the pointer: dragged to the right, it brings parts further left into the
    // middle.
    EXPECT_LT(Canvas()->ZoomCenter().x(), before.x());
    // Centres far outside are held to the limits.
    Canvas()->OnSetZoomCenter(QPointF(-5.0, 9.0));
    // The point breaks the lower limit in x and the upper one in y, so one call tests both ends.
    EXPECT_GE(Canvas()->ZoomCenter().x(), 0.0);
    EXPECT_LE(Canvas()->ZoomCenter().y(), 1.0);
}

TEST_F(SePaCanvasTest, ExtremePicturesRaiseNothing)
{
    // One picture is a single pixel wide, the other a thousand times wider than high. Fitted to a
    // width of 900, its ten rows would come to 0.9 of a pixel, yet the painting rectangle must not
    // be empty.
    for (QSize s : {QSize(1, 1000), QSize(10000, 10)}) {
        m_Messages.clear();
        OpenAndShow(s.width(), s.height());
        EXPECT_FALSE(Canvas()->PaintingRect().isEmpty());
        m_pPainter->GetPaintControls()->SetPainterActive(CSePa_Painter::eMODE_ADD, -1, false);
        const QPoint p = Canvas()->PaintingRect().center();
        Mouse(QEvent::MouseMove, p);
        Mouse(QEvent::MouseButtonPress, p);
        Mouse(QEvent::MouseMove, p + QPoint(1, 1));
        Mouse(QEvent::MouseButtonRelease, p + QPoint(1, 1));
        Canvas()->OnWheel(120);
        Canvas()->OnZoom1To1();
        m_pPainter->GetMainControls()->GetRadar()->Update(2);
        // repaint draws at once rather than through the event loop, so messages raised while
        // painting are there for the check below.
        m_pPainter->GetMainControls()->GetRadar()->repaint();
        Canvas()->repaint();
        EXPECT_TRUE(m_Messages.isEmpty()) << m_Messages.join('\n').toStdString();
        m_pPainter->hide();
        // The same painter opens the next picture, so this one is closed first.
        m_pPainter->Exit();
    }
}

// Entering the canvas shows the on-mask controls and leaving hides them;
// the canvas has none, so both only say so on standard output, before the
// canvas's own entered signal.
TEST_F(SePaCanvasTest, EnteringAndLeavingReportTheOnMaskControls)
{
    OpenAndShow(320, 240);
    const QPoint p = Canvas()->PaintingRect().center();
    QObject::connect(Canvas(), &CSePa_Image::SigImageEntered, [] {
        std::puts("SigImageEntered");
        // Flushed at once so that the line keeps its place relative to the canvas's own output,
        // whose order is what the test compares.
        std::fflush(stdout);
    });
    testing::internal::CaptureStdout();
    const QPointF at(p);
    QEnterEvent enter(at, at, Canvas()->mapToGlobal(at));
    QApplication::sendEvent(Canvas(), &enter);
    const std::string entered = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Canvas(), &leave);
    const std::string left = testing::internal::GetCapturedStdout();
    EXPECT_EQ(entered, "CSePa_Image::SetOnMaskControlsVisible(): 1\nSigImageEntered\n");
    EXPECT_EQ(left, "CSePa_Image::SetOnMaskControlsVisible(): 0\n");
}

// The brush shown at the pointer is drawn from the painter's brush buffer,
// which closing the painter frees: the closed painter keeps no brush that
// still shows those pixels.
TEST_F(SePaCanvasTest, ClosingThePainterDropsTheBrushWithItsPixels)
{
    m_Pictures.Make(640, 480);
    bool generated = false;
    // Show does not return until the dialog is closed, so the work is queued beforehand and runs
    // from the event loop inside it. The last step, reject, is what lets Show return.
    QTimer::singleShot(0, m_pPainter.get(), [&] {
        m_pPainter->GetMaskContainer()->OnSelectMask(D(D::eTYPE_STANDARD, 10u));
        m_pPainter->GetPaintControls()->SetPainterActive(CSePa_Painter::eMODE_ADD, -1, false);
        Mouse(QEvent::MouseMove, At(200, 240));
        // Noted while the painter is open, as proof that there was a brush to drop; otherwise the
        // checks after closing would pass without one.
        generated = Painter().GetBrush().IsValid();
        m_pPainter->reject();
    });
    m_pPainter->Show();
    ASSERT_TRUE(generated);
    const SSePa_Brush& brush = Painter().GetBrush();
    // Reading what the brush shows reads its pixels.
    const QImage shown = brush.m_imgBrush.copy();
    EXPECT_FALSE(brush.IsValid());
    EXPECT_TRUE(shown.isNull());
}
