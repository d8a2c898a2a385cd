/*
 * Controls two independent film grains, a natural and a fractal one, each with a switch, a seed,
 * sliders and a reset. Most user actions follow one path: the slot counts a usage event,
 * GrainAreaUpdate adapts which controls are visible and enabled, and GrainRecalcImage recomputes
 * the picture. The widgets and the two seed members are the state itself, and FillState copies
 * them into the dock's state. Code that changes widgets without a click, such as the resets and
 * LoadProject, must call GrainAreaUpdate afterwards.
 */
#include "PPGrainPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

#include "MP_calc.h"
#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/PPHost.h"
#include "usagecounter.h"

namespace {

// The strings are keys; those marked outside the class name the context PPGrainPanel explicitly,
// so that this lookup finds them.
QString tip(const char* key)
{
    return PPParameterControls::ToolTip(PPGrainPanel::tr(key));
}

QPushButton* button(QWidget* parent, const char* icon, const char* tooltip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tip(tooltip));
    return b;
}

// Starts disabled; from then on GrainAreaUpdate decides whether there is something to reset.
QPushButton* resetButton(QWidget* parent, const char* tooltip)
{
    QPushButton* b = button(parent, "FarbfilterToDefault", tooltip);
    b->setFixedSize(18, 18);
    b->setEnabled(false);
    return b;
}

QPushButton* switchButton(QWidget* parent, const QString& text, const char* icon, const char* tooltip)
{
    QPushButton* b = button(parent, icon, tooltip);
    // The leading blanks keep the text clear of the icon.
    b->setText(QStringLiteral("  ") + text);
    b->setFixedHeight(24);
    b->setCheckable(true);
    return b;
}

QPushButton* randomButton(QWidget* parent)
{
    QPushButton* b = button(parent, "GrainRandom", QT_TRANSLATE_NOOP("PPGrainPanel", "Tooltip AnalogGrain Random"));
    b->setFixedSize(24, 24);
    return b;
}

// Checkable, but not exclusive by Qt's own means: SelectInGroup makes the buttons of a group
// behave like radio buttons.
QPushButton* groupButton(QWidget* parent, const QString& icon, const char* tooltip, int height)
{
    QPushButton* b = button(parent, icon.toLatin1().constData(), tooltip);
    b->setFixedHeight(height);
    b->setCheckable(true);
    b->setFlat(true);
    return b;
}

// The effect-area buttons' tooltips, in button order.
const char* const kMaskTooltips[4] = {
    QT_TRANSLATE_NOOP("PPGrainPanel", "Tooltip AnalogGrain maskbutton vollständig"),
    QT_TRANSLATE_NOOP("PPGrainPanel", "Tooltip AnalogGrain maskbutton lichter"),
    QT_TRANSLATE_NOOP("PPGrainPanel", "Tooltip AnalogGrain maskbutton schatten"),
    QT_TRANSLATE_NOOP("PPGrainPanel", "Tooltip AnalogGrain maskbutton lichter+schatten"),
};

bool offCentre(const HDRSlider* s)
{
    return std::fabs(s->GetValueF() - s->GetCenterValueF()) > 0.001f;
}

// Shared by SaveProject and LoadProject, so both use the same prefix.
QString key(const QString& name)
{
    return QStringLiteral("PostProcessingDock/") + name;
}

} // namespace

