// The export row of the post-processing dock: after a hand-over from a host
// the user finishes here and sends the result back, or, in filter mode,
// leaves without sending anything.
#include "hdrpostprocessingdockwidget.h"

#include <QIcon>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "MP_settings.h"

void HDRPostProcessingDockWidget::InitializeExportArea()
{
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
    // The hosts as the hand-over names them; exact and case-sensitive. Every
    // call sets all four, so a later hand-over replaces the earlier choice.
    m_pExportCatalogButton->setVisible(sourceApplication == QLatin1String("HostCatalog"));
    m_pExportEditorButton->setVisible(sourceApplication == QLatin1String("HostEditor"));
    m_pExportEditorLiteButton->setVisible(sourceApplication == QLatin1String("HostEditorElements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
    Resize();
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    // The signal colours are the main window's; hidden buttons are styled
    // too, so that a hand-over arriving later finds them in the current style.
    QWidget* window = parentWidget();
    if (!window)
        return;
    for (QPushButton* button : ExportButtons())
        QMetaObject::invokeMethod(window, button == m_pExportCancelButton ? "SetButtonStyleRed" : "SetButtonStyleGreen",
                                  Q_ARG(QPushButton*, button));
}

// The three send buttons do the same: the main window sends the result to the
// host it recorded, whichever button names it.
void HDRPostProcessingDockWidget::exportCatalogButtonClicked()
{
    QMetaObject::invokeMethod(parentWidget(), "SendToImportApplication");
}

void HDRPostProcessingDockWidget::exportEditorButtonClicked()
{
    QMetaObject::invokeMethod(parentWidget(), "SendToImportApplication");
}

void HDRPostProcessingDockWidget::exportEditorLiteButtonClicked()
{
    QMetaObject::invokeMethod(parentWidget(), "SendToImportApplication");
}

// Ends the program at once, without a result for the host and without the
// question about unsaved work.
void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetAskForSaveProjectMode(0);
    QMetaObject::invokeMethod(parentWidget(), "exit");
}
