// The post-processing dock's magnifier: it paints only from two pictures of
// one size, follows the pointer unless locked, locks only while the dock is
// shown and the pointer is over the preview picture, switches its layout on
// any mouse button, and opens the compare window only through a registered
// source.
#include "PPRadarPanel.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <optional>
#include <vector>

#include "GUI_AppServices.h"
#include "collapsible_store.h"
#include "MP_settings.h"
#include "PPOptimiserPanel.h"
#include "gui_test_support.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpreviewlabel.h"

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

struct SPicture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned short> pixels;
};

// A picture whose pixel (x, y) has the high bytes (x, y, blue).
SPicture picture(int width, int height, unsigned short blue)
{
    SPicture p{width, height, std::vector<unsigned short>(static_cast<size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short* s = &p.pixels[(static_cast<size_t>(y) * width + x) * 3];
            s[0] = static_cast<unsigned short>((x & 255) << 8);
            s[1] = static_cast<unsigned short>((y & 255) << 8);
            s[2] = static_cast<unsigned short>(blue << 8);
        }
    return p;
}

struct FakeSource : IPPRadarSource
{
    const unsigned short* PictureBefore(int* w, int* h) override { return give(before, w, h); }
    const unsigned short* PictureProcessed(int* w, int* h) override { return give(processed, w, h); }
    void ShowCompareWindow() override { ++compareWindows; }

    static const unsigned short* give(const std::optional<SPicture>& p, int* w, int* h)
    {
        *w = p ? p->width : 0;
        *h = p ? p->height : 0;
        return p ? p->pixels.data() : nullptr;
    }
    std::optional<SPicture> before, processed;
    int compareWindows = 0;
};

constexpr unsigned short kBeforeBlue = 10;
constexpr unsigned short kProcessedBlue = 200;

class RadarPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        GUI::SetOptionsServices(&m_Options);
        m_pWindow = std::make_unique<QMainWindow>();
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pWindow->addDockWidget(Qt::RightDockWidgetArea, m_pDock);
        m_pRadar = m_pDock->RadarPanel();
        m_pToolBar = std::make_unique<QToolBar>();
        m_pPreview = std::make_unique<HDRImagePreview>(nullptr, m_pToolBar.get(), nullptr);
        m_pPreview->resize(600, 400);
    }
    void TearDown() override
    {
        PPRadarPanel::SetSource(nullptr);
        m_pPreview.reset();
        m_pToolBar.reset();
        m_pWindow.reset();
        GUI::SetOptionsServices(nullptr);
    }
    QRgb shown(int x, int y) const { return m_pRadar->m_pRadarLabel->pixmap().toImage().pixel(x, y); }
    // The picture pixel that the magnifier column shows in the before half.
    static QRgb beforeAt(int px, int py) { return qRgb(px & 255, py & 255, kBeforeBlue); }
    static QRgb processedAt(int px, int py) { return qRgb(px & 255, py & 255, kProcessedBlue); }
    void pointerInsidePreview(bool inside)
    {
        m_pPreview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPreview.get()));
        _QPreviewLabel* label = m_pPreview->m_pPreviewLabel;
        if (inside) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(label, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(label, &leave);
        }
        ASSERT_EQ(label->IsMouseInside(), inside);
    }

    NoQuestions m_Options;
    FakeSource m_Source;
    std::unique_ptr<QMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    PPRadarPanel* m_pRadar = nullptr;
    std::unique_ptr<QToolBar> m_pToolBar;
    std::unique_ptr<HDRImagePreview> m_pPreview;
};

} // namespace

