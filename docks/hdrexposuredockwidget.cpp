/*
 * Shows the first picture of the exposure series in a single entry and keeps the weight preset.
 * The entry's signals are passed on to the host, which acts on the series; UpdateDisplay then
 * brings entry, title and height in line with it. A preset chosen in the combo box takes another
 * path: comboBoxIndexChanged has the series compute its weights and then reports the first
 * picture's weight through the entry, as if its slider had moved. ResetPresetToIndex sets the
 * selection without starting that path. Slots that reorder or analyse work on g_pExposureSeries or
 * go to the host, and do nothing when it is null.
 */
#include "hdrexposuredockwidget.h"

#include "PPParameterControls.h"

#include "GUI_ComboBox.h"
#include "exposure.h"
#include "exposuredockhost.h"
#include "exposureseries.h"
#include "hdrslider.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <iostream>

#include "MP_calc.h"

namespace {

const char* kPresetKey = "ExposureDock/Preset";

// Logs the milliseconds of a construction step.
void logStep(double start, const char* what)
{
    std::cout << " " << static_cast<int>(MP_UI_CalcTimeDifference(start)) << " ms - " << what << std::endl;
}

} // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                             IExposureDockHost* host)
    : HDRDockWidget(title, parent, flags), m_pHost(host)
{
    double start = MP_UI_GetActualTime();
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    m_pContentLayout->addSpacing(15);

    auto* presets = new QGroupBox(tr("HDR WeightPresets"), this);
    m_pContentLayout->addWidget(presets);
    presets->setToolTip(PPParameterControls::ToolTip(tr("tooltip HDRWeightPreset Groupbox")));
    presets->setFixedWidth(m_pContentWidget->width() - 20);
    auto* presetLayout = new QVBoxLayout(presets);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this, false);
    presetLayout->addWidget(m_pPresetComboBox);
    m_pPresetComboBox->setMaximumWidth(270);
    // The position in this list is the number given to CalcGlobalHDRWeights and stored in project
    // files, so a new preset belongs at the end. QT_TR_NOOP only marks the texts for translation;
    // tr looks them up in the loop.
    for (const char* item : {QT_TR_NOOP("HDR WeightPreset custom"), QT_TR_NOOP("HDR WeightPreset equal"),
                             QT_TR_NOOP("HDR WeightPreset Luminance"), QT_TR_NOOP("HDR WeightPreset Congruence"),
                             QT_TR_NOOP("HDR WeightPreset LuminanceCongruence")})
        m_pPresetComboBox->addItem(tr(item));
    m_pPresetComboBox->setMaxVisibleItems(10);
    // Selects "equal" before the connection exists and with signals blocked. comboBoxIndexChanged
    // uses m_pGroupBox, which is still null at this point.
    ResetPresetToIndex(1);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    presets->hide();
    logStep(start, "HDRWeightPresets");

    start = MP_UI_GetActualTime();
    m_pGroupBox = new HDRExposureGroupBox(m_pContentWidget, host);
    m_pContentLayout->addWidget(m_pGroupBox);
    m_pGroupBox->setFixedWidth(m_pContentWidget->width() - 20);
    m_pGroupBox->setToolTip(PPParameterControls::ToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
    if (host) {
        // The main window's slot runs first, then the highlights are reset.
        HDRExposureGroupBox* e = m_pGroupBox;
        connect(e, &HDRExposureGroupBox::activateExposure, this,
                [host](CExposure* p, bool on) { host->activateExposure(p, on); });
        connect(e, &HDRExposureGroupBox::syntheticExposure, this, [host](CExposure* p) { host->syntheticExposure(p); });
        connect(e, &HDRExposureGroupBox::deleteExposure, this, [host](CExposure* p) { host->deleteExposure(p); });
        connect(e, &HDRExposureGroupBox::displayExposureColour, this,
                [host](CExposure* p) { host->displayExposureColour(p); });
        connect(e, &HDRExposureGroupBox::displayExposureWeightmap, this,
                [host](CExposure* p) { host->displayExposureWeightmap(p); });
        connect(e, &HDRExposureGroupBox::globalWeightChanged, this,
                [host](CExposure* p, f32 w) { host->globalWeightChanged(p, w); });
        connect(e, &HDRExposureGroupBox::synExposureValueChanged, this,
                [host](CExposure* p, f32 v) { host->synExposureValueChanged(p, v); });
    }
    // Qt calls slots in the order of their connection, so these two must stay below the host's.
    // The reset unchecks both labels before the clicked one toggles itself, which leaves only that
    // one checked.
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureColour, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
    logStep(start, "HDRGroupBoxes");

    start = MP_UI_GetActualTime();
    auto* spacer = new QWidget(this);
    m_pContentLayout->addWidget(spacer);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    logStep(start, "spacerItem");
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_UI_GetActualTime();
    // Deleted here rather than by the parent widget, so that the time can be measured. A deleted
    // QObject leaves its parent's child list, so it is not deleted twice.
    delete m_pGroupBox;
    m_pGroupBox = nullptr;
    std::cout << "~HDRExposureDockWidget: " << static_cast<int>(MP_UI_CalcTimeDifference(start)) << " ms"
              << std::endl;
}

void HDRExposureDockWidget::GetInfoText(QString& text)
{
    text = tr("info Belichtungsreihe");
}

