// The geometry painter: the shape record and its exchange with the position
// picker, the pixel mapping and handle layout of one shape, the commands on
// the set of 32 shapes, and the dialog driven by mouse, sliders and keys over
// a picture of its own.
#include "geometry.h"
#include "geometrycontrols.h"
#include "geometrylabel.h"
#include "geometrypainter.h"

#include "hdrpositionpicker.h"
#include "GUI_ContextMenuPushButton.h"
#include "GUI_MessageBox.h"
#include "GUI_SpinBox.h"
#include "hdrslider.h"
#include "shortcuthelper.h"

#include "MP_settings.h"

#include "gui_test_support.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QRect kScreen(0, 0, 1920, 1200);

struct SPicture
{
    SPicture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = &pixels[(static_cast<size_t>(y) * w + x) * 3];
                p[0] = static_cast<unsigned short>(x * 65535 / w);
                p[1] = static_cast<unsigned short>(y * 65535 / h);
                p[2] = 30000;
            }
    }
    CGeometryPainter::PictureSource Source()
    {
        return [this](int* w, int* h) {
            *w = width;
            *h = height;
            return static_cast<const unsigned short*>(pixels.data());
        };
    }
    int width;
    int height;
    std::vector<unsigned short> pixels;
};

std::vector<float> setOf(const SGeometryData& d)
{
    std::vector<float> v(8);
    d.ToSet(v.data());
    return v;
}

Helper::SRangedRect<int> frameRect(int l, int t, int r, int b)
{
    Helper::SRangedRect<int> f;
    f.SetRange(Helper::SRange<int>(l, r), Helper::SRange<int>(t, b));
    f.Set(l, t, r, b);
    return f;
}

// A dialog that is not shown: its canvas gets an image frame by hand, so the
// shapes map to known pixels.
class GeometryModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        painter = std::make_unique<CGeometryPainter>(nullptr, kScreen);
        canvas = painter->Canvas();
        // A 1000 x 500 picture at (6, 6) of a 1012 x 512 canvas.
        canvas->SetImageFrame(frameRect(6, 6, 1006, 506), 1012, 512);
    }
    CGeometry& shape(unsigned i) { return *canvas->Geometry(i); }
    void mouse(CGeometry& g, QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(p), QPointF(p), b, held, Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            g.OnMousePressEvent(&e, false);
        else if (type == QEvent::MouseButtonRelease)
            g.OnMouseReleaseEvent(&e);
        else
            g.OnMouseMoveEvent(&e);
    }

    std::unique_ptr<CGeometryPainter> painter;
    CGeometryLabel* canvas = nullptr;
};

TEST(GeometryData, DefaultsAndPickerSetsRoundTrip)
{
    TestSupport::ensureApplication();
    CGeometryPainter painter(nullptr, kScreen);
    CGeometry& g = *painter.Canvas()->Geometry(3);
    g.SetDefaults(true);
    EXPECT_EQ(setOf(g.GetData()), (std::vector<float>{1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
    g.SetDefaults(false);
    EXPECT_EQ(setOf(g.GetData())[0], 2.0f);

    HDRPositionPicker picker(HDRPositionPicker::eMODE_GEOMETRY, QStringLiteral("g"), nullptr);
    struct SCase
    {
        float kind;
        int type;
    };
    for (const SCase c : {SCase{1.4f, 1}, SCase{1.6f, 2}, SCase{3.0f, 0}, SCase{0.3f, 0}}) {
        picker.SetGeometry(c.kind, 1.5f, -0.5f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 3);
        g.SetData(&picker);
        EXPECT_EQ(g.GetData().iType, c.type) << c.kind;
        // Values out of 0..1 load clamped; an unused slot keeps them too.
        const std::vector<float> loaded = setOf(g.GetData());
        EXPECT_EQ(std::vector<float>(loaded.begin() + 1, loaded.end()),
                  (std::vector<float>{1.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f}))
            << c.kind;
        // Written back: the kind as 0, 1 or 2 and the stored values.
        g.GetData(&picker);
        float out[8];
        picker.GetGeometry(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], 3);
        EXPECT_EQ(out[0], static_cast<float>(c.type));
        EXPECT_EQ(out[1], 1.0f);
        EXPECT_EQ(out[7], 0.7f);
    }
    // A damaged set never reaches the rounding and the pixel mapping.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        picker.SetGeometry(1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, bad, 0.5f, 3);
        g.SetData(&picker);
        EXPECT_FALSE(g.IsInUse());
        EXPECT_EQ(setOf(g.GetData()), std::vector<float>(8, 0.0f));
    }
    // A deleted (reset) slot writes eight zeros.
    g.Reset();
    g.GetData(&picker);
    std::vector<float> out(8, 1.0f);
    picker.GetGeometry(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], 3);
    EXPECT_EQ(out, std::vector<float>(8, 0.0f));
}