// Draws twenty flat grey bands whose contrast grows to the right, a picture of coarser grain at
// higher ISO. Two stops of one colour make a band, and the narrow gap to the next band gives a
// hard edge instead of a blend.
QString PPGrainPanel::ISOGrooveGradient()
{
    QStringList stops;
    for (int k = 0; k < 20; ++k) {
        // Odd bands go darker and even ones lighter than the middle grey 0x7f. Band 1 is 127 - 4 =
        // 0x7b, band 2 is 127 + 5 = 0x84, band 18 reaches 0xa4 and band 19 0x57, so two hex digits
        // suffice throughout.
        const int g = k == 0 ? 0x7f : (k % 2 ? 0x7f - 2 * (k + 1) : 0x7f + 2 * k + 1);
        // Repeating the two digits gives equal red, green and blue, for example #7b7b7b.
        const QString colour = QStringLiteral("#") + QStringLiteral("%1").arg(g, 2, 16, QLatin1Char('0')).repeated(3);
        // Band 1 runs from 0.051 to 0.099 and band 2 from 0.101 to 0.149. Band 0 starts at exactly
        // 0, the beginning of the gradient.
        const QString first = k == 0 ? QStringLiteral("0") : QString::asprintf("%.3f", 0.05 * k + 0.001);
        stops << QStringLiteral("stop:%1 %2").arg(first, colour)
              << QStringLiteral("stop:%1 %2").arg(QString::asprintf("%.3f", 0.05 * k + 0.049), colour);
    }
    return stops.join(QStringLiteral(", "));
}

// Derives the next seed from the current one alone, without a clock. As a side effect the
// generator behind MP_rand is reseeded, which other users of it will notice.
float PPGrainPanel::NextSeed(float seed)
{
    // Meant for seeds from 0 to 1, which give x from 11111 to 27495. Multiplied by 65537 that is
    // at most about 1.80e9, so the cast below still fits a 32-bit int; a seed above roughly 1.3
    // would exceed it.
    const float x = 16384.0f * seed + 11111.0f;
    const float y = x + 65536.0f * x;
    MP_UI_SetRandomSeed(static_cast<int>(y));
    // Divides by 32767 to turn the generator's integer into the fraction that is stored as seed
    // and fed in again at the next press.
    return static_cast<float>(MP_rand()) / 32767.0f;
}

