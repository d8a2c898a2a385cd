// The colour tones group's buttons in the real main window: each toning
// button shows a swatch of the tone colour its toning sets.
#include "PPColorTonesPanel.h"
#include "hdrpostprocessingdockwidget.h"
#include "postprocessing/CColorTones.h"

#include "window_test_support.h"

#include <QImage>
#include <QPushButton>

namespace {

using ColorTonesIconsTest = AppTest::WindowTest;

TEST_F(ColorTonesIconsTest, ToningButtonsShowTheirToneColour)
{
    ASSERT_NE(g_pHDRPostProcessingDockWidget, nullptr);
    PPColorTonesPanel* panel = g_pHDRPostProcessingDockWidget->ColorTonesPanel();
    const QSize size(16, 16);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        const QPixmap pixmap = panel->m_apColorTonesButtons[i]->icon().pixmap(size);
        ASSERT_FALSE(pixmap.isNull());
        const QColor shown = pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
        float r, g, b;
        ColorTones::Colors(PPColorTonesPanel::kPresets[i].angle, &r, &g, &b, nullptr, nullptr, nullptr);
        EXPECT_NEAR(shown.red(), r * 255.0f, 1.5f);
        EXPECT_NEAR(shown.green(), g * 255.0f, 1.5f);
        EXPECT_NEAR(shown.blue(), b * 255.0f, 1.5f);
    }
}

} // namespace
