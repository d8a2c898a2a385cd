/*
 * Builds the side panel from which the user picks a mask and changes it, and keeps its widgets in
 * step with the mask container. Choosing a type switches the page stack, refills the subtype list
 * and announces the first mask through SigSelected; the panel does not write the selection into
 * the container itself. Slots that change a mask write its pixels or parameters through Masks()
 * and then call Recalculate(), which has the painter compute and emits SigUpdate. Update() goes
 * the other way and copies the container's state into the widgets. One type index from 0 to 3 is
 * shared by s_pType, the type buttons and the stack pages, so their order has to stay the same.
 */
#include "SePa_MaskControls.h"

#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_ImageContainer.h"
#include "SePa_Painter.h"
#include "selectivepainter.h"
#include "shortcuthelper.h"

#include "GUI_ComboBox.h"
#include "GUI_MessageBox.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "Helper_Math.h"
#include "Helper_Names.h"
#include "Helper_Trace.h"
#include "PPBlendModes.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

using D = CSePa_MaskDescription;

// Turns a type index into an EType. Buttons, icons, tooltips and stack pages are created in this
// order, so moving an entry means moving its icon and tooltip as well.
const int CSePa_MaskControls::s_pType[4] = {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE, D::eTYPE_TEXTURE, D::eTYPE_3D};

namespace {

// Slot 1 darkens and slot 2 brightens (the engine's effects, which stored
// projects rely on), so slot 1 carries the darkening mask's name and slot 2
// the brightening one's.
const char* const kStandardNames[14] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
};

const QString kGradientA = QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf");

// An icon the theme does not have comes back as a null QIcon, so the button then simply shows no
// picture.
QIcon themeIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

} // namespace

// The Create calls follow the order of the panel from top to bottom. They find the layout through
// the group box, so the box must have its QVBoxLayout before the first of them runs.
CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* pPainter)
    : CSePa_ControlBase<CSePa_ScrollArea>(pPainter), m_pPainterWindow(pPainter)
{
    m_CompositeIconParam.Reset();
    m_TextureIconParam.Reset();
    Reset();

    // The inactive icon is a transparent square of the same size as the green one, so names in the
    // list keep their indent when a mask is switched on. Refilling the pixmap does not alter the
    // icon already made, because QPixmap detaches from its shared copy on writing.
    QPixmap pixmap(5, 5);
    pixmap.fill(QColor(0, 0, 0, 0));
    m_InactiveIcon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    pixmap.fill(Qt::green);
    m_ActiveIcon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);

    // Brightening before darkening in the list, as the other pairs.
    for (unsigned v : {0u, 12u, 13u, 2u, 1u, 5u, 3u, 4u, 7u, 8u, 9u, 10u, 11u, 6u})
        m_auiStandardSubTypeOrder.append(v);

    // The width is fixed and the vertical scroll bar is permanently shown, so the box of 320
    // inside the 350 does not shift when a taller page makes scrolling necessary.
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* contents = new QWidget;
    auto* contentsLayout = new QVBoxLayout(contents);
    // With SetFixedSize the contents widget follows its size hint, so it grows and shrinks when
    // the type page or the visible controls change.
    contentsLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* box = new QGroupBox(tr("Mask control"), contents);
    box->setFixedWidth(320);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    // The layout installs itself on the box and is owned by it; the Create methods get it back
    // with box->layout() and a static_cast, so it has to stay a QVBoxLayout.
    new QVBoxLayout(box);
    contentsLayout->addSpacing(14);
    contentsLayout->addWidget(box);

    auto* boxLayout = static_cast<QVBoxLayout*>(box->layout());
    CreateTypeSelector(box);
    boxLayout->addSpacing(10);
    CreateMaskSelector(box);
    CreateMaskControls(box);
    CreateGeneralControls(box);
    boxLayout->addSpacing(10);
    CreateTypeControls(box);
    setWidget(contents);
}

// Asks the window for the container on each call instead of keeping a pointer. The window must own
// a container by the time a slot or an update runs.
CSePa_MaskContainer& CSePa_MaskControls::Masks() const
{
    return *m_pPainterWindow->GetMaskContainer();
}

// Gives -1 while the stack does not exist yet, which is the case during the first part of the
// constructor; callers pass the result through IsTypeIdxValid() before using it.
int CSePa_MaskControls::CurrentTypeIdx() const
{
    return m_pTypeControlStack ? m_pTypeControlStack->m_iCurrentIndex : -1;
}

bool CSePa_MaskControls::IsTypeIdxValid(int iTypeIdx) const
{
    return Helper::MathIsIndexValid(iTypeIdx, 4);
}