void HDRExposureDockWidget::SaveProject(QSettings& settings, const QString& /*dataFolder*/) const
{
    // The index is stored, not the text, so the project does not depend on the language.
    settings.setValue(QString::fromLatin1(kPresetKey), m_pPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, const QString& /*dataFolder*/)
{
    bool ok = false;
    // A project without the key gets 0, "custom", not the 1 the constructor selects. With five
    // items, stored values such as -1, 5 or "abc" also end at 0.
    int index = settings.value(QString::fromLatin1(kPresetKey), 0).toInt(&ok);
    // A damaged value selects "custom" like a missing one.
    if (!ok || index < 0 || index >= m_pPresetComboBox->count())
        index = 0;
    // Changes the selection only: no weights are recalculated, so loading leaves those of the
    // series alone.
    ResetPresetToIndex(index);
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool picturesOnly)
{
    const bool hasPictures = series && !series->m_vecExposures.isEmpty();
    if (picturesOnly) {
        // Redraws the two thumbnails only; sliders, title and the entry's picture pointer stay.
        // Without pictures nothing changes.
        if (hasPictures)
            m_pGroupBox->SetExposure(series->m_vecExposures.first(), true);
        return;
    }
    if (hasPictures) {
        m_iNumShown = 0;
        m_pGroupBox->SetExposure(series->m_vecExposures.first(), false);
        m_iNumShown = 1;
        m_Title = tr("Belichtungsreihe mit %n Bild(ern)", "", static_cast<int>(series->m_vecExposures.size()));
        // Uses the entry's height after SetExposure: an entry 300 pixels high gives (300 + 20) * 1
        // = 320.
        m_pContentWidget->setFixedHeight((m_pGroupBox->height() + 20) * m_iNumShown);
    } else {
        m_pGroupBox->SetExposure(nullptr, false);
        m_Title = tr("Belichtungsreihe");
    }
    // A title set between ">> " and " <<" keeps these marks around the new text; ">> old <<"
    // becomes ">> Belichtungsreihe <<" for an empty series.
    setWindowTitle(windowTitle().startsWith(QStringLiteral(">> ")) ? QStringLiteral(">> ") + m_Title +
                                                                        QStringLiteral(" <<")
                                                                  : m_Title);
}

void HDRExposureDockWidget::ScrollToCenter()
{
    m_pScrollArea->verticalScrollBar()->setValue(0);
}

void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries* series)
{
    // Clears the flag only; the label highlights are reset by resetLabelHighlights.
    if (series && !series->m_vecExposures.isEmpty())
        m_pGroupBox->m_bSelected = false;
}

CExposure* HDRExposureDockWidget::GetExposureByWeightColor(EWeightColor::EWeightColor color) const
{
    // The entry's colour is the constant None, so None returns the entry's picture, which may be
    // null, and another value returns null.
    return color == m_pGroupBox->GetWeightColor() ? m_pGroupBox->m_pExposure : nullptr;
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    m_pGroupBox->SetLabelHighlights(false, false);
}

void HDRExposureDockWidget::invertOrder()
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    // Swaps from both ends towards the middle. Five pictures exchange 0 with 4 and 1 with 3, and 2
    // stays; going on past the half would swap them back.
    for (int i = 0; i < static_cast<int>(series->m_vecExposures.size()) / 2; ++i) {
        const int j = static_cast<int>(series->m_vecExposures.size()) - 1 - i;
        if (j != i)
            series->ExchangeExposures(i, j);
    }
    // Requested once after all exchanges, so the host is not asked to update on a half-inverted
    // order.
    if (m_pHost)
        m_pHost->UpdateHDRForced(true);
}

void HDRExposureDockWidget::removeUnused()
{
    if (m_pHost)
        m_pHost->RemoveUnusedImagesFromExposureSeries();
}

void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    if (m_pHost)
        m_pHost->ResetAnalyseExposureSeries();
}

void HDRExposureDockWidget::analyseExposureSeries()
{
    if (m_pHost)
        m_pHost->AnalyseExposureSeries();
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    series->CalcGlobalHDRWeights(index);
    if (!series->m_vecExposures.isEmpty()) {
        CExposure* first = series->m_vecExposures.first();
        // The slider must hold the new weight before the signal is sent, because
        // sliderWeightValueChanged reads the value from the slider, not from the picture.
        m_pGroupBox->m_pWeightSlider->SetValueF(first->m_fGlobalWeight);
        const float methodWeight = first->m_fGlobalWeight;
        // -1 tells the main window that this weight change comes from a
        // preset, so the selection stays.
        first->m_fGlobalWeight = -1.0f;
        // Runs the connected slots before it returns, so the test below sees whether one of them
        // has replaced the marker. If the preset gave 0.4 and nobody did, the field goes from -1
        // back to 0.4.
        m_pGroupBox->sliderWeightValueChanged();
        // Nobody took the change (the entry shows no picture, or no main
        // window listens): the marker must not reach the fusion.
        if (first->m_fGlobalWeight == -1.0f)
            first->m_fGlobalWeight = methodWeight;
    }
    // Has to follow the restored weight: SetExposure copies m_fGlobalWeight into the slider, which
    // would otherwise receive -1.
    UpdateDisplay(series, false);
}

void HDRExposureDockWidget::ResetPresetToIndex(int idx)
{
    // Without the blocker a changed index would call comboBoxIndexChanged and overwrite the
    // weights of the current series.
    const QSignalBlocker blocker(m_pPresetComboBox);
    m_pPresetComboBox->setCurrentIndex(idx);
}
