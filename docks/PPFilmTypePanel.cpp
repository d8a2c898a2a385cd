/*
 * Fills the film type list from a table, keeps the controls beside it in step with the chosen row
 * and hands that row to the presets dock and the post-processing chain. A user's choice arrives
 * through the list's signal, is applied by handleFilmTypIndexChanged and then recomputes the
 * picture. Choices made in code go through SelectPosition, which blocks that signal, so the caller
 * decides about recomputing. List positions and table rows are different numbers because
 * separators take up positions: projects store the position, the chain gets the row. Applying a
 * type resets both sliders, so stored slider values must be set afterwards.
 */
#include "PPFilmTypePanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "GUI_ComboBox.h"
#include "MP_settings.h"
#include "PPParameterControls.h"
#include "PPVariantBrowsing.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

namespace {

// Takes a key marked with QT_TR_NOOP inside the class and looks it up at run time under the same
// context.
QString tip(const char* key)
{
    return PPParameterControls::ToolTip(PPFilmTypePanel::tr(key));
}

QPushButton* smallButton(QWidget* parent, const char* icon, const char* tooltip, QSize size)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tip(tooltip));
    b->setFixedSize(size);
    return b;
}

} // namespace

// Order matters here: the list is filled before its signal is connected, and the sliders that the
// signal's slot uses are created last. Adding the first item moves the current index from -1 to 0,
// which would otherwise run filmTypIndexChanged on null sliders.
PPFilmTypePanel::PPFilmTypePanel(HDRPostProcessingDockWidget* dock, const QString& filmTypeFile)
    : QGroupBox(tr("Filmtyp"), dock), m_pDock(dock)
{
    setMinimumWidth(285);
    setMaximumWidth(285);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 5, 11, 11);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    m_pFilmTypBrowserButton =
        smallButton(this, "HDRBrowser", QT_TR_NOOP("Tooltip FilmType Browser Button"), QSize(32, 26));
    // Enabled by the dock once the main window has a variant browser.
    m_pFilmTypBrowserButton->setEnabled(false);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this, &PPFilmTypePanel::filmTypeTypBrowserButtonClicked);
    row->addWidget(m_pFilmTypBrowserButton);

    m_pFilmTypResetButton =
        smallButton(this, "FilmTypeToDefault", QT_TR_NOOP("Tooltip Filmtyp ResetButton"), QSize(17, 20));
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &PPFilmTypePanel::filmTypResetButtonClicked);
    row->addWidget(m_pFilmTypResetButton);

    m_pFilmTypComboBox = new GUI::CComboBox(this, false);
    m_pFilmTypComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip Filmtyp")));
    QString log;
    m_Table.Load(filmTypeFile, &log);
    // fputs adds no newline, so the log appears exactly as Load wrote it.
    std::fputs(log.toLocal8Bit().constData(), stdout);
    // A negative row marks a separator; for the others the row travels as item data. With the rows
    // 0, 1, -1, 2 the last entry sits at position 3 but carries row 2, so a position must not be
    // used as a row.
    for (const CFilmTypeTable::SEntry& e : m_Table.Entries()) {
        if (e.row < 0)
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        else
            // The names are data of the shipped file; the translation files
            // carry them under the file's name.
            m_pFilmTypComboBox->addItem(
                QCoreApplication::translate("filmtypes_color.xml", e.name.toUtf8().constData()), e.row);
    }
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(26);
    m_pFilmTypComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &PPFilmTypePanel::filmTypIndexChanged);
    row->addWidget(m_pFilmTypComboBox);

    // Mode 0 means before the operators, and other values mean after them. The two buttons mirror
    // each other from the start.
    const bool pre = MP_UI_GetFilmTypeAfterPPMode() == 0;
    m_pFilmTypPreButton = smallButton(this, "FilmTypPre", QT_TR_NOOP("Tooltip Filmtyp PreButton"), QSize(17, 20));
    m_pFilmTypPreButton->setCheckable(true);
    m_pFilmTypPreButton->setChecked(pre);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &PPFilmTypePanel::filmTypPreButtonClicked);
    row->addWidget(m_pFilmTypPreButton);
    m_pFilmTypPostButton = smallButton(this, "FilmTypPost", QT_TR_NOOP("Tooltip Filmtyp PostButton"), QSize(17, 20));
    m_pFilmTypPostButton->setCheckable(true);
    m_pFilmTypPostButton->setChecked(!pre);
    // The pre button alone switches: checked runs the look before the
    // operators, unchecked after them.
    m_pFilmTypPostButton->hide();
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &PPFilmTypePanel::filmTypPostButtonClicked);
    row->addWidget(m_pFilmTypPostButton);

    m_pFilmTypIntensitySlider =
        new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100, 10, 1, false,
                      QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), false);
    m_pFilmTypIntensitySlider->setToolTip(tip(QT_TR_NOOP("tooltip Filmtype Intensity Slider")));
    // 1.0 is the full 100 %, and handleFilmTypIndexChanged returns to it with each newly applied
    // type.
    m_pFilmTypIntensitySlider->SetCenterValueF(1.0f);
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    PPParameterControls::UsePanelKeyInterval(m_pFilmTypIntensitySlider);
    m_pFilmTypIntensitySlider->hide();
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &PPFilmTypePanel::filmTypIntensitySliderChanged);
    layout->addWidget(m_pFilmTypIntensitySlider);

    m_pFilmTypGrainingSlider = new HDRSlider(
        this, tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        false);
    m_pFilmTypGrainingSlider->setToolTip(tip(QT_TR_NOOP("tooltip Filmtype Graining Slider")));
    // Just a starting value while the slider is hidden; applying a type replaces both centre and
    // value with the grain strength of its row.
    m_pFilmTypGrainingSlider->SetCenterValueF(0.2f);
    m_pFilmTypGrainingSlider->SetValueF(0.2f);
    PPParameterControls::UsePanelKeyInterval(m_pFilmTypGrainingSlider);
    m_pFilmTypGrainingSlider->hide();
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this, &PPFilmTypePanel::filmTypGrainingSliderChanged);
    layout->addWidget(m_pFilmTypGrainingSlider);
}

