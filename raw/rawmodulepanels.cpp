/*
 * Builds four fixed-width panels from Qt widgets and keeps them in step with the module around
 * them. User input enters through button and slider slots, which store it in a panel flag or in
 * the picture object and then emit a signal carrying update flags or a group number. The way back
 * runs through the Update and UpdateControls methods, which copy the current state into the
 * widgets. The histogram is a label inside the top panel whose pixels the engine draws into a
 * buffer that is then turned into a pixmap. Picture and controls are reached through module
 * pointers that may be null, so they are tested at each use.
 */
#include "rawmodulepanels.h"

#include "rawmodule.h"
#include "rawmodulecontrols.h"
#include "rawmoduleimage.h"

#include "GUI_AppServices.h"
#include "GUI_ColorElement.h"
#include "GUI_Helper.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "MP_lumstat.h"
#include "MP_settings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <iostream>

namespace
{
using M = CRawModuleContentManagement;

// The width is set outright, while the Fixed vertical policy holds the height at the size hint of
// the panel's own layout.
void fixedPanel(QWidget* panel)
{
    panel->setFixedWidth(440);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Takes the given amounts off the layout's current margins and stops at zero. With margins of 9, a
// top of 6 leaves 3, and a bottom of 12 would give -3 and becomes 0.
void reduceMargins(QLayout* layout, int top, int bottom)
{
    QMargins m = layout->contentsMargins();
    m.setTop(std::max(0, m.top() - top));
    m.setBottom(std::max(0, m.bottom() - bottom));
    layout->setContentsMargins(m);
}

// The value serves both as the starting position and as the reset position. Callers connect
// SigValueChanged only after this returns, so setting the initial value cannot reach their slots.
GUI::CSlider* displaySlider(QWidget* parent, const QString& title, const QString& minus, const QString& plus,
                            const QString& stops, float value, const QString& tip)
{
    auto* s = new GUI::CSlider(parent, title, minus, plus);
    s->SetStyleSheet(stops);
    s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    s->SetResetValueFloat(value);
    s->SetValueFloat(value, true);
    s->SetSmoothUpdate(true);
    s->setToolTip(RawModuleToolTip(tip));
    return s;
}

// Fetched anew at each use instead of being kept, because the module pointer or its picture may be
// null; callers must test the result.
CRawModuleImage* previewImage() { return g_pRawModule ? g_pRawModule->m_pImage : nullptr; }
} // namespace

// ---- Options ----

CRawModuleOptions::CRawModuleOptions(QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
{
    fixedPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(6);
    reduceMargins(layout, 6, 12);
    auto* first = new QHBoxLayout;
    layout->addLayout(first);
    first->addSpacing(6);
    // This button gets no icon here: UpdateControls picks one of two by the current mode. The
    // smooth drawing button below has a single icon and gets it at once.
    m_pPreviewModeButton = new GUI::CPushButton(this);
    m_pPreviewModeButton->setFixedSize(30, 30);
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Preview Mode")));
    first->addWidget(m_pPreviewModeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &CRawModuleOptions::OnPreviewModeEnable);
    m_pSmoothTransformButton = new GUI::CPushButton(this);
    m_pSmoothTransformButton->setFixedSize(30, 30);
    m_pSmoothTransformButton->setCheckable(true);
    m_pSmoothTransformButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWDisplayQuality"), QIcon()));
    m_pSmoothTransformButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Smooth Transform")));
    first->addWidget(m_pSmoothTransformButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pSmoothTransformButton, &QPushButton::toggled, this, &CRawModuleOptions::OnSmoothTransformEnable);
    first->addSpacing(10);
    // Zoom starts and resets at 0, the brightness slider below at 0.5. UpdateControls replaces
    // both positions with the picture's own values once there is a picture.
    m_pZoomSlider = displaySlider(this, tr("Zoom"), tr("-"), tr("+"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), 0.0f,
                                  tr("tooltip Raw Adjust Window Zoom"));
    first->addWidget(m_pZoomSlider);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnZoom);
    auto* second = new QHBoxLayout;
    layout->addLayout(second);
    second->addSpacing(6);
    m_pBrightnessSlider = displaySlider(this, tr("Helligkeit"), tr("-"), tr("+"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"),
                                        0.5f, tr("tooltip Raw Adjust Window Brightness"));
    second->addWidget(m_pBrightnessSlider);
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnBrightness);
    layout->addSpacing(6);
}

// Sets only the flags; the buttons still show their old state until UpdateControls runs.
void CRawModuleOptions::Init()
{
    m_bPreviewMode = true;
    m_bSmoothTransform = true;
}

// Carries state one way, from the flags and the picture into the widgets. Without a picture both
// sliders keep their last position and enabled state.
void CRawModuleOptions::UpdateControls()
{
    // The comparison leaves a button alone that already shows the flag, which is the normal case
    // after a click, since the slot has just copied the button's state into the flag.
    if (m_pPreviewModeButton->isChecked() != m_bPreviewMode)
        m_pPreviewModeButton->SetChecked(m_bPreviewMode, true);
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(
        m_bPreviewMode ? QStringLiteral("RAWPreviewMode") : QStringLiteral("RAWPreviewMode_off"), QIcon()));
    if (m_pSmoothTransformButton->isChecked() != m_bSmoothTransform)
        m_pSmoothTransformButton->SetChecked(m_bSmoothTransform, true);
    if (CRawModuleImage* image = previewImage()) {
        m_pZoomSlider->SetValueFloat(image->GetZoomStrengthRel(), true);
        m_pZoomSlider->SetEnabled(image->IsZoomEnabled());
        m_pBrightnessSlider->SetValueFloat(image->GetBrightnessRel(), true);
    }
}