// Translates a position in the subtype list into a subtype index. Standard masks go through the
// display order: position 3 gives subtype 2 and position 4 gives subtype 1. The other types map
// straight through without a range check, so the caller keeps the position below sMaxSubTypes().
// An invalid type or Standard position gives 0xFFFFFFFF.
unsigned int CSePa_MaskControls::MapToSubTypeIdx(int iTypeIdx, unsigned int uiCBIdx) const
{
    if (!IsTypeIdxValid(iTypeIdx))
        return 0xFFFFFFFFu;
    if (s_pType[iTypeIdx] == D::eTYPE_STANDARD)
        return uiCBIdx < static_cast<unsigned>(m_auiStandardSubTypeOrder.size()) ? m_auiStandardSubTypeOrder[uiCBIdx]
                                                                                : 0xFFFFFFFFu;
    return uiCBIdx;
}

// Standard masks have one translated name each, while composite and texture masks share one
// translated pattern into which the number is put afterwards. Numbers shown to the user start at
// 1, so composite index 0 uses "mask_composite_%1" with 1. Whatever matches no case gets the
// unknown name.
QString CSePa_MaskControls::SubTypeName(int iTypeIdx, unsigned int uiSubTypeIdx) const
{
    if (!IsTypeIdxValid(iTypeIdx))
        return QLatin1String(Helper::pcUNKNOWN);
    const auto type = static_cast<D::EType>(s_pType[iTypeIdx]);
    const D::ESubType sub = D::sSubType(type, uiSubTypeIdx);
    switch (type) {
    case D::eTYPE_STANDARD:
        if (sub >= 0 && sub < 14)
            return tr(kStandardNames[sub]);
        break;
    case D::eTYPE_COMPOSITE:
        if (sub != D::eSUBTYPE_NONE)
            return tr("mask_composite_%1").arg(D::sSubTypeIdx(type, sub) + 1);
        break;
    case D::eTYPE_TEXTURE:
        if (sub != D::eSUBTYPE_NONE)
            return tr("mask_texture_%1").arg(D::sSubTypeIdx(type, sub) + 1);
        break;
    case D::eTYPE_3D:
        if (sub == D::eSUBTYPE_3D_DEPTH_MAP)
            return tr("mask_3d_depth_map");
        break;
    default:
        break;
    }
    return QLatin1String(Helper::pcUNKNOWN);
}

// --- Building ---------------------------------------------------------------------

void CSePa_MaskControls::CreateTypeSelector(QGroupBox* pBox)
{
    // Counts the enabled types and takes the first of them as the default. The count has to be
    // complete before the buttons are made, because their visibility depends on it. With only
    // types 0 and 2 enabled, the count is 2, the default is 0, and buttons 0 and 2 are shown.
    for (int i = 0; i < 4; ++i)
        if (D::sNumEnabled(static_cast<D::EType>(s_pType[i])) != 0) {
            ++m_uiNumEnabledTypes;
            if (!IsTypeIdxValid(m_iDefaultTypeIdx))
                m_iDefaultTypeIdx = i;
        }
    auto* row = new QHBoxLayout();
    static_cast<QVBoxLayout*>(pBox->layout())->addLayout(row);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // idPressed comes only from a real press, not from setChecked(), so InitTypeSelector() can
    // check a button without entering the slot twice. The id is the type index given in
    // addButton().
    connect(group, &QButtonGroup::idPressed, this, qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    static const char* const icons[4] = {"SP_ModeEffects", "SP_ModeComposite", "SP_ModeTexture", "SP_Mode3D"};
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up when the tooltip is set.
    static const char* const tips[4] = {
        QT_TR_NOOP("tooltip Selective Painter Window Type Select Standard"),
        QT_TR_NOOP("tooltip Selective Painter Window Type Select Composite"),
        QT_TR_NOOP("tooltip Selective Painter Window Type Select Texture"),
        QT_TR_NOOP("tooltip Selective Painter Window Type Select 3D"),
    };
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("sepa_type_%1").arg(i));
        b->setFixedSize(Helper::MathRound(51.0f), 30);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(themeIcon(icons[i]));
        b->setToolTip(SePa_ToolTip(tr(tips[i])));
        // With a single enabled type there is nothing to choose, so no button is shown at all.
        b->setVisible(m_uiNumEnabledTypes >= 2 && D::sNumEnabled(static_cast<D::EType>(s_pType[i])) != 0);
        group->addButton(b, i);
        row->addWidget(b);
        m_apTypeButtons[i] = b;
    }
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Expects a tooltip that is already translated. The layout the button is added to takes over the
// parent role from this panel.
GUI::CPushButton* CSePa_MaskControls::SquareButton(const QString& tooltip)
{
    auto* b = new GUI::CPushButton(this, true);
    b->setFixedSize(30, 30);
    b->setToolTip(SePa_ToolTip(tooltip));
    return b;
}

