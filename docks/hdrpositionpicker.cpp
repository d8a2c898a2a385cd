/*
 * Lets the user edit a position, a line, a triangle, a spline curve or a colour by dragging points
 * in a small box, typing numbers, choosing a preset or clicking on the preview image. The state
 * lives in one flat float array: x,y pairs per point, except in colour mode, where a position is
 * followed by three colour fractions. The box label turns mouse events into 0..1 coordinates; the
 * picker hit-tests while hovering, moves the grabbed point on drags and reports on release.
 * Setters with a capital S only store values and sync the spin boxes, while setPos and setColor
 * also repaint. The signal valueUpdated goes out separately, mostly after user actions, so that
 * setting values from code stays silent unless it switches a preset list.
 */
#include "hdrpositionpicker.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "Helper_IniValues.h"
#include "exposureseries.h"
#include "hdrcursor.h"
#include "hdrdialogs.h"
#include "postprocessing/PPSplinePresets.h"
#include "project/atomicfile.h"
#include "userfolders.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <iostream>
#include <vector>

#include "MP_calc_painters.h"
#include "MP_calc_positionbox.h"
#include "MP_calc_sp.h"
#include "MP_math.h"

// Presses on this label are what eventFilter picks from; while it is null a press picks nothing.
QLabel* g_pPreviewImage = nullptr;
// Shared by the pickers: -1 means no pick is running, 0 a position pick and 4 a colour pick.
// eventActivate sets it and eventDeactivate returns it to -1.
int HDRPositionPicker::s_ePickingMode = -1;
// When set, these two replace the file dialogs; returning an empty path counts as a cancel. The
// third replaces the modal warning box in report.
std::function<QString()> HDRPositionPicker::s_SplineSaveFileDialog;
std::function<QString()> HDRPositionPicker::s_SplineLoadFileDialog;
std::function<void(const QString&)> HDRPositionPicker::s_MessageReport;

namespace {

// The key is translated at run time, so it must be marked with QT_TRANSLATE_NOOP under the same
// context, HDRPositionPicker, for the translation tools to find it.
QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRPositionPicker", key)
         + QStringLiteral("</p></H3><p></p>");
}

// The order is tied to the preset table: entry 0 is the custom state and loads nothing, and entry
// n from 1 to 11 stands for table row n - 1. Moving a key without moving its row would put the
// wrong name on a curve.
const char* const kGradationKeys[12] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
};
// Same layout as the gradation keys, matched with set 1 of the preset table instead of set 0.
const char* const kEffectKeys[12] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
};

int truncate255(float v)
{
    return static_cast<int>(v * 255.0f);
}

// The colour forms that take 0..1 components keep them in range, as the
// catalogue's new operators do.
int truncate255Clamped(float v)
{
    return truncate255(MP_clamp(v, 0.0f, 1.0f));
}

} // namespace

namespace {

// Copies the preset blocks into one table, indexed by set (0 gradation, 1 effect), row and value.
// Blocks are requested with entries 1 to 11 but stored from 0, which is why readers subtract one
// from the list index.
struct SSplineDefaults
{
    float v[2][11][HDRPositionPicker::iNUM_VALUES];
    SSplineDefaults()
    {
        for (unsigned set = 0; set < 2; ++set)
            for (unsigned entry = 1; entry <= 11; ++entry)
                PPSplinePresets::Block(set, entry, v[set][entry - 1]);
    }
};

} // namespace

// The member is a reference, so the table itself needs a home that outlives the lambda; the local
// static provides it and is filled once, when this initialiser runs.
const float (&HDRPositionPicker::s_ppppfSplineDefaults)[2][11][iNUM_VALUES] = []() -> const auto& {
    static const SSplineDefaults table;
    return table.v;
}();

// --- The box -----------------------------------------------------------------

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent)
    : QLabel(parent)
{
}

// Divides by the label size, so callers work in 0..1 whatever the box height currently is. During
// a drag Qt keeps sending positions from outside the label; clamping holds the point at the edge,
// for example x = -12 becomes 0. The minimum of 1 avoids dividing by zero.
QPointF HDRPositionPickerLabel::relative(const QMouseEvent* event) const
{
    const QPointF p = event->position();
    const float w = static_cast<float>(std::max(width(), 1));
    const float h = static_cast<float>(std::max(height(), 1));
    return QPointF(MP_clamp(static_cast<float>(p.x()) / w, 0.0f, 1.0f),
                   MP_clamp(static_cast<float>(p.y()) / h, 0.0f, 1.0f));
}

// The left button decides which signal goes out: without it the picker only looks for a point
// under the cursor, with it the point found earlier is moved.
void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    const QPointF p = relative(event);
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(static_cast<f32>(p.x()), static_cast<f32>(p.y()));
    else
        emit mouseMove(static_cast<f32>(p.x()), static_cast<f32>(p.y()));
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    const QPointF p = relative(event);
    emit mousePress(static_cast<f32>(p.x()), static_cast<f32>(p.y()));
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    const QPointF p = relative(event);
    emit mouseRelease(static_cast<f32>(p.x()), static_cast<f32>(p.y()));
}

// --- Construction --------------------------------------------------------------

HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode splineMode)
    : QWidget(parent)
    , m_eMode(mode)
    , m_eSplineMode(splineMode)
{
    // With the fixed size constraint the picker follows its layout's size hint, so a later change
    // of the box height also resizes the whole widget.
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    main->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    // Geometry mode gets neither title nor box, so those pointers stay null there and code using
    // the box has to check it.
    if (mode != eMODE_GEOMETRY) {
        m_pTitle = new QLabel(title, this);
        m_pTitle->setStyleSheet(QStringLiteral("font-size: 11px;"));
        row->addWidget(m_pTitle, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pStack = new QStackedWidget(this);
    m_pStack->setMaximumWidth(160);
    row->addWidget(m_pStack, 2);
    main->addLayout(row);

    // This page must be added first: SetMode addresses it as stack index 0 and a preset list as
    // index 1.
    m_pButtonPage = new QWidget(m_pStack);
    auto* page = new QHBoxLayout(m_pButtonPage);
    page->setSpacing(0);
    page->setContentsMargins(2, 2, 2, 2);
    page->setAlignment(Qt::AlignRight);
    m_pStack->addWidget(m_pButtonPage);

    // Both pick buttons are made together and start hidden; SetMode shows the one that belongs to
    // the mode. They are checkable because eventActivate reads the checked state to learn which
    // kind of pick was asked for.
    const bool picks = mode == eMODE_POSITION || mode == eMODE_LINE || mode == eMODE_TRIANGLE || mode == eMODE_COLOR;
    if (picks) {
        const auto pickButton = [&](const char* icon, const char* tip) {
            auto* b = new QPushButton(m_pButtonPage);
            b->setFixedSize(22, 22);
            b->setCheckable(true);
            b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
            b->setToolTip(tipText(tip));
            b->hide();
            page->addWidget(b);
            return b;
        };
        m_pPipetteButton = pickButton("Pipette", QT_TRANSLATE_NOOP("HDRPositionPicker", "Pipette"));
        m_pPositionButton = pickButton("PositionPicker",
                                       QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip Position Picker Position Pick Button"));
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }
    // The spin boxes and their labels exist only in these two modes and are null in the others.
    if (mode == eMODE_POSITION || mode == eMODE_COLOR) {
        for (int i = 0; i < 3; ++i) {
            m_pValueLabels[i] = new QLabel(QStringLiteral("#:"), m_pButtonPage);
            m_pValueLabels[i]->setFixedWidth(20);
            m_pValueLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pSpinBoxes[i] = new QSpinBox(m_pButtonPage);
            m_pSpinBoxes[i]->setFixedWidth(45);
            m_pSpinBoxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_pSpinBoxes[i]->setRange(0, 255);
            m_pSpinBoxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking valueChanged waits until typing is finished, so entering
            // 128 does not first apply 1 and then 12.
            m_pSpinBoxes[i]->setKeyboardTracking(false);
            connect(m_pSpinBoxes[i], qOverload<int>(&QSpinBox::valueChanged), this,
                    &HDRPositionPicker::spinboxEditingFinished);
            page->addWidget(m_pValueLabels[i]);
            page->addWidget(m_pSpinBoxes[i]);
        }
    }
    // A spline picker gets a single preset list, chosen by its spline mode; with another spline
    // mode neither list exists and the stack keeps only the empty button page.
    if (mode == eMODE_SPLINE && (splineMode == eSPLINE_GRADATION || splineMode == eSPLINE_EFFECT)) {
        auto* list = new GUI::CComboBox(m_pStack, false);
        const char* const* keys = splineMode == eSPLINE_GRADATION ? kGradationKeys : kEffectKeys;
        for (int i = 0; i < 12; ++i)
            list->addItem(QCoreApplication::translate("HDRPositionPicker", keys[i]));
        list->setMaxVisibleItems(12);
        // Index 0 is selected before the connection is made, so filling the list cannot trigger a
        // preset load.
        list->setCurrentIndex(0);
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRPositionPicker::comboBoxIndexChanged);
        m_pStack->addWidget(list);
        (splineMode == eSPLINE_GRADATION ? m_pGradationList : m_pEffectList) = list;
    }
    if (mode != eMODE_GEOMETRY) {
        m_pBox = new HDRPositionPickerLabel(this);
        // Tracking delivers moves while no button is held. Hovering is what selects the grabbed
        // point, so without it a line, triangle or spline point could not be dragged.
        m_pBox->setMouseTracking(true);
        m_pBox->setFixedSize(iBOX_SIZE, iBOX_SIZE);
        m_pBox->setScaledContents(false);
        main->addWidget(m_pBox);
        connect(m_pBox, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pBox, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pBox, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pBox, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }
    if (mode == eMODE_SPLINE) {
        auto* curveRow = new QHBoxLayout;
        auto* left = new QHBoxLayout;
        auto* right = new QHBoxLayout;
        static const char* const icons[4] = {"Spline_toClipboard", "Spline_fromClipboard", "Spline_save",
                                             "Spline_load"};
        const char* tips[4] = {QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SplineToClipboard"),
                               QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SplineFromClipboard"),
                               QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SaveSpline"),
                               QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip LoadSpline")};
        for (int i = 0; i < 4; ++i) {
            m_pCurveButtons[i] = new QPushButton(this);
            m_pCurveButtons[i]->setFixedSize(32, 24);
            m_pCurveButtons[i]->setCheckable(false);
            m_pCurveButtons[i]->setIcon(QIcon::fromTheme(QString::fromLatin1(icons[i])));
            m_pCurveButtons[i]->setToolTip(tipText(tips[i]));
            QHBoxLayout* group = i < 2 ? left : right;
            group->addWidget(m_pCurveButtons[i]);
            // The gap follows buttons 0 and 2 only, which puts it between the two buttons of each
            // pair.
            if (i % 2 == 0)
                group->addSpacing(8);
        }
        connect(m_pCurveButtons[0], &QPushButton::clicked, this, &HDRPositionPicker::toClipboardButtonClicked);
        connect(m_pCurveButtons[1], &QPushButton::clicked, this, &HDRPositionPicker::fromClipboardButtonClicked);
        connect(m_pCurveButtons[2], &QPushButton::clicked, this, &HDRPositionPicker::saveButtonClicked);
        connect(m_pCurveButtons[3], &QPushButton::clicked, this, &HDRPositionPicker::loadButtonClicked);
        curveRow->addLayout(left);
        curveRow->setAlignment(left, Qt::AlignLeft | Qt::AlignVCenter);
        curveRow->addStretch(1);
        curveRow->addLayout(right);
        curveRow->setAlignment(right, Qt::AlignRight | Qt::AlignVCenter);
        main->addLayout(curveRow);
    }
    // Comes last because SetMode uses the widgets created above.
    SetMode(mode);
    // Despite its name the flag is false until the first show has happened; showEvent then sets
    // it.
    m_bFirstShow = false;
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A picker that goes while it picks must not stay the takeover's receiver.
    CGlobalState::Release(this);
}

// Arranges the widgets the constructor made and does not create missing ones. The position and
// colour cases use the spin boxes without a null check, so they may only be chosen for a picker
// constructed in one of those two modes.
void HDRPositionPicker::SetMode(EMode mode)
{
    static const QString noButtons = QStringLiteral(
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
    switch (mode) {
    case eMODE_POSITION:
        for (int i = 0; i < 3; ++i) {
            m_pSpinBoxes[i]->setStyleSheet(noButtons);
            m_pValueLabels[i]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        }
        m_pStack->setCurrentIndex(0);
        m_pValueLabels[0]->setText(QStringLiteral(" X:"));
        m_pValueLabels[1]->setText(QStringLiteral(" Y:"));
        // Position needs just two of the three number fields, so the third pair is hidden.
        m_pValueLabels[2]->hide();
        m_pSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eMODE_SPLINE:
        // The second page exists only if the constructor added a preset list.
        if (m_pStack->count() > 1)
            m_pStack->setCurrentIndex(1);
        break;
    case eMODE_COLOR: {
        m_pStack->setCurrentIndex(0);
        m_pStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_pValueLabels[0]->setText(QStringLiteral(" "));
        m_pValueLabels[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        // The coloured borders tell red, green and blue apart, so the second and third labels are
        // not needed.
        m_pValueLabels[1]->hide();
        m_pValueLabels[2]->hide();
        static const char* const colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_pSpinBoxes[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i]))
                + noButtons);
        break;
    }
    // Line, triangle and geometry have nothing to show in the stack.
    default: m_pStack->hide(); break;
    }
    m_eMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    // The colour code is resolved at each show rather than once in the constructor.
    m_pButtonPage->setStyleSheet(
        GUI::ReplaceStyleSheetCodes(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }")));
    // The size is adjusted on the first show only.
    if (!m_bFirstShow) {
        m_bFirstShow = true;
        adjustSize();
    }
    QWidget::showEvent(event);
}

// Touches only the fields that the mode uses: two labelled boxes for a position, three boxes and
// the first label for a colour. Other modes ignore the call.
void HDRPositionPicker::SetSpinBoxesVisible(bool visible)
{
    if (m_eMode == eMODE_POSITION) {
        for (int i = 0; i < 2; ++i) {
            m_pValueLabels[i]->setVisible(visible);
            m_pSpinBoxes[i]->setVisible(visible);
        }
    } else if (m_eMode == eMODE_COLOR) {
        m_pValueLabels[0]->setVisible(visible);
        for (QSpinBox* spin : m_pSpinBoxes)
            spin->setVisible(visible);
    }
}

// Null is accepted because most modes have no spin boxes. The blocker matters: otherwise setValue
// would run spinboxEditingFinished, which would derive the position again from the rounded number
// and emit valueUpdated for a change made by code.
void HDRPositionPicker::SetSpinBoxValue(QSpinBox* spin, int value)
{
    if (!spin)
        return;
    const QSignalBlocker blocker(spin);
    spin->setValue(value);
}

// --- Values ----------------------------------------------------------------------

void HDRPositionPicker::GetValues(float* dst) const
{
    std::memcpy(dst, m_afValues.data(), sizeof(float) * iNUM_VALUES);
}

void HDRPositionPicker::GetDefaultValues(float* dst) const
{
    std::memcpy(dst, m_afDefaults.data(), sizeof(float) * iNUM_VALUES);
}

// Either pointer may be null to skip that coordinate. With an index out of range nothing is
// written, so callers should initialise their variables first.
void HDRPositionPicker::GetPos(float* x, float* y, unsigned index) const
{
    if (index >= iNUM_POINTS)
        return;
    if (x)
        *x = m_afValues[2 * index];
    if (y)
        *y = m_afValues[2 * index + 1];
}

// Stores a point without distance checks, repaint or signal; setPos adds the first two. In colour
// mode the index is ignored and the array holds x, y, red, green, blue, so the colour is
// recomputed from the position to keep the two in step.
void HDRPositionPicker::SetPos(float x, float y, unsigned index)
{
    if (m_eMode == eMODE_COLOR) {
        m_afValues[0] = x;
        m_afValues[1] = y;
        int r = 0, g = 0, b = 0;
        PosToColor(x, y, r, g, b);
        m_afValues[2] = static_cast<float>(r) / 255.0f;
        m_afValues[3] = static_cast<float>(g) / 255.0f;
        m_afValues[4] = static_cast<float>(b) / 255.0f;
        SetSpinBoxValue(m_pSpinBoxes[0], r);
        SetSpinBoxValue(m_pSpinBoxes[1], g);
        SetSpinBoxValue(m_pSpinBoxes[2], b);
        return;
    }
    if (index >= iNUM_POINTS)
        return;
    m_afValues[2 * index] = x;
    m_afValues[2 * index + 1] = y;
    if (m_eMode == eMODE_POSITION) {
        // Scaling by maximum + 1 and truncating undoes the division by maximum in
        // spinboxEditingFinished. With a maximum of 255, a typed 128 is stored as 0.50196, and 256
        // times that is 128.5, which shows 128 again. At x = 1 the result is 256, which the spin
        // box limits to 255.
        SetSpinBoxValue(m_pSpinBoxes[0], static_cast<int>(static_cast<float>(m_pSpinBoxes[0]->maximum() + 1) * x));
        SetSpinBoxValue(m_pSpinBoxes[1], static_cast<int>(static_cast<float>(m_pSpinBoxes[1]->maximum() + 1) * y));
    }
}

// The interactive path: the wish is first limited against the other stored points, then stored and
// drawn. It does not emit valueUpdated; that is left to the caller, so a drag can repaint
// continuously and report once on release.
void HDRPositionPicker::setPos(float x, float y, unsigned index)
{
    ClampMinDist(x, y, index);
    SetPos(x, y, index);
    UpdateDisplay();
}

// Changes x and y in place to a position the mode allows, comparing with the values still stored.
// It therefore has to run before SetPos overwrites the point at this index.
void HDRPositionPicker::ClampMinDist(float& x, float& y, unsigned index) const
{
    const auto point = [&](unsigned i) { return QPointF(m_afValues[2 * i], m_afValues[2 * i + 1]); };
    const auto tooClose = [&](unsigned other) {
        const QPointF o = point(other);
        const float d = std::hypot(x - static_cast<float>(o.x()), y - static_cast<float>(o.y()));
        return d <= fMIN_DIST;
    };
    // Falls back to the stored position, so a point that would come too close stays where it was
    // instead of being pushed aside.
    const auto refuse = [&] {
        x = m_afValues[2 * index];
        y = m_afValues[2 * index + 1];
    };
    switch (m_eMode) {
    case eMODE_COLOR: {
        // Colours lie in a circle of radius 0.5 around the middle of the box. A position outside
        // is pulled back along its ray to the rim: (1, 1) has distance 0.707 and becomes about
        // (0.854, 0.854).
        const float dx = x - 0.5f;
        const float dy = y - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r > 0.5f) {
            x = 0.5f + 0.5f * dx / r;
            y = 0.5f + 0.5f * dy / r;
        }
        break;
    }
    case eMODE_LINE:
        if (tooClose(index == 0 ? 1 : 0))
            refuse();
        break;
    case eMODE_TRIANGLE:
        for (unsigned other = 0; other < 3; ++other) {
            if (other != index && tooClose(other)) {
                refuse();
                break;
            }
        }
        break;
    case eMODE_SPLINE: {
        // The mode has six curve points, 0 to 5, and further indices have no neighbours to check.
        if (index > 5)
            break;
        // A point may move sideways only while it stays fMIN_DIST away from both neighbours, which
        // keeps the points in ascending x order. A violating x is dropped but y is still taken, so
        // the point can go on moving vertically.
        const float current = m_afValues[2 * index];
        if (index > 0 && m_afValues[2 * (index - 1)] + fMIN_DIST > x)
            x = current;
        if (index <= 4 && x > m_afValues[2 * (index + 1)] - fMIN_DIST)
            x = current;
        // The end points are pinned to the left and right border after the neighbour tests, so
        // that nothing above can move them off it.
        if (index == 0)
            x = 0.0f;
        if (index == 5)
            x = 1.0f;
        break;
    }
    default: break;
    }
}

void HDRPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b) const
{
    float fr = 0, fg = 0, fb = 0;
    MP_UI_PostoRGB(&fr, &fg, &fb, x, y);
    r = truncate255(fr);
    g = truncate255(fg);
    b = truncate255(fb);
}

// The inverse direction of PosToColor. The position is only the marker for the colour; the exact
// components are kept beside it in the array.
void HDRPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y) const
{
    MP_UI_RGBtoPos(&x, &y, static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                   static_cast<float>(b) / 255.0f);
}

// Stores the given components as they are and derives only the marker position from them. It
// neither repaints nor emits; setColor adds the repaint.
void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR)
        return;
    ColorToPos(r, g, b, m_afValues[0], m_afValues[1]);
    m_afValues[2] = static_cast<float>(r) / 255.0f;
    m_afValues[3] = static_cast<float>(g) / 255.0f;
    m_afValues[4] = static_cast<float>(b) / 255.0f;
    SetSpinBoxValue(m_pSpinBoxes[0], r);
    SetSpinBoxValue(m_pSpinBoxes[1], g);
    SetSpinBoxValue(m_pSpinBoxes[2], b);
}

