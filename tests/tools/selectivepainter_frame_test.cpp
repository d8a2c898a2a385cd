// The painter window's page frame, its main and central controls and the
// colour wheel: the common enable rule, the kept scroll position, the
// gradient of a type page, the central area's states and the perspective
// pick, the navigator section's saved state and the wheel's pictures.
#include "sepa_fixture.h"

#include "GUI_AppServices.h"
#include "collapsible_store.h"
#include "GUI_Slider.h"
#include "SePa_ColorWheel.h"
#include "SePa_ControlBase.h"
#include "SePa_Selector.h"
#include "gui_test_support.h"
#include "hdrcollapsible.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using D = CSePa_MaskDescription;
using CC = CSePa_CentralControls;

namespace {

// The two style codes of a group box's gradient, as the style resolves them.
class BoxColours : public TestSupport::NullMainWindow
{
public:
    // STYLE_BOXCOLOR is a prefix of STYLE_BOXCOLOR+1, so the longer code has to be replaced first.
    // The other way round, the longer code would turn into "404040+1", which is no colour. The int
    // argument is ignored here.
    QString ReplaceStyleSheetCodes(const QString& text, int) const override
    {
        QString out = text;
        out.replace(QStringLiteral("STYLE_BOXCOLOR+1"), QStringLiteral("808080"));
        out.replace(QStringLiteral("STYLE_BOXCOLOR"), QStringLiteral("404040"));
        return out;
    }
};

// Builds the event as Qt would deliver it: a move reports no button at all, while a press reports
// the left button both as its cause and as held down. sendEvent runs the handlers before it
// returns, so a test can check the effect on its next line. The position is in the widget's own
// coordinates.
void sendMouse(QWidget* w, QEvent::Type type, QPoint p)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class SePaFrameTest : public SePaTest
{
protected:
    // Reads through m_pPainter at the time of the call, so the painter must exist.
    CC* Central() { return m_pPainter->GetCentralControls(); }
};

TEST_F(SePaFrameTest, PagesAreEnabledOnlyWithTheCanvasShownAndNoMaskPick)
{
    ASSERT_TRUE(Open(160, 120));
    struct Case
    {
        bool pickMask;
        CC::EArea area;
        int pick;
        bool enabled;
    };
    // The first row is the one enabled case. The others spoil it by an area other than the image,
    // a pending perspective pick, the mask pick mode, or two of these together.
    const Case cases[] = {
        {false, CC::eAREA_IMAGE, 0, true},       {false, CC::eAREA_IMAGE, 1, false},
        {false, CC::eAREA_IMAGE, 2, false},      {false, CC::eAREA_SELECTOR, 0, false},
        {false, CC::eAREA_COLORWHEEL, 0, false}, {false, CC::eAREA_SELECTOR, 1, false},
        {true, CC::eAREA_IMAGE, 0, false},       {true, CC::eAREA_SELECTOR, 0, false},
        {true, CC::eAREA_IMAGE, 2, false},
    };
    for (const Case& c : cases) {
        Painter().SetActive(c.pickMask ? CSePa_Painter::eMODE_PICK_MASK : CSePa_Painter::eMODE_INACTIVE, 3);
        Central()->ShowArea(c.area);
        // The pick mode is written straight into the field instead of going through
        // OnPickPerspective, so a row does not depend on the state the previous row left and no
        // signals are involved. The enabled states are read after Update(0), once the three inputs
        // are in place.
        Central()->m_iPickPerspectiveMode = c.pick;
        m_pPainter->Update(0);
        // The mask pick is left out on purpose: in the row {true, image, 0} the image counts as
        // active although the pages are disabled. The two questions have to stay separate.
        const bool image = c.area == CC::eAREA_IMAGE && c.pick == 0;
        EXPECT_EQ(Central()->IsImageActive(), image);
        EXPECT_EQ(m_pPainter->GetPageControls()->isEnabled(), c.enabled)
            << "pick mask " << c.pickMask << ", area " << c.area << ", pick " << c.pick;
        EXPECT_EQ(m_pPainter->GetMainControls()->isEnabled(), c.enabled);
        EXPECT_EQ(SePa_IsPageEnabled(m_pPainter.get()), c.enabled);
    }
}

TEST_F(SePaFrameTest, ScrollAreaKeepsItsPositionUntilTheRangeChanges)
{
    CSePa_ScrollArea area(nullptr);
    auto* contents = new QWidget;
    contents->setFixedSize(100, 300);
    area.setWidget(contents);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a contents height of 300, the range is 300 less the viewport height. A frame taking 2
    // pixels leaves a viewport of 180 and a maximum of 120; without a frame the maximum is 118,
    // and the second resize goes to 180, which gives 120 as well.
    area.resize(120, 182);
    area.show();
    QApplication::processEvents();
    QScrollBar* bar = area.verticalScrollBar();
    // Whatever the frame takes, make the range 0..120.
    area.resize(120, 182 + (bar->maximum() - 120));
    QApplication::processEvents();
    ASSERT_EQ(bar->maximum(), 120);

    // Disabling stores the position 40. Moving the bar to 0 while the area is disabled must not
    // touch the stored value, so enabling brings 40 back.
    bar->setValue(40);
    area.setEnabled(false);
    EXPECT_EQ(area.StoredVisibleRegion(), 40);
    bar->setValue(0);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 40);
    // The stored value stays for the next enabling.
    area.setEnabled(true); // already enabled: nothing
    EXPECT_TRUE(area.IsVisibleRegionAvailable());

