/*
 * Collects title, author and JPEG quality and passes them to the registered animation exports when
 * a save slot runs. The exports pointer is static, shared by the whole program, and also decides
 * whether the save button is enabled. Registration and panel creation may come in either order:
 * SetExports refreshes a panel that already exists, and the constructor reads the pointer for
 * itself.
 */
#include "PPWebAnimPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI_LineEdit.h"
#include "MP_math.h"
#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"

namespace {

// Null until something is registered. The registered object must stay alive until SetExports
// receives null or another one.
IPPAnimationExports* s_pExports = nullptr;

// The quality the slider starts at: 80 on its 10..100 range.
constexpr float kDefaultQualityPosition = 0.778f;

// Appends one labelled line to the group. The fixed label width makes the edit fields of both rows
// start at the same x position.
GUI::CLineEdit* textRow(QGroupBox* group, QVBoxLayout* layout, const QString& label, const QString& tooltip)
{
    auto* row = new QHBoxLayout;
    auto* name = new QLabel(label, group);
    name->setFixedWidth(70);
    auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), group);
    edit->setFixedHeight(22);
    edit->setToolTip(PPParameterControls::ToolTip(tooltip));
    row->addWidget(name);
    row->addWidget(edit);
    layout->addLayout(row);
    return edit;
}

} // namespace

void PPWebAnimPanel::SetExports(IPPAnimationExports* exports)
{
    s_pExports = exports;
    // The dock may not exist yet, or may not have built this panel; then only the pointer is
    // stored.
    if (g_pHDRPostProcessingDockWidget && g_pHDRPostProcessingDockWidget->WebAnimPanel())
        g_pHDRPostProcessingDockWidget->WebAnimPanel()->UpdateSaveButton();
}

IPPAnimationExports* PPWebAnimPanel::Exports()
{
    return s_pExports;
}

PPWebAnimPanel::PPWebAnimPanel(HDRPostProcessingDockWidget* dock) : QGroupBox(tr("Web-Animationen"), dock)
{
    setObjectName(QStringLiteral("web_animation_group"));
    setFixedWidth(285);
    setToolTip(PPParameterControls::ToolTip(tr("tooltip Web-Animationen")));
    auto* layout = new QVBoxLayout(this);

    m_pWebAnimTitleEdit = textRow(this, layout, tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAuthorEdit = textRow(this, layout, tr("Autor:"), tr("Tooltip WebAnim Autor"));

    m_pWebAnimJpgQualitySlider = new HDRSlider(
        this, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, "
                       "stop:0.75 #3faf3f, stop:1 #3faf3f"),
        false);
    m_pWebAnimJpgQualitySlider->setToolTip(PPParameterControls::ToolTip(tr("tooltip Jpg-Qualität")));
    m_pWebAnimJpgQualitySlider->SetValueF(kDefaultQualityPosition);
    // The centre equals the start value, so both marks lie at quality 80.
    m_pWebAnimJpgQualitySlider->SetCenterValueF(kDefaultQualityPosition);
    layout->addWidget(m_pWebAnimJpgQualitySlider);

    m_pWebAnimSaveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb"), QIcon()),
                                           tr("Web-Animation speichern"), this);
    m_pWebAnimSaveButton->setObjectName(QStringLiteral("web_animation_save"));
    m_pWebAnimSaveButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setFixedHeight(40);
    layout->addWidget(m_pWebAnimSaveButton);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &PPWebAnimPanel::webAnimSaveButtonClicked);
    // Needs the button created above, as UpdateSaveButton dereferences it unchecked.
    UpdateSaveButton();
    hide();
}

// Maps the slider position 0..1 linearly to 10..100 and cuts off the fraction: the start position
// 0.778 gives 80.02 and so 80, while 0.5 gives 55. The cast truncates, which is why the start
// position lies slightly above the exact seven ninths.
int PPWebAnimPanel::Quality() const
{
    const float q = m_pWebAnimJpgQualitySlider->GetValueF() * 90.0f + 10.0f;
    return static_cast<int>(MP_clamp(q, 1.0f, 100.0f));
}

void PPWebAnimPanel::UpdateSaveButton()
{
    m_pWebAnimSaveButton->setEnabled(s_pExports != nullptr);
}

// The pointer is tested again because the slot is public and can be called without the button.
// Author goes before title here, the reverse of the order on screen. The metadata switch is off,
// and the width of 0 leaves the frame width automatic.
void PPWebAnimPanel::webAnimSaveButtonClicked()
{
    if (s_pExports)
        s_pExports->CalcWebAnim(false, 1, Quality(), 0, 0, 0, 0, 0, m_pWebAnimAuthorEdit->text(),
                                m_pWebAnimTitleEdit->text());
}

// Hands over the same arguments as the web animation, so both read quality, author and title at
// the moment of the call.
void PPWebAnimPanel::webAnimVideoSaveButtonClicked()
{
    if (s_pExports)
        s_pExports->CalcVideoAnim(false, 1, Quality(), 0, 0, 0, 0, 0, m_pWebAnimAuthorEdit->text(),
                                  m_pWebAnimTitleEdit->text());
}
