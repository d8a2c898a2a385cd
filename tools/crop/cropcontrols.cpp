/*
 * Builds the three control bars of the crop window and keeps them in step with the window's
 * SCropData. A user action runs a slot that writes into that shared struct, or calls SetAspect()
 * or the canvas, and most slots then emit SigUpdate(3). In the other direction, SyncData(),
 * UpdateControls() and Reset() bring the widgets to given values, and where a write-back would do
 * harm they block signals first. The aspect list starts empty and is filled by
 * SetUpAspectRatios(), which has to run before SyncData() can select a ratio. The bottom bar holds
 * one accept and one cancel button per window mode and shows the pair that fits.
 */
#include "cropcontrols.h"

#include "GUI_ComboBox.h"
#include "GUI_Helper.h"
#include "GUI_HideCapsule.h"
#include "GUI_LineEdit.h"
#include "GUI_PushButton.h"
#include "croplabel.h"
#include "cropselection.h"
#include "cropwindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalMapper>
#include <QSpacerItem>

#include <iostream>

namespace {

// The key arrives as a variable, which Qt's string extraction cannot follow. Callers therefore
// wrap the literal in QT_TRANSLATE_NOOP, with the same context that they pass here; a different
// context would leave the key untranslated.
QString tipText(const char* context, const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate(context, key) + QStringLiteral("</p></H3><p></p>");
}

QIcon themeIcon(const char* name)
{
    // The empty QIcon is the fallback, so a name the theme does not have gives a button without a
    // picture, not an error.
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

// A template so that the caller gets the concrete type back: the GUI::CPushButton instances are
// later used through their two-argument SetChecked(), which a plain QPushButton lacks. Signals are
// connected by the caller afterwards, so nothing set here reaches a slot.
template<typename Button>
Button* makeButton(QWidget* parent, const char* icon, const char* context, const char* tip, QSize size,
                   bool checkable)
{
    auto* button = new Button(parent);
    button->setFixedSize(size);
    button->setIcon(themeIcon(icon));
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(tipText(context, tip));
    return button;
}

} // namespace

// --- Top bar -------------------------------------------------------------------

const CAspectRatio::ERatios CCropTopControls::peASPECT_ITEM_RATIO[72] = {
#define R(n) static_cast<CAspectRatio::ERatios>(n)
    R(0),  R(1),  R(2),  R(3),  R(4),  R(5),  R(6),  R(7),  R(8),  R(9),  R(10), R(11), R(12), R(13), R(14),
    R(15), R(16), R(17), R(18), R(19), R(20), R(21), R(22), R(23), R(24), R(25), R(26), R(27), R(28), R(29),
    R(30), R(31), R(32), R(33), R(34), R(35), R(36), R(37), R(38), R(39), R(40), R(41), R(42), R(43), R(44),
    R(45), R(46), R(47), R(48), R(49), R(50), R(51), R(52), R(53), R(54), R(55), R(56), R(57), R(58), R(59),
    R(60), R(61), R(62), R(63), R(64), R(65), R(66), R(67), R(68), R(69), R(70), R(71)
#undef R
};

// Must stay equal to the macro S below: the descriptions are glued together with S, and
// SetUpAspectRatios() passes this string to GUI::TranslateString() as the separator.
const QString CCropTopControls::strDESC_SEPARATOR = QStringLiteral("___SPACE___");

// A macro and not the QString above, because adjacent literals are joined at compile time. F "(10
// x 7)" becomes "ItemDesc_Aspect_Foto___SPACE___(10 x 7)". F, P and M end with the separator as
// they stand in front of a text, while H begins with it as it is appended.
#define S "___SPACE___"
#define F QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto") S
#define H S QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")
#define P QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet") S
#define M QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor") S
// Runs parallel to peASPECT_ITEM_RATIO: entry i describes the ratio with value i, so inserting or
// moving a line shifts the texts of all ratios behind it. The group starts in SetUpAspectRatios()
// count in the same order, for example 19 for the first Mittelformat entry and 56 for the first
// Monitor entry.
const char* const CCropTopControls::pstrASPECT_ITEM_DESC[72] = {
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB"),
    F "(10 x 7)", F "(7 x 10)", F "(13 x 9)", F "(9 x 13)", F "(13 x 10)", F "(10 x 13)", F "(15 x 10)",
    F "(10 x 15)", F "(18 x 13)", F "(13 x 18)", F "(19 x 13)", F "(13 x 19)", F "(24 x 18)", F "(18 x 24)",
    F "(30 x 20)", F "(20 x 30)",
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme") H,
    P "2:1", P "1:2", P "3:2", P "2:3", P "4:3", P "3:4",
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US") H,
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross") H,
    M "3:2", M "2:3" H, M "4:3", M "3:4" H, M "5:3", M "3:5" H, M "5:4", M "4:5" H, M "16:9", M "9:16" H,
    M "16:10", M "10:16" H, M "17:10", M "10:17" H, M "25:16", M "16:25" H,
};
#undef S
#undef F
#undef H
#undef P
#undef M

// The aspect combo is still empty after construction; the flag stays false so that the first
// SetUpAspectRatios() call fills it.
CCropTopControls::CCropTopControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window)
    , m_pWindow(window)
{
    auto* layout = new QHBoxLayout(this);
    CreateControls(layout);
    m_bAspectsSetUp = false;
}