void HDRPositionPicker::SetColor(float r, float g, float b)
{
    SetColor(truncate255Clamped(r), truncate255Clamped(g), truncate255Clamped(b));
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR)
        return;
    SetColor(r, g, b);
    UpdateDisplay();
}

// Sets only what ResetToDefaultValues will return to; the current values and the display stay as
// they are.
void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned index)
{
    if (index >= iNUM_POINTS)
        return;
    m_afDefaults[2 * index] = x;
    m_afDefaults[2 * index + 1] = y;
}

// Uses the same five-value layout as SetColor, position first and then the colour fractions.
void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR)
        return;
    ColorToPos(r, g, b, m_afDefaults[0], m_afDefaults[1]);
    m_afDefaults[2] = static_cast<float>(r) / 255.0f;
    m_afDefaults[3] = static_cast<float>(g) / 255.0f;
    m_afDefaults[4] = static_cast<float>(b) / 255.0f;
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(truncate255Clamped(r), truncate255Clamped(g), truncate255Clamped(b));
}

// Goes through SetPos rather than setPos: the defaults are a consistent set, and checking each
// point against neighbours not yet reset could refuse it. Outside spline mode nothing is emitted,
// so a caller who needs the signal can use ForceValueUpdate.
void HDRPositionPicker::ResetToDefaultValues(bool redraw)
{
    switch (m_eMode) {
    case eMODE_POSITION: SetPos(m_afDefaults[0], m_afDefaults[1], 0); break;
    case eMODE_LINE:
        for (unsigned i = 0; i < 2; ++i)
            SetPos(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    case eMODE_TRIANGLE:
        for (unsigned i = 0; i < 3; ++i)
            SetPos(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    case eMODE_GEOMETRY:
        for (unsigned i = 0; i < iNUM_POINTS; ++i)
            SetPos(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    // A curve is reset by selecting its preset again. Changing the list index runs
    // comboBoxIndexChanged, which loads the points, repaints and emits, so the redraw flag is not
    // consulted here.
    case eMODE_SPLINE: SetSplineMode(m_eSplineMode, m_uiDefaultPreset); return;
    case eMODE_COLOR:
        // The default position and the default colour, the colour exactly as
        // stored (it need not be one of the circle's own colours).
        m_afValues[0] = m_afDefaults[0];
        m_afValues[1] = m_afDefaults[1];
        for (int i = 2; i < 5; ++i)
            m_afValues[i] = m_afDefaults[i];
        // The fraction was stored as n / 255, so rounding recovers n even if the product lands
        // slightly below it.
        for (int i = 0; i < 3; ++i)
            SetSpinBoxValue(m_pSpinBoxes[i], static_cast<int>(std::lround(m_afDefaults[2 + i] * 255.0f)));
        break;
    }
    if (redraw)
        UpdateDisplay();
}

// A slot is a group of four points, eight floats: slot 1 covers points 4 to 7. Points beyond the
// array are skipped.
void HDRPositionPicker::SetGeometry(float a, float b, float c, float d, float e, float f, float g, float h,
                                    unsigned slot)
{
    const float v[8] = {a, b, c, d, e, f, g, h};
    for (unsigned k = 0; k < 4; ++k) {
        const unsigned index = 4 * slot + k;
        if (index < iNUM_POINTS)
            SetPos(v[2 * k], v[2 * k + 1], index);
    }
}

void HDRPositionPicker::GetGeometry(float* a, float* b, float* c, float* d, float* e, float* f, float* g, float* h,
                                    unsigned slot) const
{
    // The slot is checked as a whole here, since the loop below reads eight values without a check
    // of its own; slot 1 reads values 8 to 15.
    if (slot >= iNUM_POINTS / 4)
        return;
    float* const out[8] = {a, b, c, d, e, f, g, h};
    // Callers may pass null for components they do not need.
    for (unsigned k = 0; k < 8; ++k)
        if (out[k])
            *out[k] = m_afValues[8 * slot + k];
}

void HDRPositionPicker::ForceValueUpdate()
{
    emit valueUpdated();
}

// --- Drawing and mouse -------------------------------------------------------------

void HDRPositionPicker::UpdateDisplay()
{
    if (!m_pBox)
        return;
    const int w = m_pBox->width();
    const int h = m_pBox->height();
    if (w <= 0 || h <= 0)
        return;
    // The multiplication is done in size_t, and the zero fill gives the painter a fully
    // transparent start.
    std::vector<unsigned int> argb(static_cast<size_t>(w) * h, 0u);
    int pw = 0, ph = 0;
    const unsigned short* picture = nullptr;
    const bool pictureModes =
        m_eMode == eMODE_POSITION || m_eMode == eMODE_LINE || m_eMode == eMODE_TRIANGLE || m_eMode == eMODE_SPLINE;
    // The preview picture is a background for the point and curve modes only; colour mode is drawn
    // without it.
    if (pictureModes && g_pExposureSeries && g_pExposureSeries->m_pBufferPrev) {
        picture = g_pExposureSeries->m_pBufferPrev;
        pw = g_pExposureSeries->m_iWidthPrev;
        ph = g_pExposureSeries->m_iHeightPrev;
    }
    // A buffer without a positive size counts as no picture, so size, pointer and flags handed to
    // the painter agree with each other.
    const bool hasPicture = picture && pw > 0 && ph > 0;
    MP_UI_positionBox(hasPicture ? pw : 0, hasPicture ? ph : 0, hasPicture ? picture : nullptr, w, h, argb.data(),
                      m_afValues.data(), 0x2E00, 0x2E00, 0x2E00, hasPicture ? 0 : 1, hasPicture ? 1 : 0,
                      m_eMode == eMODE_POSITION, m_eMode == eMODE_LINE, m_eMode == eMODE_TRIANGLE,
                      m_eMode == eMODE_SPLINE, m_eMode == eMODE_COLOR, static_cast<int>(m_uiPositionType),
                      static_cast<int>(m_uiDisplayColorMode),
                      m_eMode == eMODE_SPLINE && m_eSplineMode == eSPLINE_GRADATION);
    // QImage only wraps the buffer, without copying, so argb has to live until fromImage has made
    // the pixmap. The stride is four bytes per pixel.
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), w, h, 4 * w, QImage::Format_ARGB32);
    m_pBox->setPixmap(QPixmap::fromImage(image));
}

void HDRPositionPicker::UpdateExposureSeries()
{
    if (!g_pExposureSeries)
        return;
    const int width = g_pExposureSeries->m_iWidth;
    const int height = g_pExposureSeries->m_iHeight;
    // Makes the spin boxes count in picture pixels: with a width of 4000, x = 0.5 is shown as
    // int(4001 * 0.5) = 2000.
    if (m_eMode == eMODE_POSITION) {
        m_pSpinBoxes[0]->setMaximum(width);
        m_pSpinBoxes[1]->setMaximum(height);
    }
    if (m_pBox && width > 0) {
        // Follows the picture's aspect ratio within limits: 3000 x 2000 would give 0.667 of the
        // box size and is raised to 0.75, while a portrait picture is cut to a square. The width
        // check above prevents a division by zero.
        const int t = static_cast<int>(static_cast<float>(iBOX_SIZE) * static_cast<float>(height) / width);
        // The box never gets lower than three quarters of its width.
        const int fitted = static_cast<int>(MP_clamp(static_cast<float>(t), iBOX_SIZE * 0.75f, iBOX_SIZE));
        m_pBox->setFixedHeight(fitted);
    }
}

// Looks for a point under the cursor and remembers it for a following drag; -1 means none. It runs
// on hovering, and mousePress calls it as well.
void HDRPositionPicker::mouseMove(f32 fx, f32 fy)
{
    m_iGrabbedPoint = -1;
    unsigned count = 0;
    switch (m_eMode) {
    case eMODE_POSITION:
    case eMODE_COLOR: count = 1; break;
    case eMODE_LINE: count = 2; break;
    case eMODE_TRIANGLE: count = 3; break;
    case eMODE_SPLINE: count = 6; break;
    default: break;
    }
    if (!m_pBox || count == 0)
        return;
    // The reach is six pixels to each side, converted separately for each axis because the box
    // need not be square. In a box 200 pixels wide it is 0.03.
    const float dx = 6.0f / static_cast<float>(std::max(m_pBox->width(), 1));
    const float dy = 6.0f / static_cast<float>(std::max(m_pBox->height(), 1));
    for (unsigned i = 0; i < count; ++i) {
        const float x = m_afValues[2 * i];
        // Curve values grow upwards while widget coordinates grow downwards, so spline points are
        // mirrored before comparing.
        const float y = m_eMode == eMODE_SPLINE ? 1.0f - m_afValues[2 * i + 1] : m_afValues[2 * i + 1];
        if (fx > x - dx && fx < x + dx && fy > y - dy && fy < y + dy) {
            m_iGrabbedPoint = static_cast<int>(i);
            // The first hit wins, so of two overlapping points the lower index is grabbed.
            return;
        }
    }
}

// Position and colour have a single point, which jumps to the cursor. The other modes rely on the
// point that hovering has found, so a press beside their points changes nothing.
void HDRPositionPicker::mousePress(f32 fx, f32 fy)
{
    if (m_eMode != eMODE_POSITION && m_eMode != eMODE_COLOR)
        return;
    setPos(fx, fy, 0);
    mouseMove(fx, fy);
    // A press outside the colour circle puts the marker on the rim, possibly too far from the
    // cursor for the hit test. Grabbing it explicitly lets the drag continue anyway.
    if (m_eMode == eMODE_COLOR)
        m_iGrabbedPoint = 0;
}

void HDRPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iGrabbedPoint < 0)
        return;
    const unsigned k = static_cast<unsigned>(m_iGrabbedPoint);
    // Back to curve orientation: 0.2 from the top of the box is a value of 0.8.
    if (m_eMode == eMODE_SPLINE)
        fy = 1.0f - fy;
    float oldX = 0, oldY = 0;
    // Has to be read before setPos overwrites the point.
    GetPos(&oldX, &oldY, k);
    setPos(fx, fy, k);
    // A moved curve no longer is the preset it came from, so the list goes to its custom entry.
    if (m_eMode == eMODE_SPLINE && (fx != oldX || fy != oldY))
        setPresetListsCustom();
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    // One report per finished drag or click; the moves in between only repaint.
    if (m_iGrabbedPoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished()
{
    if (m_eMode == eMODE_POSITION) {
        // The sender tells which box was edited. The other coordinate is taken from the stored
        // float, not from its spin box, so editing one axis does not round the other.
        const QObject* source = sender();
        float x = 0, y = 0;
        GetPos(&x, &y, 0);
        if (source == m_pSpinBoxes[0])
            setPos(static_cast<float>(m_pSpinBoxes[0]->value()) / std::max(m_pSpinBoxes[0]->maximum(), 1), y, 0);
        else
            setPos(x, static_cast<float>(m_pSpinBoxes[1]->value()) / std::max(m_pSpinBoxes[1]->maximum(), 1), 0);
        emit valueUpdated();
    } else if (m_eMode == eMODE_COLOR) {
        // Any of the three boxes leads here, and the colour is always rebuilt from their combined
        // values.
        setColor(m_pSpinBoxes[0]->value(), m_pSpinBoxes[1]->value(), m_pSpinBoxes[2]->value());
        emit valueUpdated();
    }
}

// --- Picking on the preview --------------------------------------------------------

void HDRPositionPicker::pickButtonClicked(QPushButton* button, bool& underMouse)
{
    if (underMouse) {
        // The click that ended the takeover toggled the button back on.
        underMouse = false;
        button->setChecked(false);
        return;
    }
    if (button->isChecked())
        CGlobalState::Activate(this);
}

void HDRPositionPicker::pipetteButtonClicked()
{
    pickButtonClicked(m_pPipetteButton, m_bPipetteUnderMouse);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    pickButtonClicked(m_pPositionButton, m_bPositionUnderMouse);
}

// Chooses the kind of pick from the checked button, which therefore must be checked before the
// takeover starts.
void HDRPositionPicker::eventActivate()
{
    // Forgets an earlier press, so that its release is not mistaken for the end of a new pick.
    m_bPressSeen = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        s_ePickingMode = 4;
    } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Cross);
        s_ePickingMode = 0;
    }
}