// The flag is stored before either signal goes out, so a directly connected receiver already reads
// the new mode. The zoom reset is emitted ahead of the update request, so that the redraw it asks
// for comes after the reset.
void CRawModuleOptions::OnPreviewModeEnable(bool on)
{
    m_bPreviewMode = on;
    emit SigResetZoom();
    emit SigUpdate(CRawModule::eUPDATE_IMAGE | CRawModule::eUPDATE_CONTROLS);
}

// Asks for a control update only; unlike the preview mode it requests neither a new image nor a
// zoom reset.
void CRawModuleOptions::OnSmoothTransformEnable(bool on)
{
    m_bSmoothTransform = on;
    emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
}

// The picture object owns the zoom value and the slider merely shows it: UpdateControls reads it
// back from there. The update is requested even without a picture.
void CRawModuleOptions::OnZoom()
{
    if (CRawModuleImage* image = previewImage())
        image->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
}

// Works like OnZoom: the value goes to the picture first, so that the control update that follows
// reads the new brightness and not the old one.
void CRawModuleOptions::OnBrightness()
{
    if (CRawModuleImage* image = previewImage())
        image->SetBrignessRel(m_pBrightnessSlider->GetValueFloat());
    emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
}

// ---- Histogram ----

CRawModuleHistogramm::CRawModuleHistogramm(const QSize& size, QWidget* parent)
    : QLabel(parent)
    , m_Size(size)
{
}