void CCropTopControls::CreateControls(QHBoxLayout* layout)
{
    const char* ctx = "CCropTopControls";
    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pResetButton = makeButton<QPushButton>(this, "CropFormatReset", ctx,
                                             QT_TRANSLATE_NOOP("CCropTopControls",
                                                               "tooltip Crop Window Reset Aspect Ratio"),
                                             QSize(26, 26), false);
    connect(m_pResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    layout->addWidget(m_pResetButton);

    m_pAspectCombo = new GUI::CComboBox(this);
    m_pAspectCombo->setToolTip(tipText(ctx, QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio")));
    m_pAspectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectCombo->setMaxVisibleItems(30);
    // This signal also fires when code changes the index, which SetUpAspectRatios() uses on
    // purpose to apply the starting ratio.
    connect(m_pAspectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCropTopControls::OnAspectSelected);
    layout->addWidget(m_pAspectCombo);

    // The mapper turns valueChanged of both fields into one slot call with 0 for A or 1 for B. The
    // new value itself is dropped on the way, which is why OnAspectValueChanged() reads both
    // fields again.
    auto* mapper = new QSignalMapper(this);
    const char* tips[2] = {QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio Value A"),
                           QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setFixedHeight(26);
        spin->setDecimals(2);
        spin->setRange(CAspectRatio::fASPECT_VALUE_MIN, CAspectRatio::fASPECT_VALUE_MAX);
        // With tracking on, valueChanged fires while the user is still typing, so the crop follows
        // each accepted keystroke and not only the finished number.
        spin->setKeyboardTracking(true);
        spin->setContextMenuPolicy(Qt::NoContextMenu);
        // Only the step arrows disappear; the keyboard's up and down keys still step the value.
        spin->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                           "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
        spin->setToolTip(tipText(ctx, tips[i]));
        connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), mapper,
                qOverload<>(&QSignalMapper::map));
        mapper->setMapping(spin, i);
        m_pAspectSpin[i] = spin;
        layout->addWidget(spin);
        // Placed inside the loop so that the colon lands between the two fields: A, colon, B.
        if (i == 0) {
            m_pColonLabel = new QLabel(QStringLiteral(":"), this);
            layout->addWidget(m_pColonLabel);
        }
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropTopControls::OnAspectValueChanged);

    layout->addSpacing(GUI::AdjustWidth(20));
    m_pCenterCropButton = makeButton<GUI::CPushButton>(
        this, "CropMode_Center", ctx, QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Center Crop"),
        QSize(30, 30), true);
    connect(m_pCenterCropButton, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);
    layout->addWidget(m_pCenterCropButton);

    layout->addSpacing(GUI::AdjustWidth(75));
    m_pHelperGroup = new QButtonGroup(this);
    // Exclusive, so checking one helper button unchecks the previous one. The ids 0 to 3 are the
    // case labels of OnHelperChanged() and the indices used in SyncData(), so the order of the
    // icons must not change alone.
    m_pHelperGroup->setExclusive(true);
    static const char* const helperIcons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt",
                                               "CropHelplines_Drittel", "CropHelplines_GoldenSpiral"};
    const char* helperTips[4] = {
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines None"),
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenerSchnitt"),
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines Drittel"),
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral")};
    for (int id = 0; id < 4; ++id) {
        m_pHelperButtons[id] = makeButton<QPushButton>(this, helperIcons[id], ctx, helperTips[id], QSize(41, 30), true);
        m_pHelperGroup->addButton(m_pHelperButtons[id], id);
        layout->addWidget(m_pHelperButtons[id]);
    }
    // idPressed comes from a real press only, so setChecked() in SyncData() and Reset() does not
    // run OnHelperChanged(). It fires before the checked state changes, hence the slot works from
    // the id and not from checkedId().
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);

    layout->addSpacing(GUI::AdjustWidth(20));
    m_pCenterButton = makeButton<GUI::CPushButton>(
        this, "CropHelpLines_Center", ctx, QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Center Marking"),
        QSize(30, 30), true);
    connect(m_pCenterButton, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
    m_pFlipXButton = makeButton<GUI::CPushButton>(
        this, "CropHelplines_flipX", ctx,
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral FlipX"), QSize(30, 30), true);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    m_pFlipYButton = makeButton<GUI::CPushButton>(
        this, "CropHelplines_flipY", ctx,
        QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral FlipY"), QSize(30, 30), true);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    layout->addWidget(m_pCenterButton);
    layout->addWidget(m_pFlipXButton);
    layout->addWidget(m_pFlipYButton);
    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Fills the combo at most once per Reset() when selecting is allowed. While it is not allowed, the
// list gets only the free ratio and the flag stays false, so a later call builds the full list.
void CCropTopControls::SetUpAspectRatios()
{
    if (m_bAspectsSetUp)
        return;
    const bool allowed = m_pWindow->Canvas()->Selection()->m_bSelectionAllowed;
    {
        // Adding the first item to an empty combo makes it current, and clear() changes the index
        // as well. Without the blocker OnAspectSelected() would run on a half-built list; the
        // scope ends before the deliberate selection below.
        const QSignalBlocker blocker(m_pAspectCombo);
        m_pAspectCombo->clear();
        m_vecItemRatio.clear();
        m_vecItemIndex.clear();
        static constexpr unsigned groupStarts[8] = {3, 19, 26, 32, 38, 46, 48, 56};
        for (int i = 0; i < 72; ++i) {
            const CAspectRatio::ERatios e = peASPECT_ITEM_RATIO[i];
            if (!allowed && e != CAspectRatio::eRATIO_FREE)
                continue;
            // A separator takes up a combo index of its own, so from the first group on, index and
            // ratio value drift apart: ratio 3 sits at index 4, ratio 19 at 21 and ratio 71 at 79.
            if (std::find(std::begin(groupStarts), std::end(groupStarts), static_cast<unsigned>(e))
                != std::end(groupStarts))
                m_pAspectCombo->insertSeparator(m_pAspectCombo->count());
            const QString text = GUI::TranslateString(QStringLiteral("CCropTopControls"),
                                                      QString::fromUtf8(pstrASPECT_ITEM_DESC[i]), strDESC_SEPARATOR,
                                                      QStringLiteral(" "));
            // The ratio travels as item data, so OnAspectSelected() needs no knowledge of the
            // separators.
            m_pAspectCombo->addItem(text, QVariant::fromValue(e));
            // The two lists grow together: position k holds a ratio and the combo index it landed
            // on. SyncData() uses them to get from ratio to index, and separators are left out.
            m_vecItemRatio.append(e);
            m_vecItemIndex.append(m_pAspectCombo->count() - 1);
        }
    }
    std::cout << "CCropTopControls::SetUpAspectRatios() -> " << m_vecItemRatio.size() << " presets" << std::endl;
    // Going through -1 makes the next call a real change. With only the free ratio in the list,
    // index 0 is already current, and setting it again would emit nothing, leaving the window
    // without a call to SetAspect().
    m_pAspectCombo->SetCurrentIndex(-1, true);
    // Index 1 is the second table entry, the one described as Free_AB_Fixed; no separator comes
    // before it, so index and ratio value agree here.
    m_pAspectCombo->setCurrentIndex(allowed ? 1 : 0);
    m_bAspectsSetUp = allowed;
}

void CCropTopControls::OnAspectSelected(int index)
{
    std::cout << "CCropTopControls::OnAspectSelected(" << index << ")" << std::endl;
    // Index -1 means that nothing is selected, for instance after the list was emptied.
    if (index < 0 || index >= m_pAspectCombo->count())
        return;
    const QVariant data = m_pAspectCombo->itemData(index);
    // Separators carry no ratio in their item data and drop out here.
    if (!data.canConvert<CAspectRatio::ERatios>())
        return;
    const CAspectRatio::ERatios e = data.value<CAspectRatio::ERatios>();
    // The unsigned cast also turns a negative value into a large one, so a single comparison
    // covers both ends of the range.
    if (static_cast<unsigned>(e) > CAspectRatio::eRATIO_LAST)
        return;
    m_pWindow->SetAspect(e);
}

// Keeps A/B between the selection's limits by adjusting the field that was not edited. With limits
// 0.5 and 2, A = 30 and B = 10: after an edit of A, B must lie in 15 to 60 and becomes 15; after
// an edit of B, A must lie in 5 to 20 and becomes 20.
void CCropTopControls::OnAspectValueChanged(int index)
{
    std::cout << "CCropTopControls::OnAspectValueChanged(" << index << ")" << std::endl;
    const CCropSelection* selection = m_pWindow->Canvas()->Selection();
    const float aMin = selection->m_fAspectMin;
    const float aMax = selection->m_fAspectMax;
    // The limits are divisors below. The negated form rejects NaN as well as zero and negative
    // values, which a plain "<= 0" would not.
    if (!(aMin > 0.0f) || !(aMax > 0.0f))
        return;
    float a = static_cast<float>(m_pAspectSpin[0]->value());
    float b = static_cast<float>(m_pAspectSpin[1]->value());
    // Two decimals match the precision of the spin boxes, so the stored number is one the field
    // can show.
    if (index == 0)
        b = Helper::MathRound(Helper::MathClamp(b, a / aMax, a / aMin), 2);
    else if (index == 1)
        a = Helper::MathRound(Helper::MathClamp(a, b * aMin, b * aMax), 2);
    else
        return;
    // Compares a combo index with a ratio value. The two agree only ahead of the first separator,
    // that is for ratios 0 to 2, so those entries must stay at the top of the list.
    if (m_pAspectCombo->currentIndex() != CAspectRatio::eRATIO_FREE_AB)
        m_pAspectCombo->SetCurrentIndex(CAspectRatio::eRATIO_FREE_AB, true);
    // The adjusted partner value is not written to its field here; UpdateControls() later shows
    // what the window's aspect ratio holds.
    m_pWindow->SetAspect(a, b);
}

// Besides the reset button, SyncData() calls this as its last step, so loading data also resets
// the canvas.
void CCropTopControls::OnAspectReset()
{
    std::cout << "CCropTopControls::OnAspectReset()" << std::endl;
    m_pWindow->Canvas()->Reset();
    emit SigUpdate(3);
}

// The ratios are taken from the window's constants because SyncData() compares fHelperRatio with
// the same constants by ==; a value typed in or computed here could miss that match and leave the
// wrong button checked.
void CCropTopControls::OnHelperChanged(int id)
{
    SCropData& data = m_pWindow->m_sCropData;
    switch (id) {
    case 1:
        data.eHelper = SCropData::eHELPER_LINES;
        data.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        break;
    case 2:
        data.eHelper = SCropData::eHELPER_LINES;
        data.fHelperRatio = CCropWindow::fRULE_OF_THIRDS;
        break;
    case 3:
        data.eHelper = SCropData::eHELPER_SPIRAL;
        data.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        break;
    // Id 0, the button without help lines, ends up here; -1 stands for no ratio.
    default:
        data.eHelper = SCropData::eHELPER_NONE;
        data.fHelperRatio = -1.0f;
        break;
    }
    emit SigUpdate(3);
}

void CCropTopControls::OnEnableCenter(bool on)
{
    m_pWindow->m_sCropData.bCenterEnabled = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnCenterCrop(bool on)
{
    m_pWindow->m_sCropData.bCenterCrop = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipX(bool on)
{
    m_pWindow->m_sCropData.bFlipHelperX = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool on)
{
    m_pWindow->m_sCropData.bFlipHelperY = on;
    emit SigUpdate(3);
}

// Brings enabled states and the two number fields in line with the current selection and aspect
// ratio. It reads the window's state and does not change it, so it can be called after any update.
void CCropTopControls::UpdateControls(bool moveFocus)
{
    const bool allowed = m_pWindow->Canvas()->Selection()->m_bSelectionAllowed;
    m_pAspectCombo->setEnabled(allowed);
    m_pResetButton->setEnabled(allowed && !m_pWindow->Canvas()->HasDefaultSelection());
    const CAspectRatio& aspect = m_pWindow->m_sCropData.aspectRatio;
    const bool input = aspect.InputAvailable();
    for (int i = 0; i < 2; ++i) {
        // setValue() would otherwise reach OnAspectValueChanged(), which would switch the combo
        // and set a new aspect ratio just because the display was refreshed.
        const QSignalBlocker blocker(m_pAspectSpin[i]);
        QDoubleSpinBox* spin = m_pAspectSpin[i];
        if (input) {
            spin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Clearing the special text matters: if it stayed, a genuine value equal to the
            // minimum would still be shown as dashes.
            spin->setSpecialValueText(QString());
            spin->setValue(aspect.GetValue(static_cast<unsigned>(i)));
        } else {
            spin->setAlignment(Qt::AlignCenter);
            // Qt shows the special text only while the value equals the minimum, so the value has
            // to be moved there for the dashes to appear.
            spin->setSpecialValueText(QStringLiteral("----"));
            spin->setValue(spin->minimum());
        }
        spin->setEnabled(input);
    }
    m_pColonLabel->setEnabled(input);
    // Mirroring applies to the spiral alone; the checked states of the flip buttons survive while
    // they are disabled.
    const bool spiral = m_pWindow->m_sCropData.eHelper == SCropData::eHELPER_SPIRAL;
    m_pFlipXButton->setEnabled(spiral);
    m_pFlipYButton->setEnabled(spiral);
    // A disabled widget cannot take the focus, and allowed is exactly the combo's enabled state
    // set above.
    if (moveFocus && allowed && (m_pAspectSpin[0]->hasFocus() || m_pAspectSpin[1]->hasFocus()))
        m_pAspectCombo->setFocus(Qt::OtherFocusReason);
}

// Shows the given data in the widgets, then resets the canvas. The aspect part is skipped while
// the combo has not been filled, and a ratio missing from the list leaves the current entry as it
// is.
void CCropTopControls::SyncData(const SCropData& data)
{
    if (m_vecItemRatio.size() == m_vecItemIndex.size() && !m_vecItemRatio.isEmpty()) {
        // Translates ratio to combo index through the parallel lists: ratio 19 is found at
        // position 19 of a full list, and m_vecItemIndex gives 21 because two separators precede
        // it.
        const int i = static_cast<int>(m_vecItemRatio.indexOf(data.aspectRatio.m_eRatio));
        if (i >= 0 && m_vecItemIndex[i] < m_pAspectCombo->count())
            m_pAspectCombo->SetCurrentIndex(m_vecItemIndex[i], true);
    }
    switch (data.eHelper) {
    // A ratio that equals neither constant checks no button, so the previous one stays marked.
    case SCropData::eHELPER_LINES:
        if (data.fHelperRatio == CCropWindow::fGOLDEN_RATIO)
            m_pHelperButtons[1]->setChecked(true);
        else if (data.fHelperRatio == CCropWindow::fRULE_OF_THIRDS)
            m_pHelperButtons[2]->setChecked(true);
        break;
    case SCropData::eHELPER_SPIRAL: m_pHelperButtons[3]->setChecked(true); break;
    case SCropData::eHELPER_NONE: m_pHelperButtons[0]->setChecked(true); break;
    }
    m_pCenterButton->SetChecked(data.bCenterEnabled, true);
    m_pCenterCropButton->SetChecked(data.bCenterCrop, true);
    m_pFlipXButton->SetChecked(data.bFlipHelperX, true);
    m_pFlipYButton->SetChecked(data.bFlipHelperY, true);
    OnAspectReset();
}

// Clears the flag so that the next SetUpAspectRatios() rebuilds the list. The four toggle buttons
// emit toggled if they were on, so their slots write false into the crop data and request an
// update each. Checking helper button 0 runs no slot, so eHelper and fHelperRatio keep their
// values.
void CCropTopControls::Reset()
{
    m_bAspectsSetUp = false;
    m_pHelperButtons[0]->setChecked(true);
    m_pCenterButton->setChecked(false);
    m_pCenterCropButton->setChecked(false);
    m_pFlipXButton->setChecked(false);
    m_pFlipYButton->setChecked(false);
}

// --- Bottom bar ------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window)
    , m_pWindow(window)
{
    auto* layout = new QHBoxLayout(this);
    CreateControls(layout);
}

void CCropBottomControls::CreateControls(QHBoxLayout* layout)
{
    const char* ctx = "CCropBottomControls";
    const QSize size(212, 34);
    layout->addSpacing(GUI::AdjustWidth(6));
    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setFixedSize(size);
    m_pResetButton->setToolTip(tipText(ctx, QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Reset")));
    connect(m_pResetButton, &QPushButton::clicked, m_pWindow, &CCropWindow::OnResetClicked);
    layout->addWidget(m_pResetButton, 0, Qt::AlignLeft);
    layout->addStretch(1);

    // Each capsule holds both variants of its button, and SetControls() picks the one to show. The
    // buttons are created once, so texts, tips and connections never have to be swapped when the
    // mode changes.
    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    struct SButton
    {
        const char* text;
        const char* tip;
    };
    // The row number is the window mode, and so is the index into m_piAcceptIndex and
    // m_piCancelIndex. The two mode constants must therefore be 0 and 1 and agree with the order
    // of the rows here.
    const SButton accept[2] = {
        {QT_TRANSLATE_NOOP("CCropBottomControls", "Speichern"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Speichern")},
        {QT_TRANSLATE_NOOP("CCropBottomControls", "Übernehmen"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Exposure Series Übernehmen")}};
    const SButton cancel[2] = {
        {QT_TRANSLATE_NOOP("CCropBottomControls", "Abbrechen"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Abbrechen")},
        {QT_TRANSLATE_NOOP("CCropBottomControls", "Abbrechen"),
         QT_TRANSLATE_NOOP("CCropBottomControls", "tooltip Crop Window Exposure Series Abbrechen")}};
    for (int mode = 0; mode < 2; ++mode) {
        // tr() looks the text up under this class's name, which is the context given in the macros
        // above. It reads the bytes as UTF-8, so the file must keep that encoding for the umlaut
        // to match.
        auto* ok = new QPushButton(tr(accept[mode].text), m_pAcceptCapsule);
        ok->setFixedSize(size);
        ok->setToolTip(tipText(ctx, accept[mode].tip));
        m_pWindow->StyleButton(ok, true);
        connect(ok, &QPushButton::clicked, m_pWindow, &CCropWindow::OnAccept);
        // AddObject() returns the handle by which the capsule finds the button again; it is stored
        // per mode and not assumed to equal the mode.
        m_piAcceptIndex[mode] = m_pAcceptCapsule->AddObject(ok);
        auto* no = new QPushButton(tr(cancel[mode].text), m_pCancelCapsule);
        no->setFixedSize(size);
        no->setToolTip(tipText(ctx, cancel[mode].tip));
        m_pWindow->StyleButton(no, false);
        connect(no, &QPushButton::clicked, m_pWindow, &CCropWindow::OnReject);
        m_piCancelIndex[mode] = m_pCancelCapsule->AddObject(no);
    }
    layout->addWidget(m_pAcceptCapsule, 0, Qt::AlignRight);
    layout->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
    layout->addSpacing(GUI::AdjustWidth(6));
}

// mode indexes the array unchecked, so callers must pass 0 or 1; EnableControls() filters the
// window's mode before it calls.
QPushButton* CCropBottomControls::AcceptButton(int mode) const
{
    return m_pAcceptCapsule->GetObject(m_piAcceptIndex[mode]);
}

QPushButton* CCropBottomControls::CancelButton(int mode) const
{
    return m_pCancelCapsule->GetObject(m_piCancelIndex[mode]);
}

void CCropBottomControls::SetControls()
{
    const int mode = m_pWindow->Mode();
    // Any other mode leaves the visible buttons as they are and, above all, never reaches the
    // array lookups below.
    if (mode != CCropWindow::eMODE_RESULT_IMAGE && mode != CCropWindow::eMODE_EXPOSURE_SERIES)
        return;
    m_pAcceptCapsule->ShowObject(m_piAcceptIndex[mode]);
    m_pCancelCapsule->ShowObject(m_piCancelIndex[mode]);
}

// A result image can be accepted at any time, an exposure series only once the canvas has a
// selection. Has to run again whenever the selection or the mode changes, as nothing here listens
// for that.
void CCropBottomControls::EnableControls()
{
    const int mode = m_pWindow->Mode();
    bool enable = false;
    if (mode == CCropWindow::eMODE_RESULT_IMAGE)
        enable = true;
    else if (mode == CCropWindow::eMODE_EXPOSURE_SERIES)
        enable = m_pWindow->Canvas()->HasSelection();
    else
        return;
    QPushButton* button = AcceptButton(mode);
    // Touches the button only when its state really differs, so repeated calls during a drag cost
    // little.
    if (button && button->isEnabled() != enable)
        button->setEnabled(enable);
}

// --- Caption bar -----------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* owner)
    : QWidget(owner)
    , m_pOwner(owner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
}

void CCropSubtitleControls::CreateControls(QHBoxLayout* layout)
{
    const char* ctx = "CCropSubtitleControls";
    auto* label = new QLabel(tr("Texteingabe"), this);
    label->setFixedWidth(GUI::AdjustWidth(90));
    layout->addWidget(label, 0, Qt::AlignLeft);

    m_pTextEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), this);
    m_pTextEdit->setText(QString());
    // The width is half the owner's window width at construction time and does not follow later
    // resizing, so the owner must know its width before it creates this bar.
    m_pTextEdit->setFixedSize(m_pOwner->WindowWidth() / 2, 30);
    m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The limit cuts text set by code as well as typed text.
    m_pTextEdit->setMaxLength(1000);
    m_pTextEdit->setToolTip(tipText(ctx, QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window SubTitle")));
    // Connected after the initial setText(), and textChanged also fires for changes made by code,
    // which is why SyncData() and Reset() block it.
    connect(m_pTextEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pTextEdit, 0, Qt::AlignLeft);
    layout->addStretch(1);

    m_pBackgroundButton = makeButton<GUI::CPushButton>(
        this, "CropTextBackground", ctx,
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Background"), QSize(30, 30), true);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    // Needs no member: the parent owns the group, and the ids 0 to 2 are all that OnSizeChanged()
    // has to know.
    auto* sizeGroup = new QButtonGroup(this);
    sizeGroup->setExclusive(true);
    static const char* const sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const char* sizeTips[3] = {QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Small"),
                               QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Normal"),
                               QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Large")};
    for (int id = 0; id < 3; ++id) {
        m_ppSizeButton[id] = makeButton<QPushButton>(this, sizeIcons[id], ctx, sizeTips[id], QSize(30, 30), true);
        sizeGroup->addButton(m_ppSizeButton[id], id);
        layout->addWidget(m_ppSizeButton[id], 0, Qt::AlignRight);
    }
    // As with the helper buttons, only a real press is reported; checking a button from code
    // leaves the crop data alone.
    connect(sizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);
    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    auto* positionGroup = new QButtonGroup(this);
    positionGroup->setExclusive(true);
    // Id 0 is bottom and id 1 is top, the order that OnPositionChanged(), SyncData() and Reset()
    // rely on.
    static const char* const positionIcons[2] = {"CropTextBottom", "CropTextTop"};
    const char* positionTips[2] = {
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Position Bottom"),
        QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Position Top")};
    for (int id = 0; id < 2; ++id) {
        m_ppPositionButton[id] =
            makeButton<QPushButton>(this, positionIcons[id], ctx, positionTips[id], QSize(30, 30), true);
        positionGroup->addButton(m_ppPositionButton[id], id);
        layout->addWidget(m_ppPositionButton[id], 0, Qt::AlignRight);
    }
    connect(positionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::SyncData(const SCropData& data)
{
    {
        // Without the blocker the text would travel through OnSubTitleChanged() back into the
        // owner's crop data and trigger an update in the middle of the sync.
        const QSignalBlocker blocker(m_pTextEdit);
        m_pTextEdit->setText(data.strText);
    }
    m_pBackgroundButton->SetChecked(data.bHasBackground, true);
    for (int id = 0; id < 2; ++id) {
        const QSignalBlocker blocker(m_ppPositionButton[id]);
        // For bIsBottom true this gives button 0 true and button 1 false; for false it gives the
        // reverse. Qt ignores unchecking the current button of an exclusive group, so when
        // switching to top it is the second pass, checking button 1, that releases button 0.
        m_ppPositionButton[id]->setChecked((id == 0) == data.bIsBottom);
    }
    for (int id = 0; id < 3; ++id) {
        const QSignalBlocker blocker(m_ppSizeButton[id]);
        // Takes the enum value as the button id, so eTextSize must keep the order small, normal,
        // large. The others need no explicit uncheck because the group is exclusive.
        if (id == static_cast<int>(data.eTextSize))
            m_ppSizeButton[id]->setChecked(true);
    }
}

// Empties the text field but takes background, position and size from the owner's crop data, so
// that data should hold its defaults before this is called. With the text signal blocked, strText
// itself is not cleared here.
void CCropSubtitleControls::Reset()
{
    {
        const QSignalBlocker blocker(m_pTextEdit);
        m_pTextEdit->clear();
    }
    const SCropData& data = m_pOwner->m_sCropData;
    // If this changes the state, OnBackgroundChanged() writes the same value back and emits
    // SigUpdate(3); the other buttons stay silent.
    m_pBackgroundButton->setChecked(data.bHasBackground);
    m_ppPositionButton[data.bIsBottom ? 0 : 1]->setChecked(true);
    const int size = static_cast<int>(data.eTextSize);
    // The value is used as an array index, so anything outside the three buttons is skipped.
    if (size >= 0 && size < 3)
        m_ppSizeButton[size]->setChecked(true);
}

void CCropSubtitleControls::OnSubTitleChanged(const QString& text)
{
    m_pOwner->m_sCropData.strText = text;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool state)
{
    m_pOwner->m_sCropData.bHasBackground = state;
    emit SigUpdate(3);
}

// Maps the button id to the enum through a table. An unknown id keeps the old size, yet the update
// is still emitted.
void CCropSubtitleControls::OnSizeChanged(int id)
{
    static constexpr SCropData::ETextSize sizes[3] = {SCropData::eTXT_SMALL, SCropData::eTXT_NORMAL,
                                                      SCropData::eTXT_LARGE};
    if (id >= 0 && id < 3)
        m_pOwner->m_sCropData.eTextSize = sizes[id];
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int id)
{
    // Other ids, such as the -1 Qt uses for a button without one, must not be read as top.
    if (id == 0 || id == 1)
        m_pOwner->m_sCropData.bIsBottom = id == 0;
    emit SigUpdate(3);
}
