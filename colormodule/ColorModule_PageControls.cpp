/*
 * Builds a fixed-width panel with the button that closes the dialog, and locks that button with
 * the rest of the dialog.
 */
#include "ColorModule.h"
#include "ColorModule_LayerList.h"

#include "GUI_PushButton.h"

#include <QHBoxLayout>

namespace ColorModule {

CPageControls::CPageControls(CColorModule* dialog, QWidget* parent)
    : CControlBase<GUI::CGlobalSectionFrame>(dialog, parent)
{
    setFixedWidth(480);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 14, 12, 18);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(454, 34);
    m_pCloseButton->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Close")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignHCenter);
    if (dialog)
        connect(m_pCloseButton, &QPushButton::clicked, dialog, &CColorModule::OnClose);
}

void CPageControls::Update(unsigned int)
{
    // Disabling the panel disables the close button too, as its child, so the lock holds for it as
    // well. The flags play no part.
    setEnabled(!IsLocked());
}

} // namespace ColorModule