int PPFilmTypePanel::SelectedRow() const
{
    // Without a current entry, currentData() is an invalid QVariant; it becomes row 0, the row for
    // which the sliders are hidden.
    const QVariant data = m_pFilmTypComboBox->currentData();
    return data.isValid() ? data.toInt() : 0;
}

float PPFilmTypePanel::Intensity() const
{
    return m_pFilmTypIntensitySlider->GetValueF();
}

float PPFilmTypePanel::Graining() const
{
    return m_pFilmTypGrainingSlider->GetValueF();
}

void PPFilmTypePanel::ShowRowControls(int row)
{
    m_pFilmTypIntensitySlider->setVisible(row != 0);
    m_pFilmTypGrainingSlider->setVisible(row != 0);
    m_pFilmTypResetButton->setEnabled(row != 0);
}

// Recomputes nothing by itself; filmTypIndexChanged and the browser's compute callback do that
// after this call. It runs even if the same position is selected again, and then the sliders lose
// what the user set.
void PPFilmTypePanel::handleFilmTypIndexChanged()
{
    const int row = SelectedRow();
    ShowRowControls(row);
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    const CFilmTypeTable::SRow* values = m_Table.Row(row);
    // A row the table doesn't have gives no grain, and table values are limited to the slider's
    // range: 1.4 becomes 1.0.
    const float grain =
        values ? std::clamp((*values)[CFilmTypeTable::eGrainStrength], 0.0f, 1.0f) : 0.0f;
    // The centre comes first because SetToCenterValue takes the value from it. It also stays
    // behind as the type's default, which LoadProject uses when a project has no graining value.
    m_pFilmTypGrainingSlider->SetCenterValueF(grain);
    m_pFilmTypGrainingSlider->SetToCenterValue();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllFilmTypes(row);
    // There may be no current chain yet; the choice then remains in the list, where SelectedRow
    // finds it.
    if (CPostProcessing* chain = m_pDock->CurrentPostProcessing())
        chain->SetFilmTyp(row);
}

void PPFilmTypePanel::RecomputeWithPreviews()
{
    m_pDock->RecomputeWithPresetPreviews();
}

void PPFilmTypePanel::filmTypIndexChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0411_FotofilmChanged"));
    handleFilmTypIndexChanged();
    RecomputeWithPreviews();
}

