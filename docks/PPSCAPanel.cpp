/*
 * Offers a fixed table of levels in a combo box and turns the chosen row into the engine's
 * per-pixel mode and the two options switches. A choice in the combo and a project load both end
 * in SetSCAByComboBoxIndex, which only sets modes. The combo's slot adds the usage count and the
 * recomputation; after a load the recomputation is left to the caller.
 */
#include "PPSCAPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "GUI_ComboBox.h"
#include "MP_settings.h"
#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"
#include "usagecounter.h"

std::function<void(bool, bool)> PPSCAPanel::s_SetLuminanceAutoMode;

namespace {

struct SLevel
{
    // Only marked for translation in the table; tr() looks it up when the constructor fills the
    // combo.
    const char* text;
    bool automatic;
    bool perPixel;
    int engineMode;
};

// The row number is the combo index and also the number a project stores, so moving or inserting
// rows changes what saved projects select.
const SLevel kLevels[] = {
    {QT_TRANSLATE_NOOP("PPSCAPanel", "inaktiv"), false, false, 0},
    {QT_TRANSLATE_NOOP("PPSCAPanel", "Bildmittelwert"), true, false, 0},
    {QT_TRANSLATE_NOOP("PPSCAPanel", "Supersampling"), true, true, 0x2221},
    {QT_TRANSLATE_NOOP("PPSCAPanel", "Supersampling Konturenschutz"), true, true, 0x22221},
};

} // namespace

PPSCAPanel::PPSCAPanel(HDRPostProcessingDockWidget* dock)
    : QGroupBox(tr("intelligenter Farbraum (SCA)"), dock), m_pDock(dock)
{
    setMinimumWidth(285);
    setMaximumWidth(285);
    setToolTip(PPParameterControls::ToolTip(tr("tooltip intelligenter Farbraum (SCA) Groupbox")));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    m_pSCAComboBox = new GUI::CComboBox(this, false);
    m_pSCAComboBox->setToolTip(PPParameterControls::ToolTip(tr("Tooltip SCA ComboBox")));
    for (const SLevel& level : kLevels)
        m_pSCAComboBox->addItem(tr(level.text));
    m_pSCAComboBox->setMaxVisibleItems(m_pSCAComboBox->count());
    // Selected before the signal is connected, so building the panel neither counts a usage event
    // nor recomputes; the direct call below applies the level.
    m_pSCAComboBox->setCurrentIndex(1);
    connect(m_pSCAComboBox, &QComboBox::currentIndexChanged, this, &PPSCAPanel::SCAComboBoxClicked);
    row->addWidget(m_pSCAComboBox);
    SetSCAByComboBoxIndex();

    m_pSCAActiveButton = new QPushButton(this);
    m_pSCAActiveButton->setIcon(QIcon::fromTheme(QStringLiteral("StencilView"), QIcon()));
    m_pSCAActiveButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip SCA anzeigen an/aus")));
    m_pSCAActiveButton->setFixedSize(22, 22);
    m_pSCAActiveButton->setCheckable(true);
    connect(m_pSCAActiveButton, &QPushButton::clicked, this, &PPSCAPanel::SCAActiveButtonClicked);
    m_pSCAActiveButton->hide();
    row->addWidget(m_pSCAActiveButton);
}

void PPSCAPanel::SetSCAByComboBoxIndex()
{
    const int index = m_pSCAComboBox->currentIndex();
    // The combo reports -1 without a selection; engine and options then keep their modes.
    if (index < 0 || index >= static_cast<int>(std::size(kLevels)))
        return;
    const SLevel& level = kLevels[index];
    MP_UI_SetAdaptiveLumPerPixelMode(level.engineMode);
    if (s_SetLuminanceAutoMode)
        s_SetLuminanceAutoMode(level.automatic, level.perPixel);
    // The options' per-pixel switch sets its own engine mode; the level's
    // mode is the one that holds.
    MP_UI_SetAdaptiveLumPerPixelMode(level.engineMode);
}

bool PPSCAPanel::IsDisplayOn() const
{
    return m_pSCAActiveButton->isChecked();
}

void PPSCAPanel::SCAComboBoxClicked()
{
    SetSCAByComboBoxIndex();
    Helper::CountUsageEvent(QStringLiteral("0409_SCAChanged"));
    m_pDock->UpdatePostProcessing(true, true);
}

void PPSCAPanel::SCAActiveButtonClicked()
{
    m_pDock->UpdatePostProcessing(true, true);
}

void PPSCAPanel::SaveProject(QSettings& settings) const
{
    settings.setValue(QStringLiteral("PostProcessingDock/ScaSelectIndex"), m_pSCAComboBox->currentIndex());
}

void PPSCAPanel::LoadProject(QSettings& settings)
{
    const QString key = QStringLiteral("PostProcessingDock/ScaSelectIndex");
    if (!settings.contains(key))
        return;
    {
        // Without the blocker a changed index would run SCAComboBoxClicked, counting a user action
        // and recomputing in the middle of the load.
        const QSignalBlocker blocker(m_pSCAComboBox);
        m_pSCAComboBox->setCurrentIndex(settings.value(key).toInt());
    }
    SetSCAByComboBoxIndex();
}
