/*
 * Lets the user mark a point on the picture with a size and hands switch, position and size to the
 * engine. The widgets hold the whole state; UpdatePOIArea reads them and writes the engine's
 * record, so code that changes a widget has to call it, and before the dock recomputes. The slots
 * keep that order for user actions. Around the writing of a result the point can be switched off
 * and on again, and projects store and restore the widget values.
 */
#include "PPPOIPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

#include "MP_settings.h"
#include "PPOptimiserPanel.h"
#include "PPParameterControls.h"
#include "hdrimagepreview.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "usagecounter.h"

std::function<bool()> PPPOIPanel::s_AutoFullSizeOnActivate;

namespace {

// Translates at run time; the QT_TR_NOOP around the keys at the callers only marks them for the
// translation tools and passes the literal through unchanged.
QString tip(const char* key)
{
    return PPParameterControls::ToolTip(PPPOIPanel::tr(key));
}

QPushButton* button(QWidget* parent, const char* icon, const char* tooltip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tip(tooltip));
    return b;
}

// Puts the panel's settings under the dock's group. Renaming a key makes LoadProject fall back to
// the default for projects stored before.
QString key(const char* name)
{
    return QStringLiteral("PostProcessingDock/") + QString::fromLatin1(name);
}

} // namespace

PPPOIPanel::PPPOIPanel(HDRPostProcessingDockWidget* dock) : QGroupBox(tr("Point of Interest"), dock), m_pDock(dock)
{
    setFixedWidth(285);
    setToolTip(tip(QT_TR_NOOP("tooltip Point of Interest")));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    m_pPOIResetButton = button(this, "POIReset", QT_TR_NOOP("Tooltip POIResetButton"));
    m_pPOIResetButton->setFixedSize(18, 18);
    m_pPOIResetButton->setEnabled(false);
    connect(m_pPOIResetButton, &QPushButton::clicked, this, &PPPOIPanel::POIResetButtonClicked);
    row->addWidget(m_pPOIResetButton);

    m_pPOIButton = button(this, "PointOfInterest", QT_TR_NOOP("tooltip Point of Interest aktivieren"));
    m_pPOIButton->setText(QStringLiteral("  ") + tr("Point of Interest aktivieren"));
    m_pPOIButton->setCheckable(true);
    m_pPOIButton->setFixedHeight(26);
    connect(m_pPOIButton, &QPushButton::clicked, this, &PPPOIPanel::POIButtonClicked);
    row->addWidget(m_pPOIButton);

    m_pPOIOnSaveRemoveButton = button(this, "POIOnSaveRemove", QT_TR_NOOP("Tooltip POIOnSaveRemove Button"));
    m_pPOIOnSaveRemoveButton->setFixedSize(22, 22);
    m_pPOIOnSaveRemoveButton->setCheckable(true);
    row->addWidget(m_pPOIOnSaveRemoveButton);

    m_pPOISizeSlider = new HDRSlider(this, tr("Größe"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                                     10, 200, true);
    layout->addWidget(m_pPOISizeSlider);
    m_pPOISizeSlider->SetStyleSheet(QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"));
    m_pPOISizeSlider->setToolTip(tip(QT_TR_NOOP("tooltip POISize Slider")));
    // The centre is a fraction, not a percentage: 0.475 of the way from 10 to 200 is about 100. It
    // has to be set before SetToCenterValue, which takes the slider there.
    m_pPOISizeSlider->SetCenterValueF(0.475f);
    PPParameterControls::UsePanelKeyInterval(m_pPOISizeSlider);
    m_pPOISizeSlider->hide();
    m_pPOISizeSlider->SetToCenterValue();
    // Connected only after the start value is set: the slot ends in UpdatePOIArea, which uses the
    // position picker, and that pointer is still null here.
    connect(m_pPOISizeSlider, &HDRSlider::valueUpdated, this, &PPPOIPanel::POISliderChanged);

    m_pPOIPositionPicker =
        new HDRPositionPicker(HDRPositionPicker::eMODE_POSITION, tr("Position"), this, HDRPositionPicker::eSPLINE_GRADATION);
    m_pPOIPositionPicker->setFixedWidth(253);
    layout->addWidget(m_pPOIPositionPicker);
    m_pPOIPositionPicker->setToolTip(tip(QT_TR_NOOP("tooltip POI Position")));
    m_pPOIPositionPicker->setEnabled(true);
    m_pPOIPositionPicker->SetPositionType(0);
    m_pPOIPositionPicker->SetDefaultValue(0.5f, 0.5f, 0u);
    m_pPOIPositionPicker->SetSpinBoxesVisible(false);
    m_pPOIPositionPicker->ResetToDefaultValues(true);
    connect(m_pPOIPositionPicker, &HDRPositionPicker::valueUpdated, this, &PPPOIPanel::POIPositionChanged);

    // Needs all the widgets above, since it sets the buttons, the slider and the picker and then
    // writes the engine's record for the first time, with the point off.
    ResetPOIArea();
}

// Brings the visible controls, the engine's record and the reset button in line with the widgets.
// It starts no recompute; callers do that afterwards if the picture has to change.
void PPPOIPanel::UpdatePOIArea()
{
    const bool on = m_pPOIButton->isChecked();
    m_pPOIPositionPicker->setVisible(on);
    m_pPOISizeSlider->setVisible(on);
    float x = 0.5f, y = 0.5f;
    m_pPOIPositionPicker->GetPos(&x, &y, 0);
    const float s = m_pPOISizeSlider->GetValueF();
    // Position and size are passed on even while the point is off; only the first argument tells
    // the engine whether it is on.
    MP_UI_SetPOIData(on ? 1 : 0, x, y, s);
    // Resetting is offered once size or position is off its default by more than 0.001, which
    // leaves room for float rounding: x = 0.5004 keeps the button disabled, x = 0.51 enables it.
    // The on switch and the remove-on-save button do not count.
    m_pPOIResetButton->setEnabled(std::fabs(s - m_pPOISizeSlider->GetCenterValueF()) > 0.001f ||
                                  std::fabs(x - 0.5f) > 0.001f || std::fabs(y - 0.5f) > 0.001f);
}

void PPPOIPanel::ResetPOIArea()
{
    // setChecked does not emit clicked, so POIButtonClicked does not run and no recompute starts
    // from this line.
    m_pPOIButton->setChecked(false);
    m_pPOIPositionPicker->ResetToDefaultValues(true);
    m_pPOISizeSlider->SetToCenterValue();
    m_pPOIOnSaveRemoveButton->setChecked(true);
    UpdatePOIArea();
}

void PPPOIPanel::MovePreviewToPoint() const
{
    if (!g_pHDRImagePreview)
        return;
    float x = 0.5f, y = 0.5f;
    m_pPOIPositionPicker->GetPos(&x, &y, 0);
    g_pHDRImagePreview->MoveToPosition(x, y);
}

// The button has already changed its state when clicked arrives, so the engine's record is written
// first and the recompute below sees the new state.
void PPPOIPanel::POIButtonClicked()
{
    UpdatePOIArea();
    const bool on = m_pPOIButton->isChecked();
    // Exactly one of the two branches below runs. The preview mode is left only when the point was
    // just switched on, the option is set and returns true, and the main window exists and is in
    // preview mode; switching off takes the plain recompute. The option is tested before its call
    // because calling an empty std::function throws.
    IOptimizerMainWindow* window = PPOptimiserPanel::MainWindow();
    // Leaving the preview mode recomputes at full size by itself.
    if (on && s_AutoFullSizeOnActivate && s_AutoFullSizeOnActivate() && window && window->IsPreviewMode())
        window->TogglePreviewModeButton();
    else
        m_pDock->UpdatePostProcessing(true, true);
    if (on) {
        Helper::CountUsageEvent(QStringLiteral("0408_PointOfInterest"));
        MovePreviewToPoint();
    }
}

void PPPOIPanel::POIResetButtonClicked()
{
    // Read before the reset, which unchecks the button. If the point was off, the picture does not
    // depend on it and no recompute is needed.
    const bool wasOn = m_pPOIButton->isChecked();
    ResetPOIArea();
    if (wasOn)
        m_pDock->UpdatePostProcessing(true, true);
}

void PPPOIPanel::POISliderChanged()
{
    UpdatePOIArea();
    m_pDock->UpdatePostProcessing(true, true);
}

// Unlike a change of size, a new position also moves the preview, so that the point stays in view.
void PPPOIPanel::POIPositionChanged()
{
    UpdatePOIArea();
    m_pDock->UpdatePostProcessing(true, true);
    MovePreviewToPoint();
}

// Only the switch changes; position, size and the remove-on-save button keep their values for
// RecoverPOIforSaveImage. With recalc false the engine's record is updated but the caller has to
// see to the recompute.
void PPPOIPanel::PreparePOIforSaveImage(bool recalc)
{
    m_pPOIButton->setChecked(false);
    UpdatePOIArea();
    if (recalc)
        m_pDock->UpdatePostProcessing(true, true);
}

// Switches the point on whatever it was before, so call it only if the point was on before
// PreparePOIforSaveImage.
void PPPOIPanel::RecoverPOIforSaveImage(bool recalc)
{
    m_pPOIButton->setChecked(true);
    UpdatePOIArea();
    if (recalc)
        m_pDock->UpdatePostProcessing(true, true);
}

// Ask this before PreparePOIforSaveImage and keep the answer: that call unchecks the button, after
// which this returns false.
bool PPPOIPanel::IsRemovedOnSave() const
{
    return m_pPOIButton->isChecked() && m_pPOIOnSaveRemoveButton->isChecked();
}

void PPPOIPanel::SaveProject(QSettings& settings) const
{
    float x = 0.5f, y = 0.5f;
    m_pPOIPositionPicker->GetPos(&x, &y, 0);
    settings.setValue(key("POIActive"), m_pPOIButton->isChecked());
    settings.setValue(key("POIPositionX"), QVariant::fromValue(x));
    settings.setValue(key("POIPositionY"), QVariant::fromValue(y));
    settings.setValue(key("POISize"), QVariant::fromValue(m_pPOISizeSlider->GetValueF()));
    settings.setValue(key("POIOnSaveActive"), m_pPOIOnSaveRemoveButton->isChecked());
}

// Missing keys give the defaults: point off, position in the middle, size at the slider's centre,
// remove-on-save on. The engine's record is written at the end, once all values are in, but no
// recompute is requested here.
void PPPOIPanel::LoadProject(QSettings& settings)
{
    m_pPOIButton->setChecked(settings.value(key("POIActive"), false).toBool());
    m_pPOIPositionPicker->SetPos(settings.value(key("POIPositionX"), 0.5f).toFloat(),
                                 settings.value(key("POIPositionY"), 0.5f).toFloat(), 0);
    {
        // Keeps the slider's valueUpdated from reaching POISliderChanged, which would recompute in
        // the middle of loading.
        const QSignalBlocker blocker(m_pPOISizeSlider);
        if (settings.contains(key("POISize")))
            m_pPOISizeSlider->SetValueF(settings.value(key("POISize")).toFloat());
        else
            m_pPOISizeSlider->SetToCenterValue();
    }
    m_pPOIOnSaveRemoveButton->setChecked(settings.value(key("POIOnSaveActive"), true).toBool());
    m_pPOIPositionPicker->UpdateDisplay();
    UpdatePOIArea();
}