// Creates the controls from top to bottom, connects them once they all exist, and finally puts
// both grains into their reset state. GrainAreaUpdate touches the widgets of both halves, so it
// must not run before the last one is created.
PPGrainPanel::PPGrainPanel(HDRPostProcessingDockWidget* dock) : QGroupBox(tr("Filmkorn"), dock), m_pDock(dock)
{
    setMinimumWidth(285);
    setMaximumWidth(285);
    setToolTip(tip(QT_TR_NOOP("tooltip Natural Grain Engine")));
    auto* layout = new QVBoxLayout(this);

    auto* row1 = new QHBoxLayout;
    layout->addLayout(row1);
    m_pGrainAnalogResetButton = resetButton(this, QT_TR_NOOP("Tooltip AnalogGrain Reset"));
    m_pGrainAnalogButton =
        switchButton(this, tr("Natürliches Filmkorn"), "InfoArea_Grain", QT_TR_NOOP("Tooltip AnalogGrain"));
    m_pGrainAnalogRandomButton = randomButton(this);
    row1->addWidget(m_pGrainAnalogResetButton);
    row1->addWidget(m_pGrainAnalogButton);
    row1->addWidget(m_pGrainAnalogRandomButton);

    auto* row2 = new QHBoxLayout;
    layout->addLayout(row2);
    for (int i = 0; i < 6; ++i) {
        m_apGrainAnalogFormButtons[i] = groupButton(this, QStringLiteral("GrainForm%1").arg(i + 1),
                                                    QT_TR_NOOP("Tooltip AnalogGrain Formbutton"), i == 0 ? 25 : 24);
        row2->addWidget(m_apGrainAnalogFormButtons[i]);
    }
    m_apGrainAnalogFormButtons[0]->setChecked(true);

    // Appends the slider to the layout at the moment of the call, so the order of calls and of the
    // rows between them is the order on screen. The centre doubles as the default that the resets
    // return to.
    const auto slider = [this, layout](const QString& name, const QString& unit, int max, const QString& gradient,
                                       const char* tooltip, float centre) {
        auto* s = new HDRSlider(this, name, QStringLiteral("-"), QStringLiteral("+"), unit, 0, max, 10, 1, false,
                                gradient, false);
        s->setToolTip(tip(tooltip));
        PPParameterControls::UsePanelKeyInterval(s);
        s->SetCenterValueF(centre);
        s->SetToCenterValue();
        layout->addWidget(s);
        return s;
    };
    // 1/64 of the range of 6400 is 100; the fractal grain's centre of 1/32 corresponds to 200.
    m_pGrainAnalogISOSlider = slider(QStringLiteral("ISO"), QStringLiteral(" "), 6400, ISOGrooveGradient(),
                                     QT_TR_NOOP("tooltip AnalogGrain Iso Slider"), 1.0f / 64.0f);
    m_pGrainAnalogSizeSlider =
        slider(tr("Größe"), QStringLiteral("%"), 100,
               QStringLiteral("stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, "
                              "stop:0.26 #575757, stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, "
                              "stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, stop:1 #5b5b5b"),
               QT_TR_NOOP("tooltip AnalogGrain Size Slider"), 0.1f);

    auto* row3 = new QHBoxLayout;
    layout->addLayout(row3);
    for (int i = 0; i < 4; ++i) {
        m_apGrainAnalogMaskButtons[i] =
            groupButton(this, QStringLiteral("GrainMask%1").arg(i + 1), kMaskTooltips[i], 25);
        row3->addWidget(m_apGrainAnalogMaskButtons[i]);
    }
    m_apGrainAnalogMaskButtons[0]->setChecked(true);
    layout->addSpacing(8);

    auto* row4 = new QHBoxLayout;
    layout->addLayout(row4);
    m_pGrainFraktalResetButton = resetButton(this, QT_TR_NOOP("Tooltip FraktalGrain Reset"));
    m_pGrainFraktalButton =
        switchButton(this, tr("Fraktales Filmkorn"), "InfoArea_GrainFraktal", QT_TR_NOOP("Tooltip FraktalGrain"));
    m_pGrainFraktalRandomButton = randomButton(this);
    row4->addWidget(m_pGrainFraktalResetButton);
    row4->addWidget(m_pGrainFraktalButton);
    row4->addWidget(m_pGrainFraktalRandomButton);

    m_pGrainFraktalISOSlider = slider(QStringLiteral("ISO"), QStringLiteral(" "), 6400, ISOGrooveGradient(),
                                      QT_TR_NOOP("tooltip FraktalGrain Iso Slider"), 1.0f / 32.0f);
    m_pGrainFraktalIterationSlider =
        slider(tr("Qualität"), QStringLiteral("%"), 100, QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"),
               QT_TR_NOOP("tooltip FraktalGrain Iteration Slider"), 0.5f);

    // The buttons are connected through clicked, which setChecked doesn't emit. Resets, group
    // selection and loading can therefore set buttons without starting these slots.
    connect(m_pGrainAnalogButton, &QPushButton::clicked, this, &PPGrainPanel::GrainAnalogButtonClicked);
    connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this, &PPGrainPanel::GrainAnalogResetButtonClicked);
    connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this, &PPGrainPanel::GrainAnalogRandomButtonClicked);
    for (QPushButton* b : m_apGrainAnalogFormButtons)
        connect(b, &QPushButton::clicked, this, &PPGrainPanel::GrainAnalogFormButtonClicked);
    for (QPushButton* b : m_apGrainAnalogMaskButtons)
        connect(b, &QPushButton::clicked, this, &PPGrainPanel::GrainAnalogMaskButtonClicked);
    connect(m_pGrainAnalogISOSlider, &HDRSlider::valueUpdated, this, &PPGrainPanel::GrainAnalogISOSliderChanged);
    connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this, &PPGrainPanel::GrainAnalogSizeSliderChanged);
    connect(m_pGrainFraktalButton, &QPushButton::clicked, this, &PPGrainPanel::GrainFraktalButtonClicked);
    connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this, &PPGrainPanel::GrainFraktalResetButtonClicked);
    connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this,
            &PPGrainPanel::GrainFraktalRandomButtonClicked);
    connect(m_pGrainFraktalISOSlider, &HDRSlider::valueUpdated, this, &PPGrainPanel::GrainFraktalISOSliderChanged);
    connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this,
            &PPGrainPanel::GrainFraktalIterationSliderChanged);

    // The resets also give the two seeds their starting value; GrainAreaUpdate then hides the
    // controls of both grains, as both switches are off.
    GrainAnalogReset();
    GrainFraktalReset();
    GrainAreaUpdate();
}