void HDRPositionPicker::eventDeactivate()
{
    // The hover state is noted for pickButtonClicked: if the ending click lies on the pick button
    // itself, that same click would otherwise start the next pick at once.
    m_bPipetteUnderMouse = m_pPipetteButton && m_pPipetteButton->underMouse();
    m_bPositionUnderMouse = m_pPositionButton && m_pPositionButton->underMouse();
    if (m_pPipetteButton)
        m_pPipetteButton->setChecked(false);
    if (m_pPositionButton)
        m_pPositionButton->setChecked(false);
    // An override cursor is removed only if eventActivate set a mode, since Qt stacks these
    // cursors and each set needs one restore. The mode is the condition here, so it is cleared
    // afterwards.
    if (s_ePickingMode != -1 && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    s_ePickingMode = -1;
}

// By Qt's filter convention false lets an event through and true holds it back. A left press on
// the preview and the release that follows it pass; other events are held back.
bool HDRPositionPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && g_pPreviewImage && watched == g_pPreviewImage
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_bPressSeen = true;
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        const int lw = g_pPreviewImage->width();
        const int lh = g_pPreviewImage->height();
        if (m_eMode == eMODE_COLOR) {
            const QPixmap pixmap = g_pPreviewImage->pixmap();
            if (lw > 0 && !pixmap.isNull()) {
                // Both coordinates scaled by their own ratio and checked: a
                // press beside the shown picture changes nothing.
                const double sx = static_cast<double>(pixmap.width()) / lw;
                const double sy = lh > 0 ? static_cast<double>(pixmap.height()) / lh : sx;
                // Converts label coordinates to picture pixels: a pixmap 800 wide in a label 400
                // wide has a ratio of 2, so a press at 100 reads pixel 200.
                const int px = static_cast<int>(p.x() * sx);
                const int py = static_cast<int>(p.y() * sy);
                if (px >= 0 && py >= 0 && px < pixmap.width() && py < pixmap.height()) {
                    // Cutting out one pixel first avoids converting the whole pixmap to an image
                    // for a single colour.
                    const QColor c = pixmap.copy(px, py, 1, 1).toImage().pixelColor(0, 0);
                    setColor(c.red(), c.green(), c.blue());
                    emit valueUpdated();
                }
            }
        } else if (m_eMode == eMODE_POSITION && lw > 0 && lh > 0) {
            // The position is relative to the label, so no pixmap is needed here.
            setPos(MP_clamp(static_cast<float>(p.x()) / lw, 0.0f, 1.0f),
                   MP_clamp(static_cast<float>(p.y()) / lh, 0.0f, 1.0f), 0);
            emit valueUpdated();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bPressSeen) {
        m_bPressSeen = false;
        return false;
    }
    return true;
}

