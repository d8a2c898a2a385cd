// The dock's builders of the panels that keep their own state in a class of
// their own: grain and the rest of the finishing column.
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "PPChainList.h"
#include "PPSliderPlayback.h"
#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

#include "PPColorTonesPanel.h"
#include "PPGrainPanel.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing/CColorTones.h"
#include "PPPOIPanel.h"
#include "PPRadarPanel.h"
#include "PPMultipleTonemappingPanel.h"
#include "PPExpertInfoPanel.h"
#include "PPGreyConversionPanel.h"
#include "PPStructurePanel.h"
#include "PPWebAnimPanel.h"
#include "hdrpostprocessingdockwidget.h"

// Creates the dock's self-contained panels, appends them to the content layout in the order the
// builders are called, and forwards the dock's public calls to them. The forwarding methods do not
// test the panel pointers, so the matching builder has to run first. The larger part is the
// playback started by a slider's button: it finds the operator and slider behind the button, makes
// sure preview mode is on, and recomputes the picture frame by frame.
void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    m_pGrainPanel = new PPGrainPanel(this);
    m_pContentLayout->addWidget(m_pGrainPanel);
}

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyConversionPanel = new PPGreyConversionPanel(this);
    m_pContentLayout->addWidget(m_pGreyConversionPanel);
}

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    m_pStructurePanel = new PPStructurePanel(this);
    m_pContentLayout->addWidget(m_pStructurePanel);
}

void HDRPostProcessingDockWidget::setStructureType(int type)
{
    m_pStructurePanel->setStructureType(type);
}

int HDRPostProcessingDockWidget::getStructureType() const
{
    return m_pStructurePanel->getStructureType();
}

void HDRPostProcessingDockWidget::setStructureSliderValues(float smoothing, float value1, float value2, float value3,
                                                           float value4)
{
    m_pStructurePanel->setStructureSliderValues(smoothing, value1, value2, value3, value4);
}

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    m_pColorTonesPanel = new PPColorTonesPanel(this);
    m_pContentLayout->addWidget(m_pColorTonesPanel);
    // The panel starts hidden although it already has its place in the layout, so it takes up no
    // room until it is shown.
    m_pColorTonesPanel->hide();
}

void HDRPostProcessingDockWidget::GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2,
                                                      float* b2) const
{
    m_pColorTonesPanel->GetColorTonesColors(r1, g1, b1, r2, g2, b2);
}

// Pure calculation that does not touch the panel; the result comes back through the three output
// pointers.
void HDRPostProcessingDockWidget::SaturateColorTones(float r, float g, float b, float power, float* outR,
                                                     float* outG, float* outB)
{
    ColorTones::Saturate(r, g, b, power, outR, outG, outB);
}

// Preset previews are stopped before the recomputation and rebuilt after it, so that they do not
// run alongside it and end up matching the new result. Without a presets dock only the
// recomputation takes place.
void HDRPostProcessingDockWidget::RecomputeWithPresetPreviews()
{
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    // The magnifier sits close under the export area.
    m_pContentLayout->addSpacing(-14);
    m_pRadarPanel = new PPRadarPanel(this);
    m_pContentLayout->addWidget(m_pRadarPanel);
}

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pMultipleTonemappingPanel = new PPMultipleTonemappingPanel(this);
    m_pContentLayout->addWidget(m_pMultipleTonemappingPanel);
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float x, float y)
{
    m_pRadarPanel->UpdateRadarLabel(x, y);
}

void HDRPostProcessingDockWidget::ResetRadarLabel()
{
    m_pRadarPanel->ResetRadarLabel();
}

void HDRPostProcessingDockWidget::ClearRadarLabel()
{
    m_pRadarPanel->ClearRadarLabel();
}

void HDRPostProcessingDockWidget::UpdateRadarTooltip(const QString& keyText)
{
    m_pRadarPanel->UpdateRadarTooltip(keyText);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    m_pRadarPanel->OnRadarLock();
}

void HDRPostProcessingDockWidget::InitializePointOfInterestArea()
{
    m_pPOIPanel = new PPPOIPanel(this);
    m_pContentLayout->addWidget(m_pPOIPanel);
}

void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    m_pExpertInfoPanel = new PPExpertInfoPanel(this);
    m_pContentLayout->addWidget(m_pExpertInfoPanel);
}

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    m_pWebAnimPanel = new PPWebAnimPanel(this);
    m_pContentLayout->addWidget(m_pWebAnimPanel);
}

// Has to be called after switches were changed in code: copyToOriginalClicked and LoadProject both
// do so once their changes are made.
void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    m_pExpertInfoPanel->RecalcExpertInfoArea();
}