TEST_F(GeometryModelTest, PixelMappingAndEmptyFrame)
{
    CGeometry& g = shape(0);
    g.SetDefaults(true);
    EXPECT_EQ(g.GetCenter(), QPoint(506, 256));
    EXPECT_EQ(g.GetRadius(), QPoint(250, 125));
    g.SetPos(QPoint(6 + 100, 6 + 50));
    EXPECT_FLOAT_EQ(g.GetData().fCenterX, 0.1f);
    EXPECT_FLOAT_EQ(g.GetData().fCenterY, 0.1f);
    // Cut at the picture's edge.
    const Helper::SRangedRect<int> d = g.GetDimension();
    EXPECT_EQ(d.Left(), 6);
    EXPECT_EQ(d.Top(), 6);
    EXPECT_EQ(d.Right(), 106 + 250);

    canvas->SetImageFrame(Helper::SRangedRect<int>(), 1012, 512);
    EXPECT_EQ(g.GetCenter(), QPoint());
    EXPECT_EQ(g.GetRadius(), QPoint());
    g.SetPos(QPoint(500, 300));
    g.SetRadius(QPoint(10, 10));
    EXPECT_FLOAT_EQ(g.GetData().fCenterX, 0.1f);
    EXPECT_FLOAT_EQ(g.GetData().fRadiusX, 0.25f);
}

TEST_F(GeometryModelTest, HandlesNeedRoomNearThePicturesEdge)
{
    // Centre cx pixels right of the frame's left edge (6), radius rx pixels:
    // the left corner handles show only with 22 pixels where the shape is cut
    // at the edge, 10 elsewhere; side handles need a side longer than 42.
    struct SCase
    {
        int cx;
        int rx;
        bool leftCorner;
        bool topSide;
    };
    const SCase cases[] = {
        {21, 100, false, true}, // cut at the edge, 21 < 22
        {22, 100, true, true},  // cut at the edge, 22 pixels of room
        {200, 9, false, false}, // inside: 9 < 10, and a side of 9 has no top handle
        {200, 10, true, false}, // inside: 10 pixels suffice
        {200, 42, true, false}, // 42 is not more than 42
        {200, 43, true, true},
    };
    CGeometry& g = shape(0);
    for (const SCase& c : cases) {
        g.SetDefaults(true);
        SGeometryData d = g.GetData();
        d.fCenterX = static_cast<float>(c.cx) / 1000.0f;
        d.fRadiusX = static_cast<float>(c.rx) / 1000.0f;
        d.fRadiusY = 0.2f; // 100 pixels
        g.SetData(d);
        g.Update();
        const CSizeControl& sc = *g.SizeControl();
        EXPECT_EQ(sc.HandleByAlignment(CSizeHandle::eLEFT | CSizeHandle::eTOP)->IsVisible(), c.leftCorner)
            << c.cx << " " << c.rx;
        EXPECT_EQ(sc.HandleByAlignment(CSizeHandle::eLEFT | CSizeHandle::eBOTTOM)->IsVisible(), c.leftCorner);
        EXPECT_EQ(sc.HandleByAlignment(CSizeHandle::eTOP)->IsVisible(), c.topSide) << c.cx << " " << c.rx;
        // The left side handle is 100 pixels high: always long enough.
        EXPECT_EQ(sc.HandleByAlignment(CSizeHandle::eLEFT)->IsVisible(), c.leftCorner);
    }
}