// Sets values only; the caller updates the area and decides whether to recompute. The sliders go
// to their current centre, which for ISO may come from a loaded project instead of the
// constructor.
void PPGrainPanel::GrainAnalogReset()
{
    m_pGrainAnalogButton->setChecked(false);
    for (int i = 0; i < 6; ++i)
        m_apGrainAnalogFormButtons[i]->setChecked(i == 0);
    // A fixed seed, so that a reset also brings back the same starting point for the random
    // button.
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->SetToCenterValue();
    m_pGrainAnalogSizeSlider->SetToCenterValue();
    for (int i = 0; i < 4; ++i)
        m_apGrainAnalogMaskButtons[i]->setChecked(i == 0);
}

void PPGrainPanel::GrainFraktalReset()
{
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->SetToCenterValue();
    m_pGrainFraktalIterationSlider->SetToCenterValue();
}

// Derives visibility and enabled states purely from the present widget values, so it can be called
// at any time and repeatedly. It neither changes a value nor recomputes the picture.
void PPGrainPanel::GrainAreaUpdate()
{
    const bool analog = m_pGrainAnalogButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(analog);
    for (QPushButton* b : m_apGrainAnalogFormButtons)
        b->setVisible(analog);
    for (QPushButton* b : m_apGrainAnalogMaskButtons)
        b->setVisible(analog);
    m_pGrainAnalogISOSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    // The reset button is offered while the grain is on, and also while it is off if a slider or
    // the form differs from the default. PPExpertInfoPanel reads this enabled state to list the
    // grain, so it is more than decoration.
    m_pGrainAnalogResetButton->setEnabled(offCentre(m_pGrainAnalogISOSlider) || offCentre(m_pGrainAnalogSizeSlider) ||
                                          !m_apGrainAnalogFormButtons[0]->isChecked() || analog);

    const bool fractal = m_pGrainFraktalButton->isChecked();
    m_pGrainFraktalRandomButton->setEnabled(fractal);
    m_pGrainFraktalISOSlider->setVisible(fractal);
    m_pGrainFraktalIterationSlider->setVisible(fractal);
    m_pGrainFraktalResetButton->setEnabled(offCentre(m_pGrainFraktalISOSlider) ||
                                           offCentre(m_pGrainFraktalIterationSlider) || fractal);
}

// Goes to the plain update of the dock, whereas the film type panel uses
// RecomputeWithPresetPreviews for its changes.
void PPGrainPanel::GrainRecalcImage()
{
    m_pDock->UpdatePostProcessing(true, true);
}

void PPGrainPanel::UpdateAndRecalc()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void PPGrainPanel::GrainAnalogButtonClicked()
{
    // The switch has already toggled when this slot runs, so GrainAreaUpdate sees the new state.
    Helper::CountUsageEvent(QStringLiteral("0421_AnalogGrainButton"));
    UpdateAndRecalc();
}

void PPGrainPanel::GrainAnalogResetButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0422_AnalogGrainReset"));
    // Has to be read before the reset, which turns the switch off. With the grain off beforehand
    // the reset doesn't recompute.
    const bool wasOn = m_pGrainAnalogButton->isChecked();
    GrainAnalogReset();
    GrainAreaUpdate();
    if (wasOn)
        GrainRecalcImage();
}

void PPGrainPanel::GrainAnalogRandomButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0423_AnalogGrainRandom"));
    // The new seed replaces the old one, so each press continues from the last; the reset returns
    // to 0.5.
    m_pGrainAnalogRandomValue = NextSeed(m_pGrainAnalogRandomValue);
    UpdateAndRecalc();
}