// --- Curves --------------------------------------------------------------------------

GUI::CComboBox* HDRPositionPicker::PresetList() const
{
    return m_eSplineMode == eSPLINE_GRADATION ? m_pGradationList : m_pEffectList;
}

// Selecting index 0 does fire the change signal, but comboBoxIndexChanged returns at once for it,
// so the current points are kept.
void HDRPositionPicker::setPresetListsCustom()
{
    for (GUI::CComboBox* list : {m_pGradationList, m_pEffectList})
        if (list)
            list->setCurrentIndex(0);
}

// Selects a preset and takes the resulting points as the new defaults. Outside spline mode the
// lists are left alone and only the stored settings change.
void HDRPositionPicker::SetSplineMode(ESplineMode mode, unsigned preset)
{
    if (m_eMode == eMODE_SPLINE) {
        GUI::CComboBox* shown = mode == eSPLINE_GRADATION ? m_pGradationList
                              : mode == eSPLINE_EFFECT    ? m_pEffectList
                                                          : nullptr;
        GUI::CComboBox* other = mode == eSPLINE_GRADATION ? m_pEffectList : m_pGradationList;
        if (other && shown) {
            other->hide();
            other->setEnabled(false);
        }
        // The change signal is handled before setCurrentIndex returns, so the preset's points are
        // already in m_afValues afterwards. If the index is selected already, no signal comes and
        // the points stay as they are.
        if (shown && static_cast<int>(preset) != shown->currentIndex())
            shown->setCurrentIndex(static_cast<int>(preset));
    }
    m_eSplineMode = mode;
    m_uiDefaultPreset = preset;
    // Must follow the list change above, or the defaults would hold the previous curve.
    m_afDefaults = m_afValues;
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    // Index 0 is the custom entry and has no table row.
    if (m_eMode != eMODE_SPLINE || index <= 0 || index > 11)
        return;
    // Depends on sender(), so the set is right only when this runs as a slot of one of the lists.
    const int set = sender() == m_pEffectList ? 1 : 0;
    const float* row = s_ppppfSplineDefaults[set][index - 1];
    // SetPos is used because setPos would check each new point against neighbours that still
    // belong to the old curve and might refuse it.
    for (unsigned i = 0; i < iNUM_POINTS; ++i)
        SetPos(row[2 * i], row[2 * i + 1], i);
    UpdateDisplay();
    emit valueUpdated();
}