// Turns a failed allocation into false, so that callers skip drawing and the label keeps its last
// pixmap instead of an exception leaving through the user interface.
bool CRawModuleHistogramm::MakeBuffer()
{
    try {
        m_Buffer.tCreate(Helper::CSize(m_Size.width(), m_Size.height()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The QImage only wraps the buffer's memory, and the pixmap made from it has its own pixels, so
// the buffer may be refilled or recreated afterwards. The row length assumes rows without padding:
// at 416 pixels it is 4 * 416 = 1664 bytes. Format_ARGB32 reads each pixel as one 32-bit word,
// which matches the buffer's unsigned int elements.
void CRawModuleHistogramm::ShowBuffer()
{
    const QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), m_Size.width(), m_Size.height(),
                       4 * m_Size.width(), QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(image));
}

// Shows an empty histogram before any picture arrives. The engine's result is ignored here,
// whereas Update treats a nonzero result as failure.
void CRawModuleHistogramm::Init()
{
    if (m_Size.width() < 1 || m_Size.height() < 1 || !MakeBuffer())
        return;
    // Without a picture the engine draws the background and the outer grid
    // lines and reports the missing picture, which is expected here.
    MP_UI_calcHistogram(nullptr, m_Buffer.GetData(), m_Size.width(), 0, 0, m_Size.width(), m_Size.height(), 0, 0, 0,
                        0, 0, 0);
    ShowBuffer();
}

// Every early return leaves the pixmap alone, so an invalid picture, a failed allocation or an
// engine error keeps the previous histogram on screen.
void CRawModuleHistogramm::Update(const SRawModuleImageParam& image)
{
    if (m_Size.width() < 1 || m_Size.height() < 1 || !image.IsValid() || !MakeBuffer())
        return;
    // The buffer's width is passed twice, once as its row length in pixels and once as the width
    // to draw, so the rows lie back to back as ShowBuffer expects.
    if (MP_UI_calcHistogram(image.pData, m_Buffer.GetData(), m_Size.width(), image.size.width(),
                            image.size.height(), m_Size.width(), m_Size.height(), 1, 1, 1, 1, 0, 1)
        != 0)
        return;
    ShowBuffer();
}

// ---- Top controls ----

CRawModuleTopControls::CRawModuleTopControls(QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
{
    fixedPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    reduceMargins(layout, 0, 12);
    // 416 pixels within the panel's 440 leave 24, or 12 on each side when centred.
    m_pHistogramm = new CRawModuleHistogramm(QSize(416, 166), this);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    row->addSpacing(2);
    CreateColorField(row);
    // Two zero-width expanding spacers, this one and the one before the HSL label, share the free
    // width of the row and so keep the colour field, the RGB group and the HSL group apart.
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new QLabel(tr("RGB:"), this));
    row->addSpacing(5);
    m_pRGBElement = new GUI::CColorElement(GUI::CColorElement::eRGB, false, this);
    m_pRGBElement->SetReadOnly(true);
    m_pRGBElement->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Zarod RGB")));
    row->addWidget(m_pRGBElement);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new QLabel(tr("HSL:"), this));
    row->addSpacing(5);
    m_pHSLElement = new GUI::CColorElement(GUI::CColorElement::eHSL, false, this);
    m_pHSLElement->SetReadOnly(true);
    m_pHSLElement->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Zarod HSL")));
    row->addWidget(m_pHSLElement);
    row->addSpacing(2);
}

// A QPixmap is no QObject, so no parent deletes it; the child widgets are left to Qt.
CRawModuleTopControls::~CRawModuleTopControls() { delete m_pColorPixmap; }

// Must run before any SetColorField call, since it creates the label and the pixmap which that
// method uses without a test.
void CRawModuleTopControls::CreateColorField(QBoxLayout* row)
{
    m_pColorField = new QLabel(this);
    m_pColorField->setFixedSize(20, 20);
    // The pixmap is only 4 by 4 pixels; scaling stretches it over the label, which is enough for a
    // single flat colour.
    m_pColorField->setScaledContents(true);
    m_pColorField->setStyleSheet(
        GUI::ReplaceStyleSheetCodes(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    row->addWidget(m_pColorField);
    m_pColorPixmap = new QPixmap(4, 4);
    m_Color = QColor(0, 0, 0, 255);
    // Forced, because m_Color already equals the colour passed: without it SetColorField would
    // return early and the label would have no pixmap.
    SetColorField(m_Color, true);
}

// Skips the repaint when the colour is unchanged, which matters because mouse moves can call this
// often. QColor's comparison includes the colour model, so the same shade held as HSL counts as a
// change.
void CRawModuleTopControls::SetColorField(const QColor& colour, bool force)
{
    if (colour == m_Color && !force)
        return;
    m_pColorPixmap->fill(colour);
    // The label holds its own QPixmap, which filling ours does not alter, so it has to be set
    // again after each fill.
    m_pColorField->setPixmap(*m_pColorPixmap);
    m_Color = colour;
}

// Off the picture the colour passed in is ignored: the field and both value displays show opaque
// black and are disabled.
void CRawModuleTopControls::OnSetMouseColor(bool onImage, QColor colour)
{
    const QColor shown = onImage ? colour : QColor(0, 0, 0, 255);
    m_pColorField->setEnabled(onImage);
    SetColorField(shown, false);
    m_pRGBElement->SetEnabled(onImage);
    m_pRGBElement->Set(shown);
    m_pHSLElement->SetEnabled(onImage);
    m_pHSLElement->Set(shown);
    update();
}

void CRawModuleTopControls::Init() { m_pHistogramm->Init(); }

void CRawModuleTopControls::UpdateHistogramm(const SRawModuleImageParam& image) { m_pHistogramm->Update(image); }

// ---- Selector ----

CRawModuleSelector::CRawModuleSelector(QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
{
    fixedPanel(this);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(18);
    layout->setContentsMargins(12, 14, 12, 18);
    layout->addSpacing(6);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // idPressed reports a press by the user. Checking a button from code does not raise it, which
    // is why Init calls OnSelection itself.
    connect(group, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
    // Indexed by entry, not by group, and the numbers in the names do not follow the order at the
    // end: entry 9 is group 8 with the FX icon, entry 10 is group 9 with the General icon. The
    // loop bound below must match the number of names.
    static const char* const icons[] = {"Raw_Cat00_All",     "Raw_Cat01_WhiteBalance", "Raw_Cat02_DeNoise",
                                        "Raw_Cat03_ColorBalance", "Raw_Cat04_Luminance", "Raw_Cat05_Detail",
                                        "Raw_Cat06_Color",   "Raw_Cat07_Palette", "Raw_Cat08_Verzeichnung",
                                        "Raw_Cat10_FX",      "Raw_Cat09_General"};
    // fromRgb ignores the alpha bits of the engine's value, so the colour is opaque whatever they
    // hold.
    const QColor modified = QColor::fromRgb(static_cast<QRgb>(MP_UI_GetSliderIsChangedColor())).toRgb();
    for (int entry = 0; entry < 11; ++entry) {
        // Entry 0 stands for all groups and becomes -1, so entries 1 to 10 give groups 0 to 9. An
        // unavailable group gets no button at all, while EnableSelectors merely hides those that
        // are inactive.
        const int g = entry - 1;
        if (g != -1 && !M::sIsGroupAvailable(g))
            continue;
        // Created without a parent; adding it to the layout makes the panel its parent and thereby
        // its owner.
        auto* button = new CRawModuleGroupButton(nullptr);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icons[entry]), QIcon()));
        button->setCheckable(true);
        button->SetModifiedColor(modified);
        button->setToolTip(RawModuleToolTip(
            g == -1 ? tr("tooltip Raw Adjust Window Category Selector All")
                    : tr("tooltip Raw Adjust Window Category Selector %1").arg(CRawModuleGroupData::sGetGroupName(g))));
        button->m_iGroup = g;
        m_vButtons.append(button);
        group->addButton(button, g);
        // The first group's cell has the only stretch and aligns right, so it takes up the free
        // width: the button for all groups stays at the left edge and the others gather at the
        // right.
        if (entry == 0)
            layout->addWidget(button, 0, Qt::AlignLeft);
        else if (entry == 1)
            layout->addWidget(button, 1, Qt::AlignRight);
        else
            layout->addWidget(button, 0, Qt::AlignRight);
    }
    layout->addSpacing(6);
}

// Selects the entry for all groups and announces it, so receivers of SigGroupSelected must be
// connected before this call to hear the first selection.
void CRawModuleSelector::Init()
{
    for (CRawModuleGroupButton* button : m_vButtons) {
        if (button->m_iGroup == -1) {
            button->setChecked(true);
            OnSelection(-1);
            break;
        }
    }
    EnableSelectors();
}

// Can be repeated, since visibility is set both ways: a group that has become active again gets
// its button back. The entry for all groups stays visible.
void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton* button : m_vButtons) {
        const bool shown = button->m_iGroup == -1 || M::sIsGroupActive(button->m_iGroup);
        button->setVisible(shown);
        if (!shown)
            std::cout << "CRawModuleSelector::EnableSelectors() -> Disable selector: " << button->m_iGroup
                      << std::endl;
    }
}