// The label is painted only when both pictures exist with one size; in every
// other case the position is still taken and the label keeps its picture.
TEST_F(RadarPanel, PaintsOnlyFromTwoPicturesOfOneSize)
{
    struct Case
    {
        const char* name;
        std::optional<QSize> before, processed;
        bool registered;
        bool painted;
    };
    const Case cases[] = {
        {"equal sizes", QSize(600, 400), QSize(600, 400), true, true},
        {"processed narrower", QSize(600, 400), QSize(599, 400), true, false},
        {"processed lower", QSize(600, 400), QSize(600, 399), true, false},
        {"no processed result (exposure view)", QSize(600, 400), std::nullopt, true, false},
        {"no picture before", std::nullopt, QSize(600, 400), true, false},
        {"no series", std::nullopt, std::nullopt, true, false},
        {"no source registered", QSize(600, 400), QSize(600, 400), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Source.before.reset();
        m_Source.processed.reset();
        if (c.before)
            m_Source.before = picture(c.before->width(), c.before->height(), kBeforeBlue);
        if (c.processed)
            m_Source.processed = picture(c.processed->width(), c.processed->height(), kProcessedBlue);
        PPRadarPanel::SetSource(c.registered ? &m_Source : nullptr);
        m_pRadar->ClearRadarLabel();
        const QRgb cleared = shown(10, 10);

        m_pRadar->UpdateRadarLabel(0.5f, 0.5f);
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarActualX, 0.5f);
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarActualY, 0.5f);
        // Window 262 x 196 centred on (300, 200): picture origin (169, 102).
        if (c.painted) {
            EXPECT_EQ(shown(10, 10), beforeAt(169 + 10, 102 + 10));
            EXPECT_EQ(shown(200, 10), processedAt(169 + 200, 102 + 10));
        } else {
            EXPECT_EQ(shown(10, 10), cleared);
        }
    }
}

// Where the pointer moves the position: pixel centres from the preview, the
// engine's size reduction, clamping, and (-1, -1) keeping it.
TEST_F(RadarPanel, PointerPositionsBecomeTheRadarPosition)
{
    struct Case
    {
        float x, y;
        int sizeMode;
        float expectX, expectY;
    };
    const Case cases[] = {
        {0.25f, 0.75f, 1, 0.25f, 0.75f},
        {0.5f / 600.0f, 0.5f / 400.0f, 1, 0.5f / 600.0f, 0.5f / 400.0f}, // first pixel's centre moves it
        {0.3f, 0.2f, 2, 0.6f, 0.4f},
        {0.7f, 0.9f, 2, 1.0f, 1.0f},
        {-1.0f, -1.0f, 1, 1.0f, 1.0f}, // keeps the last position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " size mode " << c.sizeMode);
        MP_UI_SetImageSizeMode(c.sizeMode);
        m_pRadar->UpdateRadarLabel(c.x, c.y);
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarActualX, c.expectX);
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarActualY, c.expectY);
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarLastX, c.x);
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarLastY, c.y);
    }
    MP_UI_SetImageSizeMode(1);
}

// The lock shortcut locks only while the dock is shown and the pointer is over
// the preview picture; locked, pointer moves change only the last requested
// position and the picture carries the dashed frame; released, the position
// jumps to the pointer.
TEST_F(RadarPanel, LocksOnlyWithThePointerInsideThePreview)
{
    m_Source.before = picture(600, 400, kBeforeBlue);
    m_Source.processed = picture(600, 400, kProcessedBlue);
    PPRadarPanel::SetSource(&m_Source);
    // The main window's lock shortcut, here on the test window.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F7), m_pWindow.get());
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, m_pDock, &HDRPostProcessingDockWidget::OnRadarLock);

    struct Case
    {
        const char* name;
        bool dockShown;
        bool pointerInside;
        bool locks;
    };
    const Case cases[] = {
        {"shown, pointer inside", true, true, true},
        {"shown, pointer outside", true, false, false},
        {"hidden, pointer inside", false, true, false},
        {"hidden, pointer outside", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pRadar->ResetRadarLabel();
        // The main window stays on screen; only the dock is closed.
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pDock->setVisible(c.dockShown);
        pointerInsidePreview(c.pointerInside);
        m_pRadar->UpdateRadarLabel(0.25f, 0.25f);

        QWidget* focus = m_pWindow.get();
        focus->activateWindow();
        QTest::keyClick(focus, Qt::Key_F7);
        EXPECT_EQ(m_pRadar->m_bRadarLocked, c.locks);

        m_pRadar->UpdateRadarLabel(0.75f, 0.75f);
        const float expected = c.locks ? 0.25f : 0.75f;
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarActualX, expected);
        EXPECT_FLOAT_EQ(m_pRadar->m_fRadarLastX, 0.75f);
        // The dashed frame: (0, 0) in line colour 3 while locked.
        const QRgb line3 = 0xFF000000u | static_cast<unsigned>(MP_UI_GetLineColor(3));
        EXPECT_EQ(shown(0, 0) == line3, c.locks);
        if (c.locks) {
            QTest::keyClick(focus, Qt::Key_F7);
            EXPECT_FALSE(m_pRadar->m_bRadarLocked);
            EXPECT_FLOAT_EQ(m_pRadar->m_fRadarActualX, 0.75f);
            EXPECT_NE(shown(0, 0), line3);
        }
    }
}