    bar->setValue(40);
    area.setEnabled(false);
    bar->setValue(10);
    // The contents shrink from 300 to 260, so the range falls from 120 to 80. The stored 40 would
    // still fit, yet it is dropped because the range it was taken from is gone. The bar then stays
    // at 10, where it was left.
    contents->setFixedSize(100, 260); // the range changes meanwhile
    QApplication::processEvents();
    EXPECT_FALSE(area.IsVisibleRegionAvailable());
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(SePaFrameTest, NestedPageShowsTheSliceOfTheGroupBoxGradientItCovers)
{
    BoxColours colours;
    // The services pointer refers to a local object, so it is set back to null before the test
    // ends. Otherwise later code would reach a destroyed window.
    GUI::SetMainWindowServices(&colours);
    QGroupBox box;
    box.setFixedSize(300, 200);
    // The box is the parent and deletes the page, so there is no delete here. The page's place
    // inside the box also decides which part of the gradient it shows.
    auto* page = new CSePa_TypeControlStack::CNestedTypeControl(&box);
    // The expected sheet selects by #TypeControl, and in a Qt style sheet such a selector matches
    // the object name.
    page->setObjectName(QStringLiteral("TypeControl"));
    // The page covers rows 0 to 50 of a box 200 high, thus the fractions 0 to 0.25 of its
    // gradient.
    page->setGeometry(0, 0, 300, 50);
    page->SetBackground();
    // 0x80 and 0x40 at 0 and 0.25 of the box: 0x80 and 0x70, each darkened
    // by the factor 115.
    EXPECT_EQ(page->styleSheet(),
              QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                             "#6f6f6f, stop: 1 #616161); }"));

    // The stack's own empty page has no box and gets no gradient.
    CSePa_TypeControlStack stack(nullptr);
    auto* empty = static_cast<CSePa_TypeControlStack::CNestedTypeControl*>(stack.widget(0));
    empty->SetBackground();
    EXPECT_TRUE(empty->styleSheet().isEmpty());
    GUI::SetMainWindowServices(nullptr);

    // Without a style the box colours do not resolve: nothing changes.
    auto* other = new CSePa_TypeControlStack::CNestedTypeControl(&box);
    other->SetBackground();
    EXPECT_TRUE(other->styleSheet().isEmpty());
}