TEST_F(GeometryModelTest, HitDistanceShrinksWithCloseHandles)
{
    CGeometry& g = shape(0);
    g.SetDefaults(true);
    g.Update();
    // 250 x 125 pixel radii: the neighbours are far, the distance is 30.
    EXPECT_EQ(g.SizeControl()->HandleByAlignment(CSizeHandle::eLEFT)->GetHitDistance(), 30);
    SGeometryData d = g.GetData();
    d.fRadiusY = 0.1f; // 50 pixels: the left corners lie 50 above and below the left side
    g.SetData(d);
    g.Update();
    EXPECT_EQ(g.SizeControl()->HandleByAlignment(CSizeHandle::eLEFT)->GetHitDistance(), 24);
    d.fRadiusY = 0.05f; // 25 pixels: too short for side handles on the left and right
    g.SetData(d);
    g.Update();
    EXPECT_FALSE(g.SizeControl()->HandleByAlignment(CSizeHandle::eLEFT)->IsVisible());
    // The top side handle has the corners 250 pixels away and the centre 25: 11.
    EXPECT_EQ(g.SizeControl()->HandleByAlignment(CSizeHandle::eTOP)->GetHitDistance(), 11);
}

TEST_F(GeometryModelTest, PressMoveResizeAndTheRadiusFloor)
{
    CGeometry& g = shape(0);
    g.SetDefaults(true);
    g.Update();
    QSignalSpy finished(&g, &CGeometry::SigUpdateGeometry);
    QSignalSpy selected(&g, &CGeometry::SigSelectionChanged);
    const QPoint c = g.GetCenter();
    mouse(g, QEvent::MouseMove, c + QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(g.State(), CGeometry::eSTATE_HOVERED);
    // A right press changes nothing.
    mouse(g, QEvent::MouseButtonPress, c + QPoint(3, 3), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(g.State(), CGeometry::eSTATE_HOVERED);
    mouse(g, QEvent::MouseButtonPress, c + QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(g.State(), CGeometry::eSTATE_MOVING);
    EXPECT_EQ(selected.count(), 1);
    mouse(g, QEvent::MouseMove, c + QPoint(53, 23), Qt::NoButton, Qt::LeftButton);
    mouse(g, QEvent::MouseButtonRelease, c + QPoint(53, 23), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(g.State(), CGeometry::eSTATE_SELECTED);
    EXPECT_EQ(g.GetCenter(), c + QPoint(50, 20));
    EXPECT_EQ(finished.count(), 1);

    // Drag the left handle far right of the centre: 11 pixels remain.
    g.Update();
    const QPoint left = g.SizeControl()->HandleByAlignment(CSizeHandle::eLEFT)->GetPos();
    mouse(g, QEvent::MouseMove, left, Qt::NoButton, Qt::NoButton);
    mouse(g, QEvent::MouseButtonPress, left, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(g.State(), CGeometry::eSTATE_RESIZING);
    mouse(g, QEvent::MouseMove, g.GetCenter() + QPoint(80, 0), Qt::NoButton, Qt::LeftButton);
    mouse(g, QEvent::MouseButtonRelease, g.GetCenter() + QPoint(80, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(g.GetRadius().x(), CGeometry::iMIN_RADIUS);
    EXPECT_EQ(g.GetRadius().y(), 125);
    EXPECT_EQ(finished.count(), 2);

    // A press outside the selected shape deselects it without a signal.
    const QPoint outside(1000, 500);
    mouse(g, QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(g.State(), CGeometry::eSTATE_IDLE);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(GeometryModelTest, CommandsOnTheSetOfShapes)
{
    const auto kinds = [&] {
        std::vector<int> k;
        for (unsigned i = 0; i < 6; ++i)
            k.push_back(shape(i).GetData().iType);
        return k;
    };
    for (int i = 0; i < 5; ++i)
        canvas->AddGeometry(i % 2 == 0);
    // Mark each shape by its radius to follow it through the packing.
    for (unsigned i = 0; i < 5; ++i) {
        SGeometryData d = shape(i).GetData();
        d.fRadiusX = 0.1f * static_cast<float>(i + 1);
        shape(i).SetData(d);
    }
    EXPECT_EQ(canvas->GetSelectedGeometry(), 4u);

    struct SWrap
    {
        unsigned from;
        bool next;
        unsigned to;
    };
    for (const SWrap w : {SWrap{4, true, 0}, SWrap{0, false, 4}, SWrap{2, true, 3}, SWrap{CGeometryLabel::uiNONE, true, 0},
                          SWrap{CGeometryLabel::uiNONE, false, 4}}) {
        canvas->DeselectGeometries();
        canvas->SelectGeometry(w.from);
        canvas->SelectOther(w.next);
        EXPECT_EQ(canvas->GetSelectedGeometry(), w.to) << w.from << " " << w.next;
    }

    // Invert twice restores; an unused slot stays unused.
    const std::vector<int> before = kinds();
    canvas->InvertAll();
    EXPECT_EQ(kinds(), (std::vector<int>{2, 1, 2, 1, 2, 0}));
    canvas->InvertAll();
    canvas->InvertGeometry(5);
    EXPECT_EQ(kinds(), before);

    // Delete slot 2 of 0..4: slots 3 and 4 move down, slot 4 is cleared and
    // the highest shape (slot 3) is selected.
    canvas->SelectGeometry(2);
    canvas->DeleteSelectedGeometry();
    EXPECT_EQ(canvas->GetNumGeometries(), 4u);
    EXPECT_FLOAT_EQ(shape(2).GetData().fRadiusX, 0.4f);
    EXPECT_FLOAT_EQ(shape(3).GetData().fRadiusX, 0.5f);
    EXPECT_FALSE(shape(4).IsInUse());
    EXPECT_EQ(canvas->GetSelectedGeometry(), 3u);

    // Duplicate: a copy in the lowest free slot, centred.
    shape(3).SetPos(QPoint(100, 100));
    canvas->DuplicateSelectedGeometry();
    EXPECT_EQ(canvas->GetSelectedGeometry(), 4u);
    EXPECT_FLOAT_EQ(shape(4).GetData().fRadiusX, 0.5f);
    EXPECT_FLOAT_EQ(shape(4).GetData().fCenterX, 0.5f);

    // At 32 shapes neither add nor duplicate does anything.
    while (canvas->IsGeometryUnused())
        canvas->AddGeometry(true);
    EXPECT_EQ(canvas->GetNumGeometries(), 32u);
    canvas->SelectGeometry(7);
    const std::vector<float> seventh = setOf(shape(7).GetData());
    canvas->AddGeometry(false);
    canvas->DuplicateSelectedGeometry();
    EXPECT_EQ(canvas->GetNumGeometries(), 32u);
    EXPECT_EQ(canvas->GetSelectedGeometry(), 7u);
    EXPECT_EQ(setOf(shape(7).GetData()), seventh);
}

TEST_F(GeometryModelTest, OnlyShownShapesReachThePreviewSets)
{
    canvas->AddGeometry(true);
    canvas->AddGeometry(false);
    canvas->DeselectGeometries();
    std::vector<float> sets(256, 0.0f);
    // Display mode 0 (the painter's start): idle shapes write nothing.
    for (unsigned i = 0; i < 2; ++i)
        shape(i).GetData(sets.data());
    EXPECT_EQ(sets, std::vector<float>(256, 0.0f));
    canvas->SelectGeometry(1);
    shape(0).GetData(sets.data());
    shape(1).GetData(sets.data());
    EXPECT_EQ(sets[0], 0.0f);
    EXPECT_EQ(sets[8], 2.0f);
}

// --- The dialog ---------------------------------------------------------------

class GeometryPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        painter = std::make_unique<CGeometryPainter>(nullptr, kScreen);
        painter->SetPictureSource(picture.Source());
        picker = std::make_unique<HDRPositionPicker>(HDRPositionPicker::eMODE_GEOMETRY, QStringLiteral("g"), nullptr);
        canvas = painter->Canvas();
    }
    void TearDown() override
    {
        painter->hide();
        CGeometryPainter::s_RunHook = nullptr;
    }
    // Runs the dialog through the hook; `body` works inside the open dialog.
    bool run(const std::function<void()>& body, GUI::CDialog::EResult result = GUI::CDialog::eREJECTED)
    {
        CGeometryPainter::s_RunHook = [&](CGeometryPainter& p) {
            p.show();
            QCoreApplication::processEvents();
            enter();
            body();
            p.hide();
            return result;
        };
        return painter->Show(picker.get(), QStringLiteral("Operator"));
    }
    void enter()
    {
        QEnterEvent e(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(painter.get(), &e);
    }
    void leave()
    {
        QCursor::setPos(painter->geometry().bottomRight() + QPoint(500, 500));
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(painter.get(), &e);
    }
    void send(QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    }
    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    float pickerValue(unsigned slot, int k)
    {
        float v[8] = {};
        picker->GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], slot);
        return v[k];
    }

    SPicture picture{800, 600};
    std::unique_ptr<CGeometryPainter> painter;
    std::unique_ptr<HDRPositionPicker> picker;
    CGeometryLabel* canvas = nullptr;
};

TEST_F(GeometryPainterTest, SizesFollowTheScreen)
{
    EXPECT_EQ(CGeometryPainter::WindowSizeForScreen(QRect(0, 0, 1920, 1200)), QSize(1536, 960));
    EXPECT_EQ(CGePaTopControls::SliderSpacing(1536), 40);
    EXPECT_EQ(CGePaTopControls::SliderSpacing(500), 20);
    EXPECT_EQ(painter->size(), QSize(1536, 960));
    EXPECT_FALSE(painter->Show(nullptr, QString()));
}

TEST_F(GeometryPainterTest, PressOnAHoveredCentreSelectsAndMovesTheShape)
{
    picker->SetGeometry(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    QSignalSpy values(picker.get(), &HDRPositionPicker::valueUpdated);
    const bool shown = run([&] {
        ASSERT_FALSE(canvas->GetImageFrame().IsEmpty());
        CGeometry& g = *canvas->Geometry(0);
        const QPoint c = g.GetCenter();
        drag(c + QPoint(2, 2), c + QPoint(62, 42));
        EXPECT_EQ(canvas->GetSelectedGeometry(), 0u);
        EXPECT_EQ(g.GetCenter(), c + QPoint(60, 40));
        EXPECT_EQ(values.count(), 1);
        const Helper::SRangedRect<int>& f = canvas->GetImageFrame();
        EXPECT_NEAR(pickerValue(0, 6), 0.5f + 60.0f / static_cast<float>(f.Width()), 1.0f / static_cast<float>(f.Width()));

        // A handle drag resizes: the right side handle 30 pixels outwards.
        const QPoint right = g.SizeControl()->HandleByAlignment(CSizeHandle::eRIGHT)->GetPos();
        const int rx = g.GetRadius().x();
        drag(right, right + QPoint(30, 0));
        EXPECT_EQ(g.GetRadius().x(), rx + 30);
        EXPECT_EQ(values.count(), 2);
    });
    // Closed by the user: still true, and the picker keeps the edit.
    EXPECT_TRUE(shown);
    EXPECT_GT(pickerValue(0, 6), 0.5f);
}

// The centre dot of a selected shape keeps its black ring and its own green
// on any picture; only the outline and the dimension lines take the
// picture's inverse.
TEST_F(GeometryPainterTest, ASelectedShapesCentreDotKeepsItsRingAndColour)
{
    picker->SetGeometry(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    run([&] {
        canvas->SelectGeometry(0);
        CGeometry& g = *canvas->Geometry(0);
        ASSERT_EQ(g.State(), CGeometry::eSTATE_SELECTED);
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint c = g.GetCenter();
        const QColor ring = shown.pixelColor(c + QPoint(4, -4));
        const QColor fill = shown.pixelColor(c + QPoint(2, 2));
        EXPECT_LT(std::max({ring.red(), ring.green(), ring.blue()}), 90) << qPrintable(ring.name());
        EXPECT_GT(fill.green(), 230) << qPrintable(fill.name());
        EXPECT_LT(fill.red(), 200) << qPrintable(fill.name());
        EXPECT_LT(fill.blue(), 200) << qPrintable(fill.name());
    });
}

TEST_F(GeometryPainterTest, ASliderDragRendersButWritesThePickerOnceOnRelease)
{
    picker->SetGeometry(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    QSignalSpy values(picker.get(), &HDRPositionPicker::valueUpdated);
    run([&] {
        painter->BottomControls()->DisplayButton(2)->click();
        canvas->SelectGeometry(0);
        HDRSlider* sharpness = painter->TopControls()->Slider(1);
        EXPECT_FLOAT_EQ(sharpness->GetValueF(), 0.5f);
        const qint64 before = canvas->pixmap().cacheKey();
        for (int v : {60, 70, 80}) {
            sharpness->SetValueInt(v);
            emit sharpness->controlUpdated();
        }
        EXPECT_NE(canvas->pixmap().cacheKey(), before);
        EXPECT_FLOAT_EQ(canvas->Geometry(0)->GetData().fSharpness, 0.8f);
        ASSERT_NE(canvas->LastRenderedSets(), nullptr);
        EXPECT_FLOAT_EQ(canvas->LastRenderedSets()[3], 0.8f);
        EXPECT_EQ(values.count(), 0);
        EXPECT_FLOAT_EQ(pickerValue(0, 3), 0.5f);
        emit sharpness->controlFinished();
        EXPECT_EQ(values.count(), 1);
        EXPECT_FLOAT_EQ(pickerValue(0, 3), 0.8f);
    });
}

// Return in a slider's value field takes the typed value and leaves the
// window and its shapes as they are: the window has no confirming button for
// the key, and its reset button, which QDialog would press as the first one
// after the focus, throws every shape away.
TEST_F(GeometryPainterTest, ReturnInAValueFieldKeepsTheValueAndTheShapes)
{
    picker->SetGeometry(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    QStringList questions;
    GUI::s_SecurityQueryAnswer = [&](const QString& title, const QString&) {
        questions << title;
        return true;
    };
    run([&] {
        // The shape chosen with a click on its centre.
        const QPoint centre = canvas->Geometry(0)->GetCenter() + QPoint(2, 2);
        send(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
        HDRSlider* sharpness = painter->TopControls()->Slider(1);
        GUI::CSpinBox* field = sharpness->SpinBox();
        ASSERT_TRUE(field->isEnabled());
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("80"));
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(painter->isVisible());
        EXPECT_EQ(sharpness->GetValueInt(), 80);
        EXPECT_FLOAT_EQ(canvas->Geometry(0)->GetData().fSharpness, 0.8f);
    });
    GUI::s_SecurityQueryAnswer = nullptr;
    EXPECT_TRUE(questions.isEmpty()) << questions.join(", ").toStdString();
    EXPECT_FLOAT_EQ(pickerValue(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(pickerValue(0, 3), 0.8f);
}

TEST_F(GeometryPainterTest, OutsideThePainterNoSetsAndNoArrowKeys)
{
    CShortcutHelper helper(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/../resources/settings/shortcuts.ini"));
    painter->CreateShortcuts(&helper);
    for (int i = 0; i < CGeometryPainter::iNUM_MOVE_SHORTCUTS; ++i) {
        ASSERT_NE(painter->MoveShortcut(i), nullptr) << i;
        EXPECT_FALSE(painter->MoveShortcut(i)->autoRepeat());
    }
    picker->SetGeometry(2.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    run([&] {
        painter->BottomControls()->DisplayButton(2)->click();
        canvas->SelectGeometry(0);
        painter->Update();
        EXPECT_EQ(canvas->LastRenderedSetCount(), 256);
        const QPoint c = canvas->Geometry(0)->GetCenter();
        // Index 4 of the move shortcuts is Shift + left: 5 pixels.
        emit painter->MoveShortcut(4)->activated();
        EXPECT_EQ(canvas->Geometry(0)->GetCenter(), c - QPoint(5, 0));
        emit painter->MoveShortcut(11)->activated();
        EXPECT_EQ(canvas->Geometry(0)->GetCenter(), c + QPoint(-5, 10));

        leave();
        EXPECT_FALSE(painter->ShowGeometries());
        EXPECT_EQ(canvas->LastRenderedSetCount(), 0);
        EXPECT_EQ(canvas->LastRenderedSets(), nullptr);
        const QPoint moved = canvas->Geometry(0)->GetCenter();
        emit painter->MoveShortcut(1)->activated();
        EXPECT_EQ(canvas->Geometry(0)->GetCenter(), moved);
        enter();
        EXPECT_EQ(canvas->LastRenderedSetCount(), 256);
    });
}

TEST_F(GeometryPainterTest, ResetAndDisplayStrength)
{
    picker->SetGeometry(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    picker->SetGeometry(2.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.3f, 0.3f, 1);
    CGePaBottomControls* bottom = painter->BottomControls();
    run([&] {
        EXPECT_EQ(canvas->GetNumGeometries(), 2u);
        EXPECT_FALSE(canvas->IsGeometrySelected());
        // The context menu: "normal" is checked at 0.5; "stark" gives 0.7.
        QList<bool> seen;
        CGePaBottomControls::s_MenuHook = [&](const QStringList&, const QList<bool>& checked) {
            seen = checked;
            return 0;
        };
        bottom->OnContextmenu(-1, QPoint());
        EXPECT_TRUE(seen.isEmpty());
        bottom->OnContextmenu(0, QPoint());
        CGePaBottomControls::s_MenuHook = nullptr;
        EXPECT_EQ(seen, (QList<bool>{false, true, false}));
        EXPECT_FLOAT_EQ(painter->DisplayStrength(), 0.7f);

        EXPECT_TRUE(bottom->ResetButton()->isEnabled());
        EXPECT_FALSE(bottom->Button(CGePaBottomControls::eDELETE)->isEnabled());
        // Security queries are on without options: no question in a test
        // run, so switch the ask off through a direct reset instead.
        picker->ResetToDefaultValues(true);
        canvas->SetGeometries(picker.get());
        painter->Update();
        EXPECT_EQ(canvas->GetNumGeometries(), 0u);
        EXPECT_FALSE(bottom->ResetButton()->isEnabled());
    });
}

TEST(GeometryPainterSpeed, RenderPerMouseMoveOnA24MegapixelPicture)
{
    TestSupport::ensureApplication();
    MP_ResetSettingsToStaticValues();
    SPicture picture(6000, 4000);
    CGeometryPainter painter(nullptr, kScreen);
    painter.SetPictureSource(picture.Source());
    HDRPositionPicker picker(HDRPositionPicker::eMODE_GEOMETRY, QStringLiteral("g"), nullptr);
    picker.SetGeometry(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    CGeometryPainter::s_RunHook = [&](CGeometryPainter& p) {
        p.show();
        QCoreApplication::processEvents();
        QEnterEvent e(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&p, &e);
        p.BottomControls()->DisplayButton(2)->click();
        CGeometryLabel* canvas = p.Canvas();
        const QPoint c = canvas->Geometry(0)->GetCenter();
        const auto send = [&](QEvent::Type type, QPoint q, Qt::MouseButton b, Qt::MouseButtons held) {
            QMouseEvent m(type, QPointF(q), canvas->mapToGlobal(QPointF(q)), b, held, Qt::NoModifier);
            QApplication::sendEvent(canvas, &m);
        };
        send(QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        constexpr int moves = 40;
        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i <= moves; ++i)
            send(QEvent::MouseMove, c + QPoint(2 * i, i), Qt::NoButton, Qt::LeftButton);
        const double perMove = static_cast<double>(timer.elapsed()) / moves;
        send(QEvent::MouseButtonRelease, c + QPoint(2 * moves, moves), Qt::LeftButton, Qt::NoButton);
        std::printf("geometry canvas over 6000 x 4000: %.2f ms per mouse move\n", perMove);
        EXPECT_EQ(canvas->Geometry(0)->GetCenter(), c + QPoint(2 * moves, moves));
        EXPECT_LT(perMove, 2000.0);
        p.hide();
        return GUI::CDialog::eACCEPTED;
    };
    EXPECT_TRUE(painter.Show(&picker, QStringLiteral("speed")));
    CGeometryPainter::s_RunHook = nullptr;
}

} // namespace
