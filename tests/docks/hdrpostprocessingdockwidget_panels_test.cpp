// The panels beside the post-processing dock's operator list, each through
// the dock as the main window uses it.
#include "hdrpostprocessingdockwidget.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QStringList>

#include <memory>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "postprocessing/CPostProcessing.h"

// Stands in for the main window: records what the dock asks of it.
class PanelsMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    QStringList calls;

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
    void exit() { calls << QStringLiteral("exit ask=%1").arg(MP_UI_GetAskForSaveProjectMode()); }
};

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class PostProcessingPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        GUI::SetOptionsServices(&m_Options);
        m_pWindow = std::make_unique<PanelsMainWindow>();
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        QObject::connect(m_pDock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
    }
    void TearDown() override
    {
        m_pWindow.reset();
        GUI::SetOptionsServices(nullptr);
        MP_UI_SetAskForSaveProjectMode(1);
    }

    NoQuestions m_Options;
    CPostProcessing m_Chain;
    std::unique_ptr<PanelsMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    int m_iRecomputes = 0;
};

// Each hand-over shows the one send button of its host and, in filter mode,
// the cancel button; names compare exactly; every call replaces the last.
TEST_F(PostProcessingPanels, ExportButtonsFollowTheHostAndPlugInType)
{
    HDRPostProcessingDockWidget& d = *m_pDock;
    for (QPushButton* b : {d.m_pExportCatalogButton, d.m_pExportEditorButton, d.m_pExportEditorLiteButton,
                           d.m_pExportCancelButton})
        EXPECT_TRUE(b->isHidden()) << "no hand-over shows no export button";
    struct Case
    {
        const char* application;
        const char* type;
        bool catalog, editor, lite, cancel;
    };
    const Case cases[] = {
        {"HostEditor", "FILTER", false, true, false, true},
        {"HostCatalog", "EXPORT", true, false, false, false},
        {"HostEditorElements", "FILTER", false, false, true, true},
        {"hosteditor", "FILTER", false, false, false, true},
        {"Unbekannt", "AUTOMATE", false, false, false, false},
        {"none", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        d.SetExportAreaByImportApplication(c.application, c.type);
        EXPECT_EQ(!d.m_pExportCatalogButton->isHidden(), c.catalog);
        EXPECT_EQ(!d.m_pExportEditorButton->isHidden(), c.editor);
        EXPECT_EQ(!d.m_pExportEditorLiteButton->isHidden(), c.lite);
        EXPECT_EQ(!d.m_pExportCancelButton->isHidden(), c.cancel);
    }
    EXPECT_EQ(d.m_pExportEditorButton->text(), QStringLiteral("  Export -> Bildeditor"));
    EXPECT_EQ(d.m_pExportEditorButton->height(), 46);
    EXPECT_EQ(d.m_pExportCancelButton->height(), 36);
    EXPECT_TRUE(d.m_pExportCatalogButton->isFlat());
    // The main window's signal colours, also on hidden buttons.
    EXPECT_TRUE(d.m_pExportEditorLiteButton->styleSheet().contains("green"));
    EXPECT_TRUE(d.m_pExportCancelButton->styleSheet().contains("red"));
}

// The send buttons all ask the main window for the one hand-back; cancel
// clears the ask-for-save flag before it ends the program.
TEST_F(PostProcessingPanels, ExportButtonsSendBackOrLeaveWithoutAsking)
{
    HDRPostProcessingDockWidget& d = *m_pDock;
    d.m_pExportCatalogButton->click();
    d.m_pExportEditorButton->click();
    d.m_pExportEditorLiteButton->click();
    EXPECT_EQ(m_pWindow->calls, QStringList({"send", "send", "send"}));
    m_pWindow->calls.clear();
    MP_UI_SetAskForSaveProjectMode(1);
    d.m_pExportCancelButton->click();
    EXPECT_EQ(m_pWindow->calls, QStringList({"exit ask=0"}));
    EXPECT_EQ(m_iRecomputes, 0);
}

} // namespace

#include "hdrpostprocessingdockwidget_panels_test.moc"