// Keeps one button of the group checked after a click. N is deduced from the array, 6 for the
// forms and 4 for the areas.
template <size_t N>
void PPGrainPanel::SelectInGroup(QPushButton* const (&group)[N], QObject* clicked)
{
    // sender() is a plain QObject and null outside a signal; in that case nothing changes.
    auto* b = qobject_cast<QPushButton*>(clicked);
    if (!b)
        return;
    // Must be read before the loop. Qt toggles a checkable button before the click arrives, so
    // true means a newly chosen button, and false means the selected one was clicked again and has
    // just switched itself off.
    const bool checked = b->isChecked();
    // Also turns a selected button that was clicked again back on, so the group isn't left without
    // a choice. Nothing has changed then, and the picture isn't recomputed.
    for (QPushButton* other : group)
        other->setChecked(other == b);
    GrainAreaUpdate();
    if (checked)
        GrainRecalcImage();
}

void PPGrainPanel::GrainAnalogFormButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0424_AnalogGrainShape"));
    SelectInGroup(m_apGrainAnalogFormButtons, sender());
}

void PPGrainPanel::GrainAnalogMaskButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0425_AnalogGrainMask"));
    SelectInGroup(m_apGrainAnalogMaskButtons, sender());
}

void PPGrainPanel::GrainAnalogISOSliderChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0426_AnalogGrainISO"));
    UpdateAndRecalc();
}

void PPGrainPanel::GrainAnalogSizeSliderChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0427_AnalogGrainSize"));
    UpdateAndRecalc();
}

void PPGrainPanel::GrainFraktalButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0428_FractalGrainButton"));
    UpdateAndRecalc();
}

void PPGrainPanel::GrainFraktalResetButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0429_FractalGrainReset"));
    // As with the natural grain, the switch is read before the reset clears it.
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    GrainFraktalReset();
    GrainAreaUpdate();
    if (wasOn)
        GrainRecalcImage();
}

void PPGrainPanel::GrainFraktalRandomButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0430_FractalGrainRandom"));
    m_pGrainFraktalRandomValue = NextSeed(m_pGrainFraktalRandomValue);
    UpdateAndRecalc();
}

void PPGrainPanel::GrainFraktalISOSliderChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0431_FractalGrainISO"));
    UpdateAndRecalc();
}

void PPGrainPanel::GrainFraktalIterationSliderChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0432_FractalGrainQuality"));
    UpdateAndRecalc();
}

// Copies the settings whether or not a grain is on; the two flags bAnalogGrain and bFractalGrain
// carry that. A new control has to be added here to reach the state.
void PPGrainPanel::FillState(SPostProcessingDockState& state) const
{
    state.bAnalogGrain = m_pGrainAnalogButton->isChecked();
    for (int i = 0; i < 6; ++i)
        state.abAnalogFormButtons[i] = m_apGrainAnalogFormButtons[i]->isChecked();
    state.fAnalogISO = m_pGrainAnalogISOSlider->GetValueF();
    state.fAnalogSize = m_pGrainAnalogSizeSlider->GetValueF();
    for (int i = 0; i < 4; ++i)
        state.abAnalogAreaButtons[i] = m_apGrainAnalogMaskButtons[i]->isChecked();
    state.fAnalogSeed = m_pGrainAnalogRandomValue;
    state.bFractalGrain = m_pGrainFraktalButton->isChecked();
    state.fFractalSeed = m_pGrainFraktalRandomValue;
    state.fFractalISO = m_pGrainFraktalISOSlider->GetValueF();
    state.fFractalQuality = m_pGrainFraktalIterationSlider->GetValueF();
}

