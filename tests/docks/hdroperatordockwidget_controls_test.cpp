// The fusion dock's controls driven by clicks against a main window that only
// records what the dock asks of it.
#include "hdroperatordockwidget.h"

#include "gui_test_support.h"

#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

// Plays the main window for a dock that knows its parent just as a QMainWindow. The dock therefore
// reaches these methods by name through Qt's meta-object system, and a changed name or signature
// would cut the connection. That is also why the class needs Q_OBJECT and the moc include at the
// end.
class RecordingMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    QStringList calls;

    // The two style methods write different colour words, so a test can tell from a button's style
    // sheet which one the dock asked for.
    Q_INVOKABLE void SetButtonStyleGreen(QPushButton* button) const
    {
        button->setStyleSheet(QStringLiteral("QPushButton { background: green; }"));
    }
    Q_INVOKABLE void SetButtonStyleRed(QPushButton* button) const
    {
        button->setStyleSheet(QStringLiteral("QPushButton { background: red; }"));
    }

public slots:
    void SendToImportApplication() { calls << QStringLiteral("send"); }
    // The flag is read at the moment of the call. An entry of "exit ask=0" thus proves that the
    // dock switched the save question off before it asked to exit, not afterwards.
    void exit() { calls << QStringLiteral("exit ask=%1").arg(MP_UI_GetAskForSaveProjectMode()); }
};

namespace {

// Builds the application, the window and the dock in that order. The window is the dock's parent
// and deletes it, so dock is a plain pointer that must not be deleted here.
struct ControlsFixture
{
    ControlsFixture()
    {
        TestSupport::ensureApplication();
        window = std::make_unique<RecordingMainWindow>();
        dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), window.get());
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
    }

    std::unique_ptr<RecordingMainWindow> window;
    HDROperatorDockWidget* dock = nullptr;
};

// The maximum of the scroll bar is the height by which the content exceeds the viewport, and 0
// when everything fits.
int ScrollRange(HDROperatorDockWidget& dock)
{
    return dock.findChild<QScrollArea*>()->verticalScrollBar()->maximum();
}

// The widget lies wholly inside the scroll area's viewport, unscrolled.
void ExpectWhollyVisible(HDROperatorDockWidget& dock, QWidget* widget, const char* what)
{
    QScrollArea* area = dock.findChild<QScrollArea*>();
    // A failed ASSERT in a helper leaves just the helper; the calling test goes on.
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0) << what;
    // The rectangle is in viewport coordinates. A widget at y 500 with height 80 ends at 580 and
    // would fail in a viewport 560 high.
    const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    EXPECT_TRUE(area->viewport()->rect().contains(inViewport))
        << what << ": " << inViewport.y() << "+" << inViewport.height() << " in " << area->viewport()->height();
}

} // namespace

TEST(HDROperatorDockExport, SendButtonsSendAndCancelEndsWithoutSaveQuestion)
{
    ControlsFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // Starts at 1, so that the 0 recorded on exit must come from the click on the cancel button.
    MP_UI_SetAskForSaveProjectMode(1);
    for (QPushButton* send : {d.m_pExportCatalogButton, d.m_pExportEditorButton, d.m_pExportEditorLiteButton}) {
        f.window->calls.clear();
        send->setVisible(true);
        QTest::mouseClick(send, Qt::LeftButton);
        EXPECT_EQ(f.window->calls, QStringList{QStringLiteral("send")});
    }
    f.window->calls.clear();
    d.m_pExportCancelButton->setVisible(true);
    QTest::mouseClick(d.m_pExportCancelButton, Qt::LeftButton);
    EXPECT_EQ(f.window->calls, QStringList{QStringLiteral("exit ask=0")});
    // The setting is global to the process, so it goes back to 1 for the tests that follow.
    MP_UI_SetAskForSaveProjectMode(1);
}

TEST(HDROperatorDockExport, DynamicStylesheetsRestyleHiddenButtonsToo)
{
    ControlsFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // With "none" the three send buttons are hidden. They must still be styled, or a button shown
    // later would appear without its colour.
    d.SetExportAreaByImportApplication(QStringLiteral("none"), QString());
    d.SetDynamicStylesheets();
    for (QPushButton* send : {d.m_pExportCatalogButton, d.m_pExportEditorButton, d.m_pExportEditorLiteButton}) {
        EXPECT_TRUE(send->isHidden());
        EXPECT_TRUE(send->styleSheet().contains(QStringLiteral("green"))) << send->text().toStdString();
    }
    EXPECT_TRUE(d.m_pExportCancelButton->styleSheet().contains(QStringLiteral("red")));
}

TEST(HDROperatorDockExport, DockGrowsByTheShownButtonsAndShrinksBack)
{
    ControlsFixture f;
    HDROperatorDockWidget& d = *f.dock;
    f.window->show();
    QApplication::processEvents();
    // Height and scroll range without export buttons are the baseline. They are read after the
    // pending events, since the layout settles there.
    const int bare = d.height();
    const int bareRange = ScrollRange(d);
    ExpectWhollyVisible(d, d.m_pHDRPresetGroupBox, "presets alone");

    d.SetExportAreaByImportApplication(QStringLiteral("HostEditor"), QStringLiteral("FILTER"));
    QApplication::processEvents();
    EXPECT_GT(d.height(), bare);
    // The buttons bring their own room: no more to scroll than without them.
    EXPECT_LE(ScrollRange(d), bareRange);
    ExpectWhollyVisible(d, d.m_pExportEditorButton, "send button");
    ExpectWhollyVisible(d, d.m_pExportCancelButton, "cancel button");
    ExpectWhollyVisible(d, d.m_pHDRPresetGroupBox, "presets under the buttons");

    // Going back to "none" must give the exact starting height, so repeated switching cannot make
    // the dock creep larger.
    d.SetExportAreaByImportApplication(QStringLiteral("none"), QString());
    QApplication::processEvents();
    EXPECT_EQ(d.height(), bare);
    ExpectWhollyVisible(d, d.m_pHDRPresetGroupBox, "presets after none");
}

#include "hdroperatordockwidget_controls_test.moc"
