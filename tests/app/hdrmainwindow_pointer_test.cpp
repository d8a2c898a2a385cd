// The pointer over the real main window: the program's own cursors, and the
// pixel magnifier beside the pointer while a colour is picked from the
// preview with a position picker's pipette. With LUMETRA_SCREENSHOT set, the
// screen (an X server's, the magnifier is a window of its own) is saved there
// during the pick.
#include "hdrmainwindow.h"

#include "hdrimagepreview.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpreviewlabel.h"
#include "PPParameterControls.h"

#include "GUI_AppServices.h"

#include "input_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QListWidgetItem>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class PointerTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        GUI::SetOptionsServices(&m_NoQuestions);
    }
    void TearDown() override
    {
        GUI::SetOptionsServices(nullptr);
        WindowTest::TearDown();
    }
    // The colour pickers of an operator added to the chain of the dock.
    const SParameterSet* addOperator(const QString& kernel)
    {
        HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
        const COperatorCatalogue& c = dock->Catalogue();
        for (int i = 0; i < c.Count(); ++i)
            if (c.Entry(i).record.Kernel == kernel) {
                QListWidgetItem* item = dock->m_vlOperatorItems[static_cast<size_t>(i)];
                if (!dock->addNewOperator(item))
                    return nullptr;
                const int k = dock->FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
                return &dock->m_vlParameterSets[static_cast<size_t>(k)];
            }
        return nullptr;
    }
    // The picture a cursor of the program's resources has, through the same
    // pixmap a cursor keeps.
    static QImage resource(const char* name)
    {
        return QPixmap(QStringLiteral(":/cursor/Cursor_") + QLatin1String(name) + QStringLiteral(".png"))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
    static QImage picture(const QCursor& c) { return c.pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

    NoQuestions m_NoQuestions;
};

} // namespace

TEST_F(PointerTest, APipettePickShowsThePipetteAndMagnifiesTheSevenBySevenPixelsAroundThePointer)
{
    const QString path = AppTest::photoPath();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.resize(1400, 900);
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRImagePreview* preview = w.m_pImagePreview;
    _QPreviewLabel* canvas = preview->m_pPreviewLabel;
    ASSERT_FALSE(canvas->pixmap().isNull());

    // The preview's open hand is the program's picture, not the system's.
    const QCursor hand = preview->m_pScrollArea->cursor();
    EXPECT_EQ(hand.hotSpot(), QPoint(9, 9));
    EXPECT_EQ(picture(hand), resource("OpenHand"));

    const SParameterSet* set = addOperator(QStringLiteral("MP_calcPixelColorEnhance"));
    ASSERT_NE(set, nullptr);
    ASSERT_FALSE(set->vlColorPickers.isEmpty());
    HDRPositionPicker* picker = set->vlColorPickers[0];
    picker->PipetteButton()->click();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(0, 29));
    EXPECT_EQ(picture(*QApplication::overrideCursor()), resource("Pipette"));

    QLabel* magnifier = canvas->m_pMagnifier;
    EXPECT_FALSE(magnifier->isVisible());
    const QPoint at(canvas->width() / 3, canvas->height() / 2);
    QEnterEvent enter{QPointF(at), QPointF(at), canvas->mapToGlobal(QPointF(at))};
    QApplication::sendEvent(canvas, &enter);
    AppTest::sendMouse(canvas, QEvent::MouseMove, at, Qt::NoButton);
    ASSERT_TRUE(magnifier->isVisible());
    EXPECT_EQ(magnifier->pos(), canvas->mapToGlobal(at) + QPoint(10, 10));
    const QImage grid = magnifier->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grid.size(), QSize(105, 105));
    // Cells of 15 x 15: the middle one is the pixel under the pointer, its
    // right neighbour the pixel beside it; frames white round the middle
    // cell and the whole grid, dark grey elsewhere.
    const QImage shown = canvas->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint p = canvas->ToPixmapPosition(QPointF(at));
    EXPECT_EQ(grid.pixel(52, 52), shown.pixel(p));
    EXPECT_EQ(grid.pixel(67, 52), shown.pixel(p + QPoint(1, 0)));
    EXPECT_EQ(grid.pixel(52, 22), shown.pixel(p + QPoint(0, -2)));
    EXPECT_EQ(grid.pixel(45, 52), qRgb(255, 255, 255));
    EXPECT_EQ(grid.pixel(0, 30), qRgb(255, 255, 255));
    EXPECT_EQ(grid.pixel(30, 29), qRgb(0x2E, 0x2E, 0x2E));

    const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        QApplication::processEvents();
        QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QRect frame = w.frameGeometry();
        EXPECT_TRUE(screen.copy(frame).save(screenshot));
    }

    // Leaving the picture hides it; a pick (a left click) keeps the picking
    // on, so coming back shows it again; a right click ends the picking.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas, &leave);
    EXPECT_FALSE(magnifier->isVisible());
    QApplication::sendEvent(canvas, &enter);
    EXPECT_TRUE(magnifier->isVisible());
    // The click comes as the window system brings it, through the main
    // window's own window first, and takes the pixel's colour.
    Input::click(canvas, at);
    // The picker maps the pointer by its own rounding: a pixel beside the
    // magnifier's middle one may be taken.
    const QRgb taken = qRgb(picker->SpinBox(0)->value(), picker->SpinBox(1)->value(), picker->SpinBox(2)->value());
    bool near = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            near = near || shown.pixel(p + QPoint(dx, dy)) == taken;
    EXPECT_TRUE(near) << "the click took no colour of the picture under the pointer";
    AppTest::sendMouse(canvas, QEvent::MouseMove, at + QPoint(4, 0), Qt::NoButton);
    EXPECT_TRUE(magnifier->isVisible());
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &right);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QMouseEvent rightUp(QEvent::MouseButtonRelease, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &rightUp);
    AppTest::sendMouse(canvas, QEvent::MouseMove, at, Qt::NoButton);
    EXPECT_FALSE(magnifier->isVisible());
}