// The key names are part of the project format and independent of the members: the form button
// keys count from 1 to 6 while the array counts from 0. Renaming a key makes LoadProject fall back
// to the current value for older projects.
void PPGrainPanel::SaveProject(QSettings& settings) const
{
    const auto checked = [&](const QString& name, const QPushButton* b) { settings.setValue(key(name), b->isChecked()); };
    // fromValue stores the number as a float, without widening it to double.
    const auto number = [&](const QString& name, float v) { settings.setValue(key(name), QVariant::fromValue(v)); };
    checked(QStringLiteral("m_pGrainAnalogResetButton"), m_pGrainAnalogResetButton);
    checked(QStringLiteral("m_pGrainAnalogButton"), m_pGrainAnalogButton);
    checked(QStringLiteral("m_pGrainAnalogRandomButton"), m_pGrainAnalogRandomButton);
    number(QStringLiteral("m_pGrainAnalogRandomValue"), m_pGrainAnalogRandomValue);
    for (int i = 0; i < 6; ++i)
        checked(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), m_apGrainAnalogFormButtons[i]);
    // The ISO sliders also store their centre, because the resets and the reset buttons' enabled
    // state depend on it.
    number(QStringLiteral("m_pGrainAnalogCenterISOSlider"), m_pGrainAnalogISOSlider->GetCenterValueF());
    number(QStringLiteral("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider->GetValueF());
    number(QStringLiteral("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider->GetValueF());
    for (int i = 0; i < 4; ++i)
        checked(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), m_apGrainAnalogMaskButtons[i]);
    checked(QStringLiteral("m_pGrainFraktalResetButton"), m_pGrainFraktalResetButton);
    checked(QStringLiteral("m_pGrainFraktalButton"), m_pGrainFraktalButton);
    checked(QStringLiteral("m_pGrainFraktalRandomButton"), m_pGrainFraktalRandomButton);
    number(QStringLiteral("m_pGrainFraktalRandomValue"), m_pGrainFraktalRandomValue);
    number(QStringLiteral("m_pGrainFraktalCenterISOSlider"), m_pGrainFraktalISOSlider->GetCenterValueF());
    number(QStringLiteral("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider->GetValueF());
    number(QStringLiteral("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider->GetValueF());
}

// Restores the widgets without running the click slots, so no usage event is counted for the
// buttons and no recompute starts from them. The caller has to recompute the picture.
void PPGrainPanel::LoadProject(QSettings& settings)
{
    // Each value comes from its own key; a missing key keeps the current one.
    const auto checked = [&](const QString& name, QPushButton* b) {
        b->setChecked(settings.value(key(name), b->isChecked()).toBool());
    };
    const auto number = [&](const QString& name, float current) {
        return settings.value(key(name), current).toFloat();
    };
    const auto slider = [&](const QString& name, HDRSlider* s) {
        // Without the block, valueUpdated would run the slider's slot, counting a usage event and
        // recomputing for each slider while other values are still the old ones.
        const QSignalBlocker blocker(s);
        s->SetValueF(number(name, s->GetValueF()));
    };
    checked(QStringLiteral("m_pGrainAnalogButton"), m_pGrainAnalogButton);
    m_pGrainAnalogRandomValue = number(QStringLiteral("m_pGrainAnalogRandomValue"), m_pGrainAnalogRandomValue);
    for (int i = 0; i < 6; ++i)
        checked(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), m_apGrainAnalogFormButtons[i]);
    // Centre before value, as in the constructor.
    m_pGrainAnalogISOSlider->SetCenterValueF(
        number(QStringLiteral("m_pGrainAnalogCenterISOSlider"), m_pGrainAnalogISOSlider->GetCenterValueF()));
    slider(QStringLiteral("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider);
    slider(QStringLiteral("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider);
    for (int i = 0; i < 4; ++i)
        checked(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), m_apGrainAnalogMaskButtons[i]);
    checked(QStringLiteral("m_pGrainFraktalButton"), m_pGrainFraktalButton);
    m_pGrainFraktalRandomValue = number(QStringLiteral("m_pGrainFraktalRandomValue"), m_pGrainFraktalRandomValue);
    m_pGrainFraktalISOSlider->SetCenterValueF(
        number(QStringLiteral("m_pGrainFraktalCenterISOSlider"), m_pGrainFraktalISOSlider->GetCenterValueF()));
    slider(QStringLiteral("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider);
    slider(QStringLiteral("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider);
    // The button and slider slots that normally update the area did not run, so visibility and the
    // reset buttons are brought in line here, after the last value.
    GrainAreaUpdate();
}