// Any mouse button on the picture switches between the split and the side by
// side layout, and the picture follows at once.
TEST_F(RadarPanel, AnyMouseButtonSwitchesTheLayout)
{
    m_Source.before = picture(600, 400, kBeforeBlue);
    m_Source.processed = picture(600, 400, kProcessedBlue);
    PPRadarPanel::SetSource(&m_Source);
    m_pRadar->UpdateRadarLabel(0.5f, 0.5f);
    struct Case
    {
        Qt::MouseButton button;
        int mode;
        QRgb right; // the picture at column 140 of the label
    };
    // Split: the right half continues the left one (origin 169); side by
    // side: a 131-wide window from 300 - 65.5 -> 234 shown twice.
    const Case cases[] = {
        {Qt::LeftButton, 1, processedAt(234 + 140 - 131, 102 + 10)},
        {Qt::RightButton, 0, processedAt(169 + 140, 102 + 10)},
        {Qt::MiddleButton, 1, processedAt(234 + 140 - 131, 102 + 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        QTest::mouseClick(m_pRadar->m_pRadarLabel, c.button, Qt::NoModifier, QPoint(20, 20));
        EXPECT_EQ(m_pRadar->m_iRadarMode, c.mode);
        EXPECT_EQ(shown(140, 10), c.right);
        EXPECT_EQ(shown(9, 10), beforeAt((c.mode ? 234 : 169) + 9, 102 + 10));
    }
}

// The compare button opens the window only through the registered source;
// without one it is disabled.
TEST_F(RadarPanel, CompareButtonNeedsARegisteredSource)
{
    EXPECT_FALSE(m_pRadar->m_pRadarWindowButton->isEnabled());
    PPRadarPanel::SetSource(&m_Source);
    ASSERT_TRUE(m_pRadar->m_pRadarWindowButton->isEnabled());
    QTest::mouseClick(m_pRadar->m_pRadarWindowButton, Qt::LeftButton);
    EXPECT_EQ(m_Source.compareWindows, 1);
    PPRadarPanel::SetSource(nullptr);
    EXPECT_FALSE(m_pRadar->m_pRadarWindowButton->isEnabled());
}

// A reset puts position, mode and lock back; the project keeps the state
// (read by an outside INI reader), the collapsible store the open state.
TEST_F(RadarPanel, ResetProjectKeysAndOpenState)
{
    m_pRadar->UpdateRadarLabel(0.2f, 0.3f);
    m_pRadar->RadarLabelClicked();
    m_pRadar->m_bRadarLocked = true;
    m_pRadar->Collapse(false);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.colorLumetra"));
    {
        QSettings settings(file, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    const QJsonObject ini = TestSupport::readIniWithPython(file);
    const QJsonObject section = ini.value(QStringLiteral("PostProcessingDock")).toObject();
    EXPECT_EQ(section.value(QStringLiteral("Radar")).toString(), QStringLiteral("false"));
    EXPECT_FLOAT_EQ(section.value(QStringLiteral("RadarActualX")).toString().toFloat(), 0.2f);
    EXPECT_FLOAT_EQ(section.value(QStringLiteral("RadarActualY")).toString().toFloat(), 0.3f);
    EXPECT_EQ(section.value(QStringLiteral("RadarMode")).toString(), QStringLiteral("1"));
    // The layout click asked for (-1, -1): kept as the last requested position.
    EXPECT_FLOAT_EQ(section.value(QStringLiteral("RadarLastX")).toString().toFloat(), -1.0f);
    EXPECT_EQ(section.value(QStringLiteral("RadarLocked")).toString(), QStringLiteral("true"));

    const TestSupport::CollapsibleStoreWindow mainWindow(dir.path() + QStringLiteral("/"));
    m_pDock->CollapsiblesToSettings();
    m_pRadar->Collapse(true);
    m_pDock->CollapsiblesFromSettings();
    EXPECT_FALSE(m_pRadar->IsOpened());

    m_pDock->ResetRadarLabel();
    EXPECT_FLOAT_EQ(m_pRadar->m_fRadarActualX, 0.5f);
    EXPECT_FLOAT_EQ(m_pRadar->m_fRadarLastY, 0.5f);
    EXPECT_EQ(m_pRadar->m_iRadarMode, 0);
    EXPECT_FALSE(m_pRadar->m_bRadarLocked);
}