// Works only as a slot, since sender() is null on a direct call and the method then returns. The
// pressed button gives the slider index k and the current list row gives the operator; both stay
// fixed for the whole playback.
void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    QObject* pressed = sender();
    const int row = m_pFilterStackList->currentRow();
    if (!pressed || !m_pCurrentPostProcessing || row < 0 ||
        static_cast<size_t>(row) >= m_pCurrentPostProcessing->m_veOperators.size())
        return;
    // The row indexes the operator chain directly, but parameter sets and catalogue entries are
    // found through FindOperatorListItemIdxByRow. The two indexes must not be mixed.
    const SParameterSet& set =
        m_vlParameterSets[static_cast<size_t>(FindOperatorListItemIdxByRow(static_cast<unsigned int>(row)))];
    int k = -1;
    // Buttons and sliders are parallel lists. Stopping at the shorter one guarantees that
    // vlSliders[k] exists when it is used below.
    for (int i = 0; i < set.vlSliderButtons.size() && i < set.vlSliders.size(); ++i)
        if (set.vlSliderButtons[i] == pressed)
            k = i;
    if (k < 0)
        return;
    // The slider's name and unit for the overlay, from its definition; a
    // texture slider's button selects a texture and plays nothing.
    QString name, unit;
    const int entry = FindOperatorListItemIdxByRow(static_cast<unsigned int>(row));
    int n = 0;
    // n advances only on slider controls, because the kind is tested first. With slider, other
    // control, slider and k = 1, the first slider compares 0, the other control is skipped, and
    // the second slider compares 1 and matches. Afterwards n is past k, so no later control can
    // match.
    for (const SControlDefinition& c : m_Catalogue.Entry(entry).controls)
        if (c.kind == eControlSlider && n++ == k) {
            if (c.bHasTexture)
                return;
            name = c.name;
            unit = c.unit;
        }

    IImagePreviewHost* preview = HDRImagePreview::Host();
    // Playback needs preview mode, so the user is asked to switch to it; any answer but yes ends
    // here with nothing changed.
    if (preview && !preview->PreviewModeFlag()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Titel Echtzeit-Wiedergabe"),
                          tr("Message Echtzeit-Wiedergabe nur im Preview Mode"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        if (!box.YesClicked())
            return;
        if (g_pHDRImagePreview && g_pHDRImagePreview->m_pPreviewModeButton)
            g_pHDRImagePreview->m_pPreviewModeButton->toggle();
    }
    // Counted only after all the early returns, so a texture button or a declined question does
    // not count as use.
    Helper::CountUsage(QStringLiteral("m_iAnimModeUsed"), 1);
    Helper::CountUsageEvent(QStringLiteral("0407_RealtimePreview"));
    if (preview)
        preview->ChangePending();

    HDRSlider* slider = set.vlSliders[k];
    QListWidgetItem* item = m_pFilterStackList->item(row);
    // The hooks capture locals of this call by reference, so they must not be kept beyond it.
    PPSliderPlayback::SHooks hooks;
    // Playback runs inside this slot, so without this hook the window would neither repaint nor
    // react to input until it ended.
    hooks.processEvents = [] { QCoreApplication::processEvents(); };
    hooks.computeFrame = [&](float fraction) {
        // Fetched again for each frame, since a reference kept across frames would dangle if the
        // vector were reallocated while events are processed.
        SOperator& op = m_pCurrentPostProcessing->m_veOperators[static_cast<size_t>(row)];
        // The parameter takes the fraction itself, not the slider's value. A slider without a
        // matching parameter leaves the operator unchanged.
        if (static_cast<size_t>(k) < op.vParameters.size())
            op.vParameters[k].pfValues[0] = fraction;
        // For an operator switched off in the list the parameter is still written, but the picture
        // is not recomputed.
        if (item && item->checkState() == Qt::Checked)
            UpdatePostProcessing(true, true);
        if (g_pHDRImagePreview) {
            // Maps the fraction onto the slider's range for display only: with a range of -100 to
            // 100, a fraction of 0.75 gives -100 + 200 * 0.75 = 50. The cast below drops decimals
            // towards zero, so 49.9 shows as 49.
            const float value = static_cast<float>(slider->minimum()) +
                                static_cast<float>(slider->maximum() - slider->minimum()) * fraction;
            g_pHDRImagePreview->SetDisplayText(name + QStringLiteral(" ") +
                                               QString::number(static_cast<int>(value)) + unit);
        }
    };
    m_iLastPlaybackFrames = PPSliderPlayback::Run(slider, hooks);
}