// The reverse of choosing a preset: finds the entry that fits the current values and shows it, or
// the custom entry if none does.
void HDRPositionPicker::RefreshComboBox()
{
    GUI::CComboBox* list = PresetList();
    if (m_eMode != eMODE_SPLINE || !list)
        return;
    const int set = m_eSplineMode == eSPLINE_EFFECT ? 1 : 0;
    int entry = 0;
    // The comparison allows fMIN_DIST per value, so small rounding differences still match. The
    // first fitting row ends the search, and entry keeps 0 if no row fits.
    for (int p = 0; p < 11 && entry == 0; ++p) {
        bool match = true;
        for (int i = 0; i < iNUM_VALUES && match; ++i)
            match = std::fabs(s_ppppfSplineDefaults[set][p][i] - m_afValues[i]) <= fMIN_DIST;
        if (match)
            entry = p + 1;
    }
    // Without the blocker, selecting the entry would load the preset over values that only nearly
    // equal it and emit valueUpdated.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(entry);
}

bool HDRPositionPicker::SplineToSettings(const QString& path, QString* error)
{
    // Moved over the target whole, so a failed save never leaves half a
    // curve file; a replaced file keeps its rights.
    const bool written = AtomicFile::WriteIni(
        path,
        [this](QSettings& settings) {
            // The file numbers the points from 1, so x1 and y1 belong to point index 0 and x6 and
            // y6 to index 5.
            for (unsigned k = 1; k <= 6; ++k) {
                float x = 0, y = 0;
                GetPos(&x, &y, k - 1);
                // Float-typed values; the reader takes these, the settings
                // library's variant form and plain decimal text alike.
                settings.setValue(QStringLiteral("x%1").arg(k), x);
                settings.setValue(QStringLiteral("y%1").arg(k), y);
                std::cout << "x" << k << ": " << x << " - y" << k << ": " << y << std::endl;
            }
        },
        false);
    if (!written) {
        // The error pointer may be null. Both texts go into a single arg call, which replaces them
        // in one pass, so a percent sign in the path is not taken for a placeholder.
        if (error)
            *error = tr("%1: %2").arg(tr("Die Kurve konnte nicht gespeichert werden"), path);
        return false;
    }
    return true;
}