TEST_F(SePaFrameTest, TypeStackShowsTheCurrentTypeOnlyWhenAskedAndReportsHoverOnlyFor3D)
{
    // The stack starts with its own empty page at index 0, so the four widgets added here land at
    // 1 to 4 and type i is shown by page i + 1.
    CSePa_TypeControlStack stack(nullptr);
    for (int i = 0; i < 4; ++i)
        stack.addWidget(new QWidget);
    stack.ShowCurrentIndex(true); // index -1: the empty page
    EXPECT_EQ(stack.currentIndex(), 0);
    // Setting the type just records it. The page changes with the next ShowCurrentIndex(true),
    // which turns type 2 into page 3.
    stack.SetCurrentIndex(2);
    EXPECT_EQ(stack.currentIndex(), 0);
    stack.ShowCurrentIndex(true);
    EXPECT_EQ(stack.currentIndex(), 3);
    // A stacked layout takes its size hint from its pages but counts an Ignored direction as 0.
    // The hidden pages are therefore set to Ignored, so that a tall one does not stretch the stack
    // while a shorter one is shown.
    EXPECT_EQ(stack.widget(3)->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(stack.widget(1)->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    stack.ShowCurrentIndex(false);
    EXPECT_EQ(stack.currentIndex(), 0);

    QSignalSpy enter(&stack, &CSePa_TypeControlStack::SigEnter);
    QSignalSpy leave(&stack, &CSePa_TypeControlStack::SigLeave);
    // The stack still shows its empty page during this loop, so the reports depend on the recorded
    // type and not on the visible page. The four types together yield one enter and one leave.
    for (int type : {0, 1, 2, 3}) {
        stack.SetCurrentIndex(type);
        QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&stack, &in);
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(&stack, &out);
    }
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST_F(SePaFrameTest, ConvertPosMapsEdgesAndMiddleToTheirPerspectives)
{
    // The four pairs fit 0.25 - x / 4 below the middle and 1 - x / 4 from the middle on. For
    // example 0.25 gives 0.25 - 0.0625 = 0.1875, and 0.5 already belongs to the upper half with 1
    // - 0.125 = 0.875.
    const std::pair<float, float> table[] = {{0.0f, 0.25f}, {0.25f, 0.1875f}, {0.5f, 0.875f}, {1.0f, 0.75f}};
    for (const auto& [in, out] : table)
        EXPECT_FLOAT_EQ(Central()->ConvertPos(in), out) << in;
}

TEST_F(SePaFrameTest, EscapeClosesTheBrowserButNotTheWindow)
{
    ASSERT_TRUE(Open(160, 120));
    m_pPainter->show();
    m_pPainter->activateWindow();
    // Qt dispatches shortcuts to the active window, so the key click further down would have no
    // effect before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pPainter.get()));
    QSignalSpy stop(Central(), &CC::SigStopPainting);
    Central()->OnOpenSelector(805);
    EXPECT_EQ(Central()->CurrentArea(), CC::eAREA_SELECTOR);
    EXPECT_EQ(Central()->GetSelector()->SelectedTexture(), 805);
    EXPECT_EQ(stop.count(), 1);
    EXPECT_FALSE(m_pPainter->GetPageControls()->isEnabled());
    // While the selector is open, reject() must leave the dialog visible; closing the selector is
    // the job of the shortcut that the key click triggers.
    m_pPainter->reject(); // what Escape would do to the dialog
    EXPECT_TRUE(m_pPainter->isVisible());
    QTest::keyClick(m_pPainter.get(), Qt::Key_Escape);
    EXPECT_EQ(Central()->CurrentArea(), CC::eAREA_IMAGE);
    EXPECT_TRUE(m_pPainter->isVisible());
    // The shortcut has to be disabled once the image is back. If it stayed enabled it would keep
    // taking the Escape key and the dialog would not get it.
    EXPECT_FALSE(Central()->CloseShortcut()->isEnabled());
    EXPECT_TRUE(m_pPainter->GetPageControls()->isEnabled());
    // With the canvas shown, Escape reaches the window again.
    m_pPainter->reject();
    EXPECT_FALSE(m_pPainter->isVisible());
}

TEST_F(SePaFrameTest, PerspectivePickStoresTheConvertedPositionAndResetsTheOtherSide)
{
    ASSERT_TRUE(Open(160, 120));
    Masks().OnSelectMask(D(D::eTYPE_TEXTURE, 3u));
    // A reference to the live record, not a copy: the checks below read the values that
    // OnSetPerspective writes. The start values 0.3 and 0.9 differ from the neutral 0.5, so a
    // reset can be seen.
    SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    p.fTXT_PerspectiveHRel = 0.3f;
    p.fTXT_PerspectiveVRel = 0.9f;
    QSignalSpy stop(Central(), &CC::SigStopPainting);
    QSignalSpy zoom(Central(), &CC::SigZoomMin);
    Central()->OnPickPerspective(2);
    // Asking again for the pick that is already pending emits nothing, hence one signal of either
    // kind for two calls.
    Central()->OnPickPerspective(2);
    EXPECT_EQ(stop.count(), 1);
    EXPECT_EQ(zoom.count(), 1);
    EXPECT_TRUE(Central()->CloseShortcut()->isEnabled());
    EXPECT_FALSE(Central()->IsImageActive());
    // Mode 2 picks the vertical side: 0.25 goes through ConvertPos and is stored as 0.1875, while
    // the horizontal value returns from 0.3 to 0.5. Storing the value also ends the pick.
    Central()->OnSetPerspective(0.25f);
    EXPECT_FLOAT_EQ(p.fTXT_PerspectiveHRel, 0.5f);
    EXPECT_FLOAT_EQ(p.fTXT_PerspectiveVRel, 0.1875f);
    EXPECT_EQ(Central()->m_iPickPerspectiveMode, 0);
    EXPECT_FALSE(Central()->CloseShortcut()->isEnabled());

    // Horizontal pick, then Escape: nothing changes.
    Central()->OnPickPerspective(1);
    Central()->OnCloseCentralControls();
    EXPECT_EQ(Central()->m_iPickPerspectiveMode, 0);
    EXPECT_FLOAT_EQ(p.fTXT_PerspectiveHRel, 0.5f);
    // No pick pending: a position changes nothing.
    Central()->OnSetPerspective(0.0f);
    // A position of 0 would convert to 0.25, so a value written by mistake would differ from both
    // expected ones.
    EXPECT_FLOAT_EQ(p.fTXT_PerspectiveHRel, 0.5f);
    EXPECT_FLOAT_EQ(p.fTXT_PerspectiveVRel, 0.1875f);
}

TEST_F(SePaFrameTest, NavigatorSectionStateIsKeptInTheCollapsiblesFile)
{
    // The main window keeps the file in the user's folder.
    const TestSupport::CollapsibleStoreWindow mainWindow(userFolder());
    ASSERT_TRUE(Open(160, 120));
    CSePa_MainControls* main = m_pPainter->GetMainControls();
    EXPECT_TRUE(main->Collapsible()->IsOpened()); // no key: open
    main->Collapsible()->Collapse(false);
    // Exit() writes the section's state, so the file is read after it.
    m_pPainter->Exit();
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + QStringLiteral("collapsibles.ini"));
    EXPECT_EQ(ini.value(QStringLiteral("SelectivePainter")).toObject().value(QStringLiteral("Radar")).toString(),
              QStringLiteral("false"));

    // The section is opened again after the state was saved. If it is closed after Init(), that
    // can come from the file alone and not from the widget's memory.
    main->Collapsible()->Collapse(true);
    ASSERT_TRUE(m_pPainter->Init());
    // Children of a hidden window report isVisible() as false anyway, so the window must be shown
    // before the checks below mean something.
    m_pPainter->show();
    QApplication::processEvents();
    EXPECT_FALSE(main->Collapsible()->IsOpened());
    EXPECT_FALSE(main->GetRadar()->isVisible());
    EXPECT_FALSE(main->Zoom1To1Button()->isVisible());
    EXPECT_FALSE(main->ZoomSlider()->isVisible());
}

TEST_F(SePaFrameTest, ZoomSliderFollowsTheCanvasSilently)
{
    ASSERT_TRUE(Open(640, 480));
    m_pPainter->show();
    m_pPainter->Update(3);
    CSePa_MainControls* main = m_pPainter->GetMainControls();
    // The spy starts after the first update, so it counts just what the change to 1:1 and the
    // following update cause. The slider is moved without its signal, as a signal would report the
    // canvas's own zoom as a user's change.
    QSignalSpy changed(main->ZoomSlider(), &GUI::CSlider::SigValueChanged);
    m_pPainter->GetCanvas()->OnZoom1To1();
    m_pPainter->Update(0);
    EXPECT_EQ(changed.count(), 0);
    // The slider holds two decimals, so a canvas value of 0.3333 would be expected as 0.33.
    EXPECT_FLOAT_EQ(main->ZoomSlider()->GetValueFloat(),
                    std::round(m_pPainter->GetCanvas()->GetZoomStrengthRel() * 100.0f) / 100.0f);
    EXPECT_FALSE(main->Zoom1To1Button()->isEnabled());
}

TEST_F(SePaFrameTest, ColourWheelDrawsHuesToWhiteAndPicksTheColourUnderThePointer)
{
    CSePa_ColorWheel wheel(nullptr);
    wheel.Init(7, QColor(255, 0, 0));
    CSePa_ColorWheelLabel* label = wheel.Label();
    label->setFixedSize(400, 400);
    label->CreateImages();
    // Half the side less a margin of 16 gives 200 - 16 = 184. The wheel thus reaches from row 16
    // to row 384 on the middle column.
    EXPECT_EQ(label->Radius(), 184);
    EXPECT_EQ(label->Center(), QPoint(200, 200));
    const QImage& image = label->Image(0);
    // Hue 0 lies at the top of the rim and hue 180, cyan, opposite; the colours fade to white at
    // the centre. Row 10 is 190 from the centre, beyond the radius, and so transparent.
    EXPECT_EQ(QColor::fromRgba(image.pixel(200, 16)), QColor(255, 0, 0));
    EXPECT_EQ(QColor::fromRgba(image.pixel(200, 384)), QColor(0, 255, 255));
    EXPECT_EQ(QColor::fromRgba(image.pixel(200, 200)), QColor(255, 255, 255));
    EXPECT_EQ(qAlpha(image.pixel(200, 10)), 0);
    EXPECT_EQ(label->CurrentColorPos(), QPoint(200, 16));

    // Grating: six rings, thirty sectors.
    label->EnableMode(CSePa_ColorWheelLabel::eMODE_GRATING);
    const QImage& grating = label->Image(1);
    // The white part w falls from 1 at the centre to 0 at the rim: 1 - 9 / 184 = 0.95 and 1 - 166
    // / 184 = 0.1. A ring is 184 / 6, about 30.7 wide, so these points lie in the innermost and
    // the outermost ring, which show pure white and pure red.
    EXPECT_EQ(QColor::fromRgba(grating.pixel(200, 200 - 9)), QColor(255, 255, 255)); // w 0.95
    EXPECT_EQ(QColor::fromRgba(grating.pixel(200, 200 - 166)), QColor(255, 0, 0));   // w 0.1
    label->EnableMode(CSePa_ColorWheelLabel::eMODE_CONTINUOUS);

    QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy closed(&wheel, &CSePa_ColorWheel::SigClose);
    // A press picks the colour found by the last mouse move, so without a move there is nothing to
    // pick.
    sendMouse(label, QEvent::MouseButtonPress, QPoint(200, 384)); // no move over it yet
    EXPECT_EQ(picked.count(), 0);
    sendMouse(label, QEvent::MouseMove, QPoint(200, 384));
    sendMouse(label, QEvent::MouseButtonPress, QPoint(200, 384));
    ASSERT_EQ(picked.count(), 1);
    // The number given to Init() comes back with the colour, which lets the receiver tell whom the
    // pick is for. A pick also asks for the wheel to be closed.
    EXPECT_EQ(picked.first().at(0).toInt(), 7);
    EXPECT_EQ(picked.first().at(1).value<QColor>(), QColor(0, 255, 255));
    EXPECT_EQ(closed.count(), 1);
    // Row 5 is 195 from the centre and outside the radius of 184. The move there drops the earlier
    // colour, so the press must not repeat cyan.
    sendMouse(label, QEvent::MouseMove, QPoint(200, 5)); // off the wheel
    sendMouse(label, QEvent::MouseButtonPress, QPoint(200, 5));
    EXPECT_EQ(picked.count(), 1);
    // The override cursor belongs to the whole application and would otherwise stay on for the
    // tests that follow.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();

    // Black gets no marker.
    wheel.Init(7, QColor(0, 0, 0));
    label->SetCurrentColorPos();
    EXPECT_EQ(label->CurrentColorPos(), QPoint(0, 0));
}

TEST_F(SePaFrameTest, ColourWheelOfTooSmallASideStaysTransparent)
{
    CSePa_ColorWheel wheel(nullptr);
    wheel.Init(0, QColor(255, 0, 0));
    // Half of 31 is 15, and less the margin of 16 this gives a radius of -1. CreateImages() must
    // then leave the picture transparent and set no marker.
    wheel.Label()->setFixedSize(31, 31);
    wheel.Label()->CreateImages();
    EXPECT_LT(wheel.Label()->Radius(), 0);
    EXPECT_EQ(qAlpha(wheel.Label()->Image(0).pixel(15, 15)), 0);
    EXPECT_EQ(wheel.Label()->CurrentColorPos(), QPoint(0, 0));
    // A side of 0 is refused by the buffer; the resize handler survives it.
    wheel.Label()->setFixedSize(0, 0);
    // A widget that is not shown does not get its resize event at once, so the event is sent by
    // hand to run the handler. Reaching the end without a crash is the result.
    QResizeEvent e(QSize(0, 0), QSize(31, 31));
    QApplication::sendEvent(wheel.Label(), &e);
    SUCCEED();
}
