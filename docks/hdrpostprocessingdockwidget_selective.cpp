// The "lokale Anpassungen" group of the post-processing dock: opens the
// selective painter, switches its painted layers on and off in the chain and
// chooses where in the chain they apply (before or after the optimiser's
// second pass, the film type and the grain).
#include "hdrpostprocessingdockwidget.h"

#include "PPParameterControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "MP_settings.h"

// Builds the group and then brings the buttons and the calculation mode to their starting state.
// m_pContentLayout must exist before this runs. The group box owns the three buttons, and the dock
// owns the group box.
void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    m_pSelectivePainterGroupBox = new QGroupBox(tr("lokale Anpassungen"), this);
    m_pSelectivePainterGroupBox->setObjectName(QStringLiteral("selective_painter_group"));
    m_pSelectivePainterGroupBox->setFixedWidth(285);
    m_pSelectivePainterGroupBox->setToolTip(PPParameterControls::ToolTip(tr("tooltip SelectivePainter")));
    m_pContentLayout->addWidget(m_pSelectivePainterGroupBox);
    auto* layout = new QVBoxLayout(m_pSelectivePainterGroupBox);
    auto* row = new QHBoxLayout();
    // The row layout is created without a parent; adding it here hands it over to the group's
    // layout.
    layout->addLayout(row);

    m_pSelectivePainterOptimizerButton = new QPushButton(m_pSelectivePainterGroupBox);
    m_pSelectivePainterOptimizerButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_optimize")));
    m_pSelectivePainterOptimizerButton->setFixedSize(22, 22);
    m_pSelectivePainterOptimizerButton->setCheckable(true);
    m_pSelectivePainterOptimizerButton->setToolTip(
        PPParameterControls::ToolTip(tr("tooltip SelectivePainter Optimizer an/aus")));

    m_pSelectivePainterOpenButton = new QPushButton(QIcon::fromTheme(QStringLiteral("SP_open")),
                                                    tr("Lokale Anpassungen öffnen"), m_pSelectivePainterGroupBox);
    m_pSelectivePainterOpenButton->setObjectName(QStringLiteral("selective_painter_open"));
    m_pSelectivePainterOpenButton->setFixedHeight(32);
    m_pSelectivePainterOpenButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip SelectivePainter Öffnen")));

    m_pSelectivePainterActiveButton = new QPushButton(m_pSelectivePainterGroupBox);
    m_pSelectivePainterActiveButton->setObjectName(QStringLiteral("selective_painter_active"));
    m_pSelectivePainterActiveButton->setIcon(QIcon::fromTheme(QStringLiteral("StencilView")));
    m_pSelectivePainterActiveButton->setFixedSize(22, 22);
    m_pSelectivePainterActiveButton->setCheckable(true);
    m_pSelectivePainterActiveButton->setChecked(true);
    m_pSelectivePainterActiveButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip SelectivePainter an/aus")));

    row->addWidget(m_pSelectivePainterOptimizerButton);
    row->addWidget(m_pSelectivePainterOpenButton);
    row->addWidget(m_pSelectivePainterActiveButton);

    // The handlers hang on clicked, which Qt sends for user clicks but not for setChecked(). Code
    // can therefore set the buttons without starting a recalculation.
    connect(m_pSelectivePainterOptimizerButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);

    // Both calls read or set the buttons, so they come after their creation. The reset changes
    // just the buttons; the second call passes the resulting state on, here mode 1.
    ResetSelectivePainterArea();
    SetSelectiveCalcModefromButton();
}

// Translates the checked state of the active button into the mode: checked gives 1, unchecked
// gives 0. It does not recalculate, so the click handlers call UpdatePostProcessing() afterwards.
void HDRPostProcessingDockWidget::SetSelectiveCalcModefromButton()
{
    MP_UI_SetPPSelectiveCalcMode(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
}

// Leaves the calculation mode as it was. A caller that wants the mode to match the buttons has to
// call SetSelectiveCalcModefromButton() next.
void HDRPostProcessingDockWidget::ResetSelectivePainterArea()
{
    m_pSelectivePainterOptimizerButton->setChecked(false);
    m_pSelectivePainterActiveButton->setChecked(true);
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    // The mode has to be set before the update, or the chain would be computed with the previous
    // one.
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    // A click in either direction also switches the painted layers on. setChecked() sends no
    // clicked signal, so the chain is recomputed once, by the call below, and not a second time
    // through the other handler.
    m_pSelectivePainterActiveButton->setChecked(true);
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}