// Changes only the values and the preset lists; on success the caller still has to repaint and
// emit, as both load buttons do. On failure the current curve is untouched.
bool HDRPositionPicker::SplineFromSettings(const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = tr("%1: %2").arg(tr("Die Kurvendatei ist nicht lesbar") + QStringLiteral(" (") + why
                                          + QLatin1Char(')'),
                                      path);
        return false;
    };
    // A value whose decoding would ask for far more than the file holds is
    // refused before the settings library decodes it.
    if (!Helper::IniFileValuesAreBounded(path))
        return fail(tr("Formatfehler"));
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return fail(tr("Formatfehler"));
    // Read whole first: a file with a value that is no number is refused
    // entirely. The points are taken as the file holds them, in its order
    // and also beyond 0..1: every curve built from them is clamped where it
    // is evaluated, and a drag moves a point sideways only between its
    // neighbours.
    bool present[6] = {};
    float xs[6] = {}, ys[6] = {};
    for (unsigned k = 1; k <= 6; ++k) {
        const QString kx = QStringLiteral("x%1").arg(k);
        const QString ky = QStringLiteral("y%1").arg(k);
        // A point counts only with both coordinates; one that lacks a key keeps its current place.
        if (!settings.contains(kx) || !settings.contains(ky))
            continue;
        bool okx = false, oky = false;
        const float x = settings.value(kx).toFloat(&okx);
        const float y = settings.value(ky).toFloat(&oky);
        // The finite test is needed as well, because toFloat also accepts the texts inf and nan.
        if (!okx || !oky || !std::isfinite(x) || !std::isfinite(y))
            return fail(tr("kein Zahlenwert"));
        present[k - 1] = true;
        xs[k - 1] = x;
        ys[k - 1] = y;
    }
    // Runs only after every pair was read without an error, so a bad last point cannot leave a
    // mixed curve.
    for (unsigned i = 0; i < 6; ++i)
        if (present[i])
            SetPos(xs[i], ys[i], i);
    setPresetListsCustom();
    return true;
}