void CSePa_MaskControls::CreateMaskSelector(QGroupBox* pBox)
{
    auto* row = new QHBoxLayout();
    static_cast<QVBoxLayout*>(pBox->layout())->addLayout(row);
    m_pActivateButton = SquareButton(tr("tooltip Selective Painter Window Activate Mask"));
    m_pActivateButton->setCheckable(true);
    m_pActivateButton->setChecked(false);
    row->addWidget(m_pActivateButton, 0, Qt::AlignLeft);
    // clicked is emitted for user clicks and click(), not when the checked state is set by code,
    // so UpdateControls() can show the state of a mask without activating or deactivating it.
    connect(m_pActivateButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);

    m_pSubTypeSelector = new GUI::CComboBox(nullptr, false);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    row->addWidget(m_pSubTypeSelector);
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);

    m_pRemoveButton = SquareButton(tr("tooltip Selective Painter Window Remove Mask"));
    m_pRemoveButton->setIcon(themeIcon("SP_RemoveMask"));
    row->addWidget(m_pRemoveButton, 0, Qt::AlignRight);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

void CSePa_MaskControls::CreateMaskControls(QGroupBox* pBox)
{
    auto* layout = new QVBoxLayout();
    static_cast<QVBoxLayout*>(pBox->layout())->addLayout(layout);
    m_pIntensitySlider = new GUI::CSlider(this, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensitySlider->SetStyleSheet(kGradientA);
    m_pIntensitySlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensitySlider->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Mask Intensity")));
    // The slider resets to the same default that the buffer parameters define, so the two cannot
    // drift apart.
    m_pIntensitySlider->SetResetValueFloat(SSePa_MaskBufferParam::sDefaultIntensityRel());
    layout->addWidget(m_pIntensitySlider);
    connect(m_pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    m_pLayerFXSelector = new GUI::CComboBox(nullptr, false);
    m_pLayerFXSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFXSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFXSelector->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Layer FX Selector")));
    // The entries are filled in before the signal is connected; otherwise adding the first one
    // would already call OnLayerFXSelected().
    PPBlendModes::FillLayerEffectComboBox(m_pLayerFXSelector);
    m_pLayerFXSelector->setMaxVisibleItems(28);
    layout->addWidget(m_pLayerFXSelector);
    connect(m_pLayerFXSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
}

void CSePa_MaskControls::CreateGeneralControls(QGroupBox* pBox)
{
    auto* boxLayout = static_cast<QVBoxLayout*>(pBox->layout());
    boxLayout->addSpacing(10);
    auto* rows = new QVBoxLayout();
    boxLayout->addLayout(rows);
    // Each mapper turns the clicks of several buttons into one slot call with a number. Operations
    // carry an index into the table of OnOperation(), pastes an ECopyMode value.
    auto* operations = new QSignalMapper(this);
    auto* pastes = new QSignalMapper(this);
    connect(operations, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnOperation);
    connect(pastes, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnPaste);
    auto spacer = [](QHBoxLayout* row) {
        row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    };
    // Creates a button with a normal and a disabled picture, the second found by suffix: "SP_Undo"
    // goes with "SP_Undo_disabled". The tip arrives untranslated, so callers wrap it in QT_TR_NOOP
    // to have it collected for translation.
    auto button = [this](QHBoxLayout* row, const char* icon, const char* tip, Qt::Alignment align) {
        GUI::CPushButton* b = SquareButton(tr(tip));
        b->SetIcon(themeIcon(icon), themeIcon((QByteArray(icon) + "_disabled").constData()));
        b->setIcon(themeIcon(icon));
        row->addWidget(b, 0, align);
        return b;
    };
    auto* row1 = new QHBoxLayout();
    rows->addLayout(row1);
    m_pUndoButton = button(row1, "SP_Undo", QT_TR_NOOP("tooltip Selective Painter Window Undo"), Qt::AlignLeft);
    spacer(row1);
    m_pInvertButton =
        button(row1, "SP_MaskInvert", QT_TR_NOOP("tooltip Selective Painter Window Invert Mask"), Qt::AlignRight);
    m_pClearButton = button(row1, "SP_MaskClear", QT_TR_NOOP("tooltip Selective Painter Window Clear Mask"), Qt::AlignRight);
    connect(m_pUndoButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClearButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);

    auto* row2 = new QHBoxLayout();
    rows->addLayout(row2);
    struct SOp
    {
        const char* icon;
        const char* tip;
        Qt::Alignment align;
    };
    // The position is the number sent to OnOperation(), so this order must match the table there:
    // erode, dilate, smooth, each light and then strong.
    static const SOp ops[6] = {
        {"SP_ErodeSmall", QT_TR_NOOP("tooltip Selective Painter Window Erode Mask Light"), Qt::AlignRight},
        {"SP_ErodeLarge", QT_TR_NOOP("tooltip Selective Painter Window Erode Mask Strong"), Qt::AlignLeft},
        {"SP_DilateSmall", QT_TR_NOOP("tooltip Selective Painter Window Dilate Mask Light"), Qt::AlignRight},
        {"SP_DilateLarge", QT_TR_NOOP("tooltip Selective Painter Window Dilate Mask Strong"), Qt::AlignLeft},
        {"SP_SmoothLight", QT_TR_NOOP("tooltip Selective Painter Window Smooth Mask Light"), Qt::AlignRight},
        {"SP_SmoothStrong", QT_TR_NOOP("tooltip Selective Painter Window Smooth Mask Strong"), Qt::AlignLeft},
    };
    for (int i = 0; i < 6; ++i) {
        m_apOperationButtons[i] = button(row2, ops[i].icon, ops[i].tip, ops[i].align);
        // The mapper recognises the button by the sender of the signal, so a button without a
        // setMapping() entry would do nothing.
        connect(m_apOperationButtons[i], &QPushButton::clicked, operations, qOverload<>(&QSignalMapper::map));
        operations->setMapping(m_apOperationButtons[i], i);
        // Gaps after entries 1 and 3 leave three groups, each with its light and strong button
        // side by side.
        if (i == 1 || i == 3)
            spacer(row2);
    }

    auto* row3 = new QHBoxLayout();
    rows->addLayout(row3);
    m_pCopyButton = button(row3, "SP_MaskCopy", QT_TR_NOOP("tooltip Selective Painter Window Copy Mask"), Qt::AlignLeft);
    connect(m_pCopyButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    // The position is passed on as the copy mode, so the order must follow ECopyMode: paste 0,
    // maximum 1, minimum 2, MAXSUBMIN 3.
    static const SOp paste[4] = {
        {"SP_MaskPaste", QT_TR_NOOP("tooltip Selective Painter Window Paste Mask"), Qt::AlignLeft},
        {"SP_MaskPaste_Max", QT_TR_NOOP("tooltip Selective Painter Window Paste Mask Max"), Qt::AlignLeft},
        {"SP_MaskPaste_Min", QT_TR_NOOP("tooltip Selective Painter Window Paste Mask Min"), Qt::AlignLeft},
        {"SP_MaskPaste_MaxSubMin", QT_TR_NOOP("tooltip Selective Painter Window Paste Mask MaxSubMin"), Qt::AlignLeft},
    };
    for (int i = 0; i < 4; ++i) {
        GUI::CPushButton* b = button(row3, paste[i].icon, paste[i].tip, paste[i].align);
        // Plain paste is kept apart from the three combining modes because UpdateControls()
        // enables them under different conditions.
        if (i == 0)
            m_apPasteButtons.append(b);
        else
            m_apPasteModeButtons.append(b);
        connect(b, &QPushButton::clicked, pastes, qOverload<>(&QSignalMapper::map));
        pastes->setMapping(b, i);
    }
    spacer(row3);
    m_pSaveButton = button(row3, "SP_save_mask", QT_TR_NOOP("tooltip Selective Painter Window Save Mask"), Qt::AlignRight);
    m_pLoadButton = button(row3, "SP_load_mask", QT_TR_NOOP("tooltip Selective Painter Window Load Mask"), Qt::AlignRight);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

// Adds one page for each type in the order of s_pType, so the page index equals the type index.
// The canvas must already exist, since the enter and leave signals of the stack are connected to
// it here.
void CSePa_MaskControls::CreateTypeControls(QGroupBox* pBox)
{
    m_pTypeControlStack = new CSePa_TypeControlStack(this);
    m_pTypeControlStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    static_cast<QVBoxLayout*>(pBox->layout())->addWidget(m_pTypeControlStack);
    CSePa_Image* canvas = m_pPainterWindow->GetCanvas();
    connect(m_pTypeControlStack, &CSePa_TypeControlStack::SigEnter, canvas, &CSePa_Image::OnShowOnMaskControls);
    connect(m_pTypeControlStack, &CSePa_TypeControlStack::SigLeave, canvas, &CSePa_Image::OnHideOnMaskControls);
    for (int i = 0; i < 4; ++i) {
        auto* page = new CSePa_TypeControlStack::CNestedTypeControl(pBox);
        page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
        page->setObjectName(QStringLiteral("TypeControl"));
        auto* layout = new QVBoxLayout(page);
        m_pTypeControlStack->addWidget(page);
        switch (s_pType[i]) {
        case D::eTYPE_COMPOSITE:
            CreateCompositeControls(layout);
            break;
        case D::eTYPE_TEXTURE:
            CreateTextureControls(layout);
            break;
        case D::eTYPE_STANDARD:
            CreateStandardControls(layout);
            break;
        // The 3D type has no controls of its own, but it still gets a page; without it the page
        // index would no longer match the type index.
        default:
            break;
        }
        // A page without controls gives up its margins too, so that it adds no empty strip to the
        // panel.
        if (layout->count() == 0)
            layout->setContentsMargins(0, 0, 0, 0);
    }
}

void CSePa_MaskControls::CreateStandardControls(QVBoxLayout* pLayout)
{
    // The null pointer asks for no defaults button, so nothing is added and the Standard page
    // stays empty.
    CreateCommonControls(pLayout, nullptr);
}

// ppButton is both the output and the switch: null means the page gets no defaults button,
// otherwise the new button is stored there. The slot behind it works on the selected mask, so one
// slot can serve several pages.
void CSePa_MaskControls::CreateCommonControls(QVBoxLayout* pLayout, GUI::CPushButton** ppButton)
{
    if (!ppButton)
        return;
    // The gap separates the button from controls above it and is left out when the button comes
    // first.
    if (pLayout->count() > 0)
        pLayout->addSpacing(20);
    auto* row = new QHBoxLayout();
    pLayout->addLayout(row);
    GUI::CPushButton* b = SquareButton(tr("tooltip Selective Painter Window Defaults"));
    b->setIcon(themeIcon("SP_ToDefault"));
    row->addWidget(b, 0, Qt::AlignLeft);
    connect(b, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    *ppButton = b;
}

// --- Showing and choosing ---------------------------------------------------------

void CSePa_MaskControls::showEvent(QShowEvent* e)
{
    // Every opening starts at the default type and its first mask. Restoring
    // the minimised painter reaches this page as a spontaneous show too and
    // must keep the mask the user is working on.
    if (!e->spontaneous())
        InitTypeSelector();
    GUI::CScrollArea::showEvent(e);
}

// Checking the button does not emit idPressed, so the type is selected by an explicit call. It is
// forced because the default page may already be current, and an unforced call would then return
// without refilling the list. With no type enabled the default index stays invalid and nothing
// happens.
void CSePa_MaskControls::InitTypeSelector()
{
    if (!IsTypeIdxValid(m_iDefaultTypeIdx))
        return;
    m_apTypeButtons[m_iDefaultTypeIdx]->setChecked(true);
    OnTypeSelected(m_iDefaultTypeIdx, true);
}

// Pressing the current type again is ignored unless forced, so the list and the selected mask stay
// as they are.
void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    if (!IsTypeIdxValid(iTypeIdx))
        return;
    if (!bForce && iTypeIdx == m_pTypeControlStack->m_iCurrentIndex)
        return;
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1 - Forced: %2")
                          .arg(iTypeIdx)
                          .arg(bForce ? QStringLiteral("Yes") : QStringLiteral("No")));
    // The index must be switched first, since both Init calls read it back through
    // CurrentTypeIdx(). The value 16 is the bit 0x10 for which Update() also refreshes the image
    // and texture parameters.
    m_pTypeControlStack->SetCurrentIndex(iTypeIdx);
    InitSubTypeSelector();
    InitTypeControls();
    emit SigUpdate(16);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    // clear(), the first addItem() and setCurrentIndex() can all change the current index, so the
    // selector is silenced and the mask is announced once by the direct call below. Only the
    // selector is blocked; signals of this panel still go out.
    m_pSubTypeSelector->blockSignals(true);
    m_pSubTypeSelector->clear();
    const int t = CurrentTypeIdx();
    if (IsTypeIdxValid(t)) {
        const auto type = static_cast<D::EType>(s_pType[t]);
        m_pSubTypeSelector->setMaxVisibleItems(static_cast<int>(D::sMaxSubTypes(type)));
        for (unsigned i = 0; i < D::sMaxSubTypes(type); ++i) {
            const unsigned s = MapToSubTypeIdx(t, i);
            if (!D::sIsEnabled(type, s))
                continue;
            // The subtype is stored as item data because rows and subtypes differ: disabled
            // subtypes are skipped and Standard masks are reordered. If subtype 12 were disabled,
            // row 1 would hold subtype 13.
            m_pSubTypeSelector->addItem(QIcon(), SubTypeName(t, s), QVariant::fromValue(s));
        }
        if (m_pSubTypeSelector->count() > 0) {
            m_pSubTypeSelector->setCurrentIndex(0);
            OnSubTypeSelected(0);
            // Another kind of mask ends the painting; another mask of the
            // same kind goes on with the brush the user holds.
            emit SigStopPainting();
        }
    }
    m_pSubTypeSelector->blockSignals(false);
}

// Turns the chosen row into a mask description and sends it on. The range check also covers the
// index -1 that a combo box reports when it has no current entry.
void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    const int t = CurrentTypeIdx();
    if (!IsTypeIdxValid(t) || !Helper::MathIsIndexValid(iCBIdx, m_pSubTypeSelector->count()))
        return;
    const D d(static_cast<D::EType>(s_pType[t]), m_pSubTypeSelector->itemData(iCBIdx).toUInt());
    Helper::TraceLine(QStringLiteral("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %1   Index: %2")
                          .arg(d.m_eType)
                          .arg(d.SubTypeIdx()));
    emit SigSelected(d);
}

// Empties the thumbnail of the page that has just been opened, so it does not go on showing the
// picture of the mask selected before. The pointers are tested because a thumbnail need not exist.
void CSePa_MaskControls::InitTypeControls()
{
    const int t = CurrentTypeIdx();
    if (IsTypeIdxValid(t)) {
        if (s_pType[t] == D::eTYPE_COMPOSITE && m_pCompositeThumbnail)
            m_pCompositeThumbnail->Clear();
        else if (s_pType[t] == D::eTYPE_TEXTURE && m_pTextureThumbnail)
            m_pTextureThumbnail->Clear();
    }
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %1")
                          .arg(m_pLayerFXSelector->NumSelectableItems()));
}

void CSePa_MaskControls::UpdateSubTypeSelector()
{
    const int t = CurrentTypeIdx();
    if (!IsTypeIdxValid(t))
        return;
    // A subordinate mask can be chosen only while its master is active, so switching a master on
    // or off changes which entries can be picked.
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        m_pSubTypeSelector->EnableEntry(
            i, IsMaskAvailable(D(static_cast<D::EType>(s_pType[t]), m_pSubTypeSelector->itemData(i).toUInt())));
}

// Brings the panel up to date with the container. The icons are set for each listed mask, not just
// the selected one. UpdateControls() runs whatever the flags are, while the image and texture
// parameters wait for bit 0x10: flag 1 from Recalculate(1) leaves them alone, flag 16 from
// OnTypeSelected() refreshes them.
void CSePa_MaskControls::Update(unsigned int uiUpdateFlags)
{
    const int t = CurrentTypeIdx();
    if (IsTypeIdxValid(t))
        for (int i = 0; i < m_pSubTypeSelector->count(); ++i) {
            const D d(static_cast<D::EType>(s_pType[t]), m_pSubTypeSelector->itemData(i).toUInt());
            if (d.IsValid())
                m_pSubTypeSelector->setItemIcon(i, Masks().GetBufferParam(d).bActive ? m_ActiveIcon : m_InactiveIcon);
        }
    if (uiUpdateFlags & 0x10) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    CSePa_ControlBase<CSePa_ScrollArea>::Update();
}

// Puts back only the state of the panel; mask pixels and parameters are not touched. The
// constructor calls it before any widget is built, hence the tests on the thumbnails.
void CSePa_MaskControls::Reset()
{
    m_bCompositeIconShown = false;
    m_bTextureIconShown = false;
    m_CompositeIconParam.Reset();
    m_TextureIconParam.Reset();
    m_bPickPerspectiveHelperH = true;
    m_bPickPerspectiveHelperV = true;
    if (m_pCompositeThumbnail)
        m_pCompositeThumbnail->Clear();
    if (m_pTextureThumbnail)
        m_pTextureThumbnail->Clear();
}

void CSePa_MaskControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    // The shortcut goes through click(), which does nothing on a disabled button, so it obeys the
    // same conditions as the button.
    if (QShortcut* s = pHelper->CreateShortcut(this, QStringLiteral("undo"), CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, m_pUndoButton, &QPushButton::click);
}

// --- General controls -------------------------------------------------------------

bool CSePa_MaskControls::AreControlsEnabled() const
{
    // The active flag of the master decides, not that of the selected mask, so a subordinate mask
    // can be adjusted while it is itself switched off.
    return Masks().GetSelectedMaskMasterBufferParam().bActive;
}

bool CSePa_MaskControls::IsMaskAvailable(const CSePa_MaskDescription& mask) const
{
    // A master is available even when inactive; otherwise it could not be selected in order to
    // switch it on.
    if (Masks().GetBufferParam(mask).base.bMaster)
        return true;
    return Masks().GetMasterBufferParam(mask).bActive;
}

void CSePa_MaskControls::ShowLayerMethodControls(bool show)
{
    m_pLayerFXSelector->setVisible(show);
}

// Copies the state of the selected mask into the controls and works out which of them make sense.
// It only reads from the container, so it can be repeated at any time after a selection or a
// change.
void CSePa_MaskControls::UpdateControls()
{
    SSePa_MaskBufferParam& bp = Masks().GetSelectedMaskBufferParam();
    const SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    m_pActivateButton->SetChecked(bp.bActive, true);
    m_pActivateButton->setIcon(themeIcon(bp.bActive ? "SP_MaskActive" : "SP_MaskInActive"));
    m_pIntensitySlider->SetValueFloat(bp.fIntensityRel, true);
    m_pRemoveButton->setEnabled(bp.bActive);
    UpdateSubTypeSelector();
    const bool bEnabled = AreControlsEnabled();
    m_pTypeControlStack->ShowCurrentIndex(bEnabled);
    // Stays enabled for an inactive mask, because this button is the way to switch it on.
    m_pActivateButton->setEnabled(true);
    m_pIntensitySlider->SetEnabled(bEnabled);
    m_pLayerFXSelector->setEnabled(bEnabled);
    // The effect is looked up by its stored value, not by row, matching what OnLayerFXSelected()
    // writes.
    m_pLayerFXSelector->SetCurrentIndexByData(QVariant(bp.iLayerFX), true);
    const bool bActive = bp.bActive;
    // The pixel buffer is looked at only if the mask is active. Copy, clear, save and the erode,
    // dilate and smooth buttons need existing content and so depend on this flag.
    const bool bOccupied = bActive && Masks().AccessSelectedMaskBuffer().m_pParam->bOccupied;
    m_pCopyButton->setEnabled(bOccupied);
    // Plain paste replaces the content, so a filled clipboard is enough and the selected mask may
    // be empty or inactive.
    for (GUI::CPushButton* b : m_apPasteButtons)
        b->setEnabled(Masks().IsClipboardAvailable());
    // Combining needs content on both sides and two different masks. ClipboardEquatesSelected()
    // compares the mask descriptions, not the pixels, so a mask painted on after copying still
    // counts as the same one.
    for (GUI::CPushButton* b : m_apPasteModeButtons)
        b->setEnabled(bOccupied && Masks().IsClipboardAvailable() && !Masks().ClipboardEquatesSelected());
    m_pUndoButton->setEnabled(bActive && Masks().IsUndoAvailable());
    for (GUI::CPushButton* b : m_apOperationButtons)
        b->setEnabled(bOccupied);
    m_pInvertButton->setEnabled(bActive);
    m_pClearButton->setEnabled(bOccupied);
    m_pLoadButton->setEnabled(true);
    m_pSaveButton->setEnabled(bOccupied);
    const int t = CurrentTypeIdx();
    if (!IsTypeIdxValid(t))
        return;
    // Intensity applies to the first three types, the layer effect only to composite and texture
    // masks. For 3D both are hidden.
    switch (s_pType[t]) {
    case D::eTYPE_STANDARD:
        m_pIntensitySlider->setVisible(true);
        ShowLayerMethodControls(false);
        break;
    case D::eTYPE_COMPOSITE:
        m_pIntensitySlider->setVisible(true);
        ShowLayerMethodControls(true);
        UpdateCompositeControls(p);
        break;
    case D::eTYPE_TEXTURE:
        m_pIntensitySlider->setVisible(true);
        ShowLayerMethodControls(true);
        UpdateTextureControls(p);
        break;
    default:
        m_pIntensitySlider->setVisible(false);
        ShowLayerMethodControls(false);
        break;
    }
}

// The common end of each change made here: call it after the pixels or parameters are written, so
// the painter works with the new values. The default brush goes along because no stroke is behind
// the change.
void CSePa_MaskControls::Recalculate(quint32 flags)
{
    m_pPainterWindow->GetPainter()->CalcResult(SSePa_Brush());
    emit SigUpdate(flags);
}

void CSePa_MaskControls::OnActivate()
{
    // The button has already toggled when clicked arrives, so its state is the new one. The
    // container hands out a reference, and the assignment therefore goes straight into the stored
    // parameters.
    Masks().GetSelectedMaskBufferParam().bActive = m_pActivateButton->isChecked();
    Recalculate(1);
}

void CSePa_MaskControls::OnIntensity()
{
    Masks().GetSelectedMaskBufferParam().fIntensityRel = m_pIntensitySlider->GetValueFloat();
    Recalculate(1);
}

void CSePa_MaskControls::OnLayerFXSelected(int iCBIdx)
{
    if (!IsTypeIdxValid(CurrentTypeIdx()) || !Helper::MathIsIndexValid(iCBIdx, m_pLayerFXSelector->count()))
        return;
    const unsigned fx = m_pLayerFXSelector->itemData(iCBIdx).toUInt();
    Helper::TraceLine(
        QStringLiteral("OCSePa_MaskControls::OnLayerFXSelected() -> Index: %1   FX: %2").arg(iCBIdx).arg(fx));
    // Stores the value behind the row, so the saved effect does not depend on the order of the
    // list.
    Masks().GetSelectedMaskBufferParam().iLayerFX = static_cast<int>(fx);
    Recalculate(1);
}

// Deletes the selected mask after a confirmation. For a master the settings go as well, for a
// subordinate mask only its pixels and buffer parameters, and the question is worded accordingly.
void CSePa_MaskControls::OnRemove()
{
    if (!Masks().IsMaskSelected())
        return;
    SSePa_MaskBufferParam& bp = Masks().GetSelectedMaskBufferParam();
    // Copied before anything is reset, so the later test does not depend on what bp.Reset() leaves
    // in the structure.
    const bool bMaster = bp.base.bMaster;
    const QString question = bMaster ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                     : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), question, tr("Ja"), tr("Nein"), true, true))
        return;
    RemoveImage();
    Reset();
    // The undo copy is dropped, so a removed mask cannot be brought back by undo.
    Masks().ClearUndo();
    Masks().ClearSelectedMask();
    bp.Reset();
    if (bMaster)
        Masks().GetSelectedMaskParam().Reset();
    Recalculate(1);
}