void CRawModuleSelector::Update()
{
    const CRawModuleControls* controls = g_pRawModule ? g_pRawModule->m_pControls : nullptr;
    for (CRawModuleGroupButton* button : m_vButtons) {
        const int g = button->m_iGroup;
        // The range test comes first, so the -1 of the entry for all groups never reaches
        // IsGroupModified and that button is never marked. Without controls no button is marked.
        button->SetModified(g >= 0 && g <= 9 && controls && controls->IsGroupModified(g));
    }
}

void CRawModuleSelector::OnSelection(int group) { emit SigGroupSelected(group); }

// ---- Lower controls ----

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule* rawModule)
    : GUI::CGlobalSectionFrame(rawModule)
    , m_pRawModule(rawModule)
{
    fixedPanel(this);
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this);
    // Without a host the button simply keeps its normal look.
    if (RawModule::IHost* host = CRawModule::GetHost())
        host->SetButtonStyleApply(m_pApplyButton);
    // Two buttons of 212 pixels and the spacing between them are wider than
    // the panel inside its margins: they share its width evenly instead,
    // each at least as wide as its text.
    const auto share = [](QPushButton* button) {
        button->setFixedHeight(34);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    };
    share(m_pApplyButton);
    m_pApplyButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    layout->addWidget(m_pApplyButton, 1);
    connect(m_pApplyButton, &QPushButton::clicked, rawModule, &CRawModule::OnFinish);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    share(m_pCloseButton);
    m_pCloseButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 1);
    connect(m_pCloseButton, &QPushButton::clicked, rawModule, &CRawModule::OnClose);
}

// Applying is offered only when the settings differ from the defaults held by the controls, and
// not at all without controls. The module pointer needs no second test, as controls can be
// non-null only if it is set.
void CRawModuleLowerControls::UpdateControls()
{
    const CRawModuleControls* controls = m_pRawModule ? m_pRawModule->m_pControls : nullptr;
    m_pApplyButton->setEnabled(controls && !m_pRawModule->m_Data.AreSettingsEqual(controls->m_DefaultData));
}
