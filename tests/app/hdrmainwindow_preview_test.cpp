// The central preview inside the main window: a picture opened before the
// window is laid out (command line, hand-over) ends up fitted to the view,
// and the zoom shortcuts and tool-bar buttons drive the zoom.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrpreviewlabel.h"
#include "hdrslider.h"
#include "options.h"
#include "usagecounter.h"

#include "MP_settings.h"

#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>

#include <memory>

namespace {

class PreviewInWindowTest : public AppTest::WindowTest
{
protected:
    QString makePhoto(const QString& name, const QString& size)
    {
        const QString path = QDir(home()).filePath(name);
        return QProcess::execute("convert", {"-size", size, "gradient:yellow-navy", path}) == 0 ? path : QString();
    }
    // The zoom the fit rule gives for the view's present size.
    int expectedFit() const
    {
        const HDRImagePreview& p = *window->m_pImagePreview;
        const float W = p.m_pScrollArea->width(), H = p.m_pScrollArea->height();
        const float pw = p.PictureSize().width(), ph = p.PictureSize().height();
        return std::clamp(W / H >= pw / ph ? int(H / ph * 99.0f) : int(W / pw * 99.0f), 5, 1000);
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // A 900 x 600 photo opened in the shown window of 1400 x 900; false
    // without ImageMagick.
    bool openShown(const QString& name)
    {
        const QString photo = makePhoto(name, "900x600");
        if (photo.isEmpty())
            return false;
        window->resize(1400, 900);
        window->show();
        window->loadImage(photo);
        settle();
        return true;
    }
};

} // namespace

TEST_F(PreviewInWindowTest, APictureOpenedBeforeTheWindowIsShownIsFittedToTheView)
{
    const QString photo = makePhoto("start.png", "1200x800");
    ASSERT_FALSE(photo.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    // As from the command line: loaded while the window is hidden, so the
    // view still has its default size.
    w.loadImage(photo);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRImagePreview& p = *w.m_pImagePreview;
    EXPECT_TRUE(p.m_pFitButton->isChecked());

    w.resize(1600, 1000);
    w.show();
    settle();
    ASSERT_GT(p.m_pScrollArea->width(), 400);
    EXPECT_EQ(p.Zoom(), expectedFit());
    EXPECT_GT(p.Zoom(), 30);
    // The canvas is the picture at that zoom, inside the view.
    EXPECT_EQ(p.m_pPreviewLabel->width(), int(p.PictureSize().width() * (p.Zoom() / 100.0f)));
    EXPECT_LE(p.m_pPreviewLabel->width(), p.m_pScrollArea->width());
    EXPECT_LE(p.m_pPreviewLabel->height(), p.m_pScrollArea->height());

    // The view follows the window while fit stays on.
    w.resize(1100, 900);
    settle();
    EXPECT_EQ(p.Zoom(), expectedFit());
}

TEST_F(PreviewInWindowTest, ZoomShortcutsAndButtonsDriveTheZoom)
{
    ASSERT_TRUE(openShown("zoom.png"));
    HDRMainWindow& w = *window;
    HDRImagePreview& p = *w.m_pImagePreview;
    const int fitted = p.Zoom();
    EXPECT_EQ(fitted, expectedFit());

    // The window shortcuts come from the shipped shortcut file.
    ASSERT_NE(w.zoomInShortcut, nullptr);
    ASSERT_NE(w.zoomOutShortcut, nullptr);
    ASSERT_NE(w.zoomFitToScreenShortcut, nullptr);
    ASSERT_NE(w.zoomActualSizeShortcut, nullptr);
    EXPECT_EQ(w.zoomInShortcut->key(), QKeySequence(Qt::Key_Plus));

    emit w.zoomInShortcut->activated();
    EXPECT_EQ(p.Zoom(), fitted / 25 * 25 + 25);
    EXPECT_FALSE(p.m_pFitButton->isChecked());
    emit w.zoomInShortcut->activated();
    EXPECT_EQ(p.Zoom(), fitted / 25 * 25 + 50);
    emit w.zoomOutShortcut->activated();
    EXPECT_EQ(p.Zoom(), fitted / 25 * 25 + 25);
    emit w.zoomActualSizeShortcut->activated();
    EXPECT_EQ(p.Zoom(), 100);
    EXPECT_EQ(p.m_pPreviewLabel->width(), 900);
    emit w.zoomFitToScreenShortcut->activated();
    EXPECT_EQ(p.Zoom(), fitted);

    // The tool-bar buttons: 1:1 and fit (checkable).
    p.m_pActualSizeButton->click();
    EXPECT_EQ(p.Zoom(), 100);
    p.m_pFitButton->click();
    EXPECT_EQ(p.Zoom(), fitted);
    EXPECT_TRUE(p.m_pFitButton->isChecked());
}

TEST_F(PreviewInWindowTest, ANewProjectIsFittedAgain)
{
    const QString first = makePhoto("first.png", "900x600");
    const QString second = makePhoto("second.png", "300x1200");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    HDRMainWindow& w = *window;
    w.resize(1400, 900);
    w.show();
    w.loadImage(first);
    settle();
    HDRImagePreview& p = *w.m_pImagePreview;
    p.actualSizeClicked();
    w.loadImage(second);
    settle();
    EXPECT_EQ(p.Zoom(), expectedFit());
    EXPECT_TRUE(p.m_pFitButton->isChecked());
}

namespace {

// Keeps what the window hands to its usage counter.
struct RecordingUsage : Helper::IUsageCounter
{
    void HandleValue(const QString& name, int) override { values << name; }
    void OnlineStatisticCallCounter(const QString& event) override { events << event; }
    QStringList values, events;
};

// Turning the clipped-pixel display on counts it and names its usage event;
// turning it off does neither.
TEST_F(PreviewInWindowTest, TheClippedPixelDisplayReportsItsUse)
{
    ASSERT_TRUE(openShown("clip.png"));
    HDRMainWindow& w = *window;
    HDRImagePreview& p = *w.m_pImagePreview;
    ASSERT_TRUE(p.m_pBorderPixelButton->isVisible());
    RecordingUsage usage;
    Helper::SetUsageCounter(&usage);
    const auto click = [&p] {
        const QPoint centre = p.m_pBorderPixelButton->rect().center();
        AppTest::sendMouse(p.m_pBorderPixelButton, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        AppTest::sendMouse(p.m_pBorderPixelButton, QEvent::MouseButtonRelease, centre, Qt::NoButton);
    };
    click();
    ASSERT_TRUE(p.m_pBorderPixelButton->isChecked());
    const QStringList on = usage.events;
    click();
    Helper::SetUsageCounter(&w);
    EXPECT_EQ(on.count("0303_BorderPixel"), 1) << on.join(",").toStdString();
    EXPECT_EQ(usage.events.count("0303_BorderPixel"), 1);
    EXPECT_EQ(usage.values.count("m_iBorderPixelViewed"), 1);
}

} // namespace
