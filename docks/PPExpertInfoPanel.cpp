/*
 * Builds one row per ELine value, made of a button back to the finish mode, a label and a clear
 * button, and sets the rows' visibility from the state of the neighbouring panels. It keeps no
 * flags of its own: RecalcExpertInfoArea reads the film type, optimiser and grain controls through
 * the dock, and IsLineShown reads the result back from the labels. A clear button clicks the
 * owning panel's own control, so that panel's slot does the switching off, and the rows are then
 * recalculated. The neighbouring panels must exist before the first recalculation.
 */
#include "PPExpertInfoPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI_ComboBox.h"
#include "PPFilmTypePanel.h"
#include "PPGrainPanel.h"
#include "PPOptimiserPanel.h"
#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"

namespace {

// Icon names and texts of one row. The texts are untranslated keys that go through tr() when the
// row is built.
struct SLineText
{
    const char* icon;
    const char* tooltip;
    const char* label;
    const char* clearIcon;
    const char* clearTooltip;
};

// Indexed by ELine, so the entries must keep the enum's order; otherwise a row shows the icon and
// texts of another function. QT_TRANSLATE_NOOP just marks the strings, and its context has to stay
// the class name because tr() looks them up under it.
const SLineText kLines[PPExpertInfoPanel::eLineCount] = {
    {"InfoArea_Farbfilter", QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea ColorFilter Button"),
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "Farbfilter aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea ColorFilter Clear Button")},
    {"InfoArea_Fotofilm", QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "Fotofilm aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea FilmType Clear Button")},
    {"InfoArea_Optimizer", QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "Optimierungs-Assistent aktiv"), "InfoArea_Clear",
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea Optimizer Clear Button")},
    {"InfoArea_HSLBlend", QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea HSLBlend Button"),
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "X Zarod aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea HSLBlend Clear Button")},
    {"InfoArea_Farbtonung", QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea ColorTone Button"),
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "Farbtonung aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea ColorTone Clear Button")},
    {"InfoArea_Grain", QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "Natürliches Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea GrainAnalog Clear Button")},
    {"InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "Fraktales Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("PPExpertInfoPanel", "tooltip InfoArea GrainFraktal Clear Button")},
};

// A name the icon theme lacks yields the empty fallback icon, so the button keeps its 20 by 20
// place but shows no picture.
QPushButton* flatButton(QWidget* parent, const char* icon, const char* tooltip)
{
    auto* b = new QPushButton(parent);
    b->setFlat(true);
    b->setFixedSize(20, 20);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(PPParameterControls::ToolTip(PPExpertInfoPanel::tr(tooltip)));
    return b;
}

} // namespace

PPExpertInfoPanel::PPExpertInfoPanel(HDRPostProcessingDockWidget* dock)
    : QGroupBox(tr("Informations-Assistent"), dock), m_pDock(dock)
{
    setFixedWidth(285);
    setToolTip(PPParameterControls::ToolTip(tr("tooltip Informations-Assistent")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    for (int i = 0; i < eLineCount; ++i) {
        const SLineText& t = kLines[i];
        SLine& line = m_aLines[i];
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        line.pButton = flatButton(this, t.icon, t.tooltip);
        line.pLabel = new QLabel(tr(t.label), this);
        line.pClearButton = flatButton(this, t.clearIcon, t.clearTooltip);
        row->addWidget(line.pButton);
        row->addWidget(line.pLabel);
        row->addWidget(line.pClearButton);
        // The return buttons share one slot of the dock, the clear buttons one slot of this panel,
        // which tells them apart by sender().
        connect(line.pButton, &QPushButton::clicked, dock, &HDRPostProcessingDockWidget::finishModeButtonClicked);
        connect(line.pClearButton, &QPushButton::clicked, this, &PPExpertInfoPanel::infoAreaClearButtonClicked);
    }
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pInfoNoneActiveLabel = new QLabel(tr("keine Sonderfunktionen aktiv"), this);
    row->addWidget(m_pInfoNoneActiveLabel);
}

// The three widgets switch together, so the label alone can stand for the whole row in
// IsLineShown.
void PPExpertInfoPanel::ShowLine(ELine line, bool show)
{
    m_aLines[line].pButton->setVisible(show);
    m_aLines[line].pLabel->setVisible(show);
    m_aLines[line].pClearButton->setVisible(show);
}

bool PPExpertInfoPanel::IsLineShown(ELine line) const
{
    // isHidden() reports the row's own flag. isVisible() would also be false while the panel or
    // the dock is hidden, and the rows are recalculated in that state too if a caller asks for it.
    return !m_aLines[line].pLabel->isHidden();
}

// The lines passed a constant false stay hidden whatever the panels hold, and the "none active"
// test below leaves them out. Giving one of them a real condition means adding it to that test as
// well.
void PPExpertInfoPanel::RecalcExpertInfoArea()
{
    ShowLine(eColorFilter, false);
    ShowLine(eFilmType, m_pDock->FilmTypePanel()->m_pFilmTypComboBox->currentIndex() != 0);
    ShowLine(eOptimizer, m_pDock->OptimiserPanel()->m_pOptimizeAllActiveButton->isChecked());
    ShowLine(eHSLBlend, false);
    ShowLine(eColorTone, false);
    // The grain rows follow the enabled state of the reset buttons, which
    // PPGrainPanel::GrainAreaUpdate sets; a change to its rule changes these rows too.
    ShowLine(eGrainAnalog, m_pDock->GrainPanel()->m_pGrainAnalogResetButton->isEnabled());
    ShowLine(eGrainFraktal, m_pDock->GrainPanel()->m_pGrainFraktalResetButton->isEnabled());
    m_pInfoNoneActiveLabel->setVisible(!IsLineShown(eFilmType) && !IsLineShown(eOptimizer) &&
                                       !IsLineShown(eGrainAnalog) && !IsLineShown(eGrainFraktal));
}

void PPExpertInfoPanel::infoAreaClearButtonClicked()
{
    // sender() is set only while a signal is being delivered. After a direct call it is null, no
    // branch matches and the rows are just recalculated.
    const QObject* clear = sender();
    if (clear == m_aLines[eFilmType].pClearButton)
        m_pDock->FilmTypePanel()->m_pFilmTypResetButton->click();
    else if (clear == m_aLines[eOptimizer].pClearButton)
        m_pDock->OptimiserPanel()->m_pOptimizeAllInActiveButton->click();
    else if (clear == m_aLines[eGrainAnalog].pClearButton)
        m_pDock->GrainPanel()->m_pGrainAnalogResetButton->click();
    else if (clear == m_aLines[eGrainFraktal].pClearButton)
        m_pDock->GrainPanel()->m_pGrainFraktalResetButton->click();
    // click() runs the connected slots before it returns, so the panels already hold their new
    // state here and the cleared row disappears.
    RecalcExpertInfoArea();
}