// Recalculates only if something was restored; otherwise flag 0 merely asks for a refresh of the
// display.
void CSePa_MaskControls::OnUndo()
{
    if (Masks().CopyUndoToSelectedMask())
        Recalculate(1);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnOperation(int iIdx)
{
    // Indexed by the button number: 3, for example, is the strong dilate. The order must match the
    // button table in CreateGeneralControls().
    static const std::pair<CSePa_MaskContainer::EMaskOperations, bool> table[6] = {
        {CSePa_MaskContainer::eMASKOP_ERODE, false},  {CSePa_MaskContainer::eMASKOP_ERODE, true},
        {CSePa_MaskContainer::eMASKOP_DILATE, false}, {CSePa_MaskContainer::eMASKOP_DILATE, true},
        {CSePa_MaskContainer::eMASKOP_SMOOTH, false}, {CSePa_MaskContainer::eMASKOP_SMOOTH, true},
    };
    if (iIdx < 0 || iIdx > 5)
        return;
    PerformOperation(table[iIdx].first, table[iIdx].second);
}

void CSePa_MaskControls::PerformOperation(CSePa_MaskContainer::EMaskOperations op, bool bStrong)
{
    // The undo copy has to be taken first, since the operation overwrites the pixels. There is
    // only one undo level, so this replaces the previous copy.
    Masks().CopySelectedMaskToUndo();
    if (Masks().PerformOnSelectedMask(op, bStrong))
        Recalculate(1);
}

void CSePa_MaskControls::OnInvert()
{
    Masks().CopySelectedMaskToUndo();
    Masks().InvertSelectedMask();
    Recalculate(1);
}

// Clears the pixels without asking, because the undo copy taken first can bring them back. Unlike
// OnRemove(), it does not reset the parameters of the mask.
void CSePa_MaskControls::OnClear()
{
    Masks().CopySelectedMaskToUndo();
    Masks().ClearSelectedMask();
    Recalculate(1);
}

// Copying leaves the result unchanged, so nothing is recalculated; the update is still needed
// because the paste buttons depend on the clipboard.
void CSePa_MaskControls::OnCopy()
{
    Masks().CopySelectedMaskToClipboard();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int iCopyMode)
{
    Masks().CopySelectedMaskToUndo();
    // The range is checked before the call, so only the four ECopyMode values reach the container.
    // A refused paste ends in a plain refresh.
    if (iCopyMode >= 0 && iCopyMode <= 3 && Masks().CopyClipboardToSelectedMask(iCopyMode))
        Recalculate(1);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnSave()
{
    Masks().SaveSelectedMask();
    emit SigUpdate(0);
}

// The old pixels are kept for undo before the file replaces them. If nothing was loaded, the
// result is still valid and only the display is refreshed.
void CSePa_MaskControls::OnLoad()
{
    Masks().CopySelectedMaskToUndo();
    if (Masks().LoadToSelectedMask())
        Recalculate(1);
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
    if (!Masks().IsMaskSelected())
        return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Only the mask parameters return to their defaults. Pixels, intensity, layer effect and the
    // active flag are held elsewhere and stay as they are.
    Masks().GetSelectedMaskParam().SetParamDefaults();
    Recalculate(1);
}