void PPFilmTypePanel::filmTypResetButtonClicked()
{
    // The list's signal does the rest through filmTypIndexChanged. At index 0 already, Qt emits
    // nothing and nothing is recomputed.
    m_pFilmTypComboBox->setCurrentIndex(0);
}

void PPFilmTypePanel::filmTypPreButtonClicked()
{
    // Qt has toggled the button before clicked arrives, so isChecked() is the new state.
    // setChecked on the partner emits no clicked, hence the two slots don't call each other.
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void PPFilmTypePanel::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void PPFilmTypePanel::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypeAfterPPMode(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    // With row 0 there is no look to move, so the mode is stored without recomputing.
    if (SelectedRow() >= 1)
        RecomputeWithPreviews();
}

void PPFilmTypePanel::filmTypIntensitySliderChanged()
{
    RecomputeWithPreviews();
}

void PPFilmTypePanel::filmTypGrainingSliderChanged()
{
    RecomputeWithPreviews();
}

void PPFilmTypePanel::SelectPosition(int k)
{
    {
        // The block keeps filmTypIndexChanged from counting a usage event and recomputing for a
        // choice made in code. It ends before the entry is applied, so the list emits again from
        // then on.
        const QSignalBlocker blocker(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(k);
    }
    handleFilmTypIndexChanged();
}

void PPFilmTypePanel::filmTypeTypBrowserButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0410_FotofilmBrowser"));
    PPVariantBrowsing::SEntries entries;
    // The count includes separators, so k in the callbacks is a list position, as SelectPosition
    // expects.
    entries.count = m_pFilmTypComboBox->count();
    entries.current = m_pFilmTypComboBox->currentIndex();
    entries.text = [this](int k) { return m_pFilmTypComboBox->itemText(k); };
    // compute selects and recomputes in one go, while select leaves the picture alone and
    // recompute supplies the missing half.
    entries.compute = [this](int k) {
        SelectPosition(k);
        m_pDock->UpdatePostProcessing(true, true);
    };
    entries.select = [this](int k) { SelectPosition(k); };
    entries.recompute = [this] { m_pDock->UpdatePostProcessing(true, true); };
    PPVariantBrowsing::Compare(entries);
}

void PPFilmTypePanel::SaveProject(QSettings& settings) const
{
    // Stores the position, not the row. Reordering the film types or adding a separator in the
    // table makes existing projects select a different entry.
    settings.setValue(QStringLiteral("PostProcessingDock/FilmTyp"), m_pFilmTypComboBox->currentIndex());
    settings.setValue(QStringLiteral("PostProcessingDock/FilmTypPrePost"), MP_UI_GetFilmTypeAfterPPMode());
    settings.setValue(QStringLiteral("PostProcessingDock/FilmTypIntensitySlider"),
                      QVariant::fromValue(m_pFilmTypIntensitySlider->GetValueF()));
    settings.setValue(QStringLiteral("PostProcessingDock/FilmTypGrainingSlider"),
                      QVariant::fromValue(m_pFilmTypGrainingSlider->GetValueF()));
}

void PPFilmTypePanel::LoadProject(QSettings& settings)
{
    const int position = settings.value(QStringLiteral("PostProcessingDock/FilmTyp"), 0).toInt();
    // Must precede the sliders below, since it sets them to the type's defaults. A position
    // outside the list falls back to 0: with 30 entries, 30 and -1 both select the first.
    SelectPosition(position >= 0 && position < m_pFilmTypComboBox->count() ? position : 0);
    // Projects from before the switch ran the look after the operators.
    const int mode = settings.value(QStringLiteral("PostProcessingDock/FilmTypPrePost"), 1).toInt();
    MP_UI_SetFilmTypeAfterPPMode(mode);
    m_pFilmTypPreButton->setChecked(mode == 0);
    m_pFilmTypPostButton->setChecked(mode != 0);
    m_pFilmTypIntensitySlider->SetValueF(
        settings.value(QStringLiteral("PostProcessingDock/FilmTypIntensitySlider"), 1.0f).toFloat());
    m_pFilmTypGrainingSlider->SetValueF(settings
                                            .value(QStringLiteral("PostProcessingDock/FilmTypGrainingSlider"),
                                                   m_pFilmTypGrainingSlider->GetCenterValueF())
                                            .toFloat());
}
