// The export row of the post-processing dock: after a hand-over from a host
// the user finishes here and sends the result back, or, in filter mode,
// leaves without sending anything.
#include "hdrpostprocessingdockwidget.h"
#include "exportarea.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the four export buttons of the dock from a table, hides them, and leaves the choice of
// which to show to ExportArea once the source application and plugin type are known. ExportButtons
// gathers the member pointers for showing and styling, so InitializeExportArea has to run before
// either. The three export slots end in the same ExportArea::Send call, while the cancel slot goes
// to ExportArea::Cancel.
void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // Each row holds the address of the dock's member pointer, so the loop can store the new
    // button there. The texts are plain literals marked for translation and are translated only in
    // the loop by tr().
    struct SButton
    {
        QPushButton** member;
        const char* text;
        const char* icon;
        const char* tip;
        int height;
        void (HDRPostProcessingDockWidget::*slot)();
    };
    const SButton buttons[] = {
        {&m_pExportCatalogButton, QT_TR_NOOP("Export -> Katalog"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Catalog"), 46,
         &HDRPostProcessingDockWidget::exportCatalogButtonClicked},
        {&m_pExportEditorButton, QT_TR_NOOP("Export -> Bildeditor"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Editor"), 46,
         &HDRPostProcessingDockWidget::exportEditorButtonClicked},
        {&m_pExportEditorLiteButton, QT_TR_NOOP("Export -> Bildeditor (kompakt)"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Editor Lite"), 46,
         &HDRPostProcessingDockWidget::exportEditorLiteButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         &HDRPostProcessingDockWidget::exportCancelButtonClicked},
    };
    for (const SButton& b : buttons) {
        auto* button = new QPushButton(this);
        m_pContentLayout->addWidget(button);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(b.icon)));
        button->setText(QStringLiteral("  ") + tr(b.text));
        button->setToolTip(PPParameterControls::ToolTip(tr(b.tip)));
        button->setFlat(true);
        button->setFixedHeight(b.height);
        connect(button, &QPushButton::clicked, this, b.slot);
        *b.member = button;
    }
    // Hiding waits until the loop is done, because ExportButtons reads the members the loop fills
    // in.
    for (QPushButton* button : ExportButtons())
        button->hide();
}

std::array<QPushButton*, 4> HDRPostProcessingDockWidget::ExportButtons() const
{
    return {m_pExportCatalogButton, m_pExportEditorButton, m_pExportEditorLiteButton, m_pExportCancelButton};
}

void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(const QString& sourceApplication,
                                                                   const QString& pluginType)
{
    ExportArea::ShowFor(ExportButtons(), sourceApplication, pluginType);
    // Runs after the visibility has changed, so that the size is worked out for the buttons now
    // shown.
    Resize();
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    ExportArea::Style(ExportButtons(), parentWidget());
}

void HDRPostProcessingDockWidget::exportCatalogButtonClicked()
{
    // The call carries only the parent widget, so ExportArea is not told here which of the three
    // buttons was pressed.
    ExportArea::Send(parentWidget());
}

void HDRPostProcessingDockWidget::exportEditorButtonClicked()
{
    ExportArea::Send(parentWidget());
}

void HDRPostProcessingDockWidget::exportEditorLiteButtonClicked()
{
    ExportArea::Send(parentWidget());
}

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    ExportArea::Cancel(parentWidget());
}