// The curve clipboard is a file in the user data folder, not the system clipboard. A copied curve
// can thus be pasted into another picker and lasts until the next copy. If the folder is empty the
// path is relative to the working directory.
QString HDRPositionPicker::clipboardPath() const
{
    QString folder = Platform::userDataFolder();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("spline.ini");
}

// An installed handler takes the text instead of the dialog, which would block in exec until it is
// closed.
void HDRPositionPicker::report(const QString& text)
{
    if (s_MessageReport) {
        s_MessageReport(text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Kurve"), text, QString(), tr("Ok"));
    box.exec();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path =
        s_SplineSaveFileDialog
            ? s_SplineSaveFileDialog()
            : QFileDialog::getSaveFileName(this, tr("Kurve speichern"), QString(), QStringLiteral("Spline (*.ini)"));
    // An empty path means the dialog was cancelled, which is no error.
    if (path.isEmpty())
        return;
    QString error;
    if (!SplineToSettings(path, &error))
        report(error);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path =
        s_SplineLoadFileDialog
            ? s_SplineLoadFileDialog()
            : QFileDialog::getOpenFileName(this, tr("Kurve laden"), QString(), QStringLiteral("Spline (*.ini)"));
    if (path.isEmpty())
        return;
    QString error;
    // On failure the method stops before repainting and emitting, because nothing has changed.
    if (!SplineFromSettings(path, &error)) {
        report(error);
        return;
    }
    UpdateDisplay();
    ForceValueUpdate();
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    QString error;
    if (!SplineToSettings(clipboardPath(), &error))
        report(error);
}

// Same course as loading from a file, with a fixed path in place of the dialog.
void HDRPositionPicker::fromClipboardButtonClicked()
{
    QString error;
    if (!SplineFromSettings(clipboardPath(), &error)) {
        report(error);
        return;
    }
    UpdateDisplay();
    ForceValueUpdate();
}
