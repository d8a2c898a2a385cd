/*
 * Shows a colour as three number fields, a colour patch, or both, and lets the user edit it
 * through the numbers. m_Color is the one source for the display: Set stores a colour there and
 * refreshes both parts, while an edit rebuilds it from all three fields, refreshes the patch and
 * emits the change signal. The update functions return quietly when their part was not created, so
 * the same paths serve every mode.
 */
#include "GUI_ColorElement.h"

#include "GUI_AppServices.h"
#include "GUI_SpinBoxExt.h"
#include "Helper_Trace.h"

#include <QEvent>
#include <QHBoxLayout>

namespace GUI {

const QColor CColorElement::colDEFAULT_COLOR = QColor(0, 0, 0, 255);

namespace {

// Hides the spin buttons and sets the border's style and width; the sheet appended for each
// component supplies the colour.
const QString kComponentBase = QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; }"
                                              "QSpinBox::down-button { width: 0px; height: 0px; }"
                                              "QSpinBox { border-style: solid; border-width: 2px; }");

QString RgbBorder(const QColor& c)
{
    // The colour name has the form #rrggbb: 191, 47, 47 becomes #bf2f2f.
    return QStringLiteral("QSpinBox:enabled { border-color: %1; }").arg(c.name(), 0, QLatin1Char(' '));
}

} // namespace

CColorElement::CNestedColorFieldLabel::CNestedColorFieldLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* e)
{
    // Style codes are resolved at each show, so a field shown again after a style change gets the
    // current border colour.
    setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    QWidget::showEvent(e);
}

CColorElement::CColorElement(EMode mode, const QSize& fieldSize, QWidget* parent)
    : QWidget(parent)
{
    Construct(mode, fieldSize);
}

CColorElement::CColorElement(EMode mode, bool field, QWidget* parent)
    : QWidget(parent)
{
    Construct(mode, field ? QSize(20, 20) : QSize(0, 0));
}

// Builds the element once, from either constructor. The mode and colour must be set before the
// parts are created and filled, because the update functions read them.
void CColorElement::Construct(EMode mode, QSize fieldSize)
{
    m_eMode = mode;
    m_Color = colDEFAULT_COLOR;
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    if (mode == eRGB) {
        CreateRGBComponens(layout);
        UpdateColorComponents();
    } else if (mode == eHSL) {
        CreateHSLComponens(layout);
        UpdateColorComponents();
    }

    // A size of exactly 0 x 0 means no colour field; in mode eNone the layout then stays empty.
    if (fieldSize == QSize(0, 0))
        return;
    if (mode != eNone)
        layout->addSpacing(5);
    CreateColorField(layout, fieldSize);
    UpdateColorField();
}

void CColorElement::CreateRGBComponens(QHBoxLayout* layout)
{
    const int maxima[3] = {255, 255, 255};
    const QString extra[3] = {RgbBorder(QColor(191, 47, 47)), RgbBorder(QColor(31, 111, 31)),
                              RgbBorder(QColor(63, 63, 223))};
    CreateComponens(layout, maxima, kComponentBase, extra);
}

void CColorElement::CreateHSLComponens(QHBoxLayout* layout)
{
    // Hue is an angle in whole degrees, so it ends at 359, where 360 would repeat 0; saturation
    // and lightness use Qt's 0..255 scale.
    const int maxima[3] = {359, 255, 255};
    const QString extra[3] = {
        QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                       "stop: 0.00 #2f2faf, stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }"),
        QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, "
                       "stop: 0.00 #3f3f3f, stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }"),
        QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                       "stop: 0.00 #3f3f3f, stop: 1.00 #bfbfbf); }"),
    };
    CreateComponens(layout, maxima, kComponentBase, extra);
}

void CColorElement::CreateComponens(QHBoxLayout* layout, const int* maxima, const QString& base,
                                    const QString* extra)
{
    for (int i = 0; i < 3; ++i) {
        // The array order is the layout order and also fixes the meaning of each index: red,
        // green, blue or hue, saturation, lightness. Reading and writing the values both rely on
        // it.
        m_pComponents[i] = CreateComponent(maxima[i], base, extra[i]);
        layout->addWidget(m_pComponents[i]);
        connect(m_pComponents[i], &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
    }
}

CSpinBoxExt* CColorElement::CreateComponent(int max, const QString& base, const QString& extra)
{
    auto* spin = new CSpinBoxExt(this, 0, max);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setFixedWidth(40);
    spin->setAlignment(Qt::AlignRight);
    spin->SetStyleSheet(base + extra);
    return spin;
}

void CColorElement::CreateColorField(QHBoxLayout* layout, const QSize& size)
{
    // The field's border colour comes from the main window's style.
    if (!MainWindowServices())
        return;
    // One pixel is enough for a plain colour; the label's scaled contents stretch it over the
    // whole field.
    m_pColorPixmap = std::make_unique<QPixmap>(1, 1);
    m_pColorField = new CNestedColorFieldLabel(this);
    m_pColorField->setFixedSize(size);
    m_pColorField->setScaledContents(true);
    layout->addWidget(m_pColorField);
}

void CColorElement::Set(const QColor& c, bool)
{
    // QColor's comparison includes the colour model, so the same shade stored as RGB and as HSL
    // counts as different and is applied.
    if (c == m_Color)
        return;
    m_Color = c;
    UpdateColorComponents();
    UpdateColorField();
}

void CColorElement::SetReadOnly(bool readOnly)
{
    // Mode eNone has no components, so there is nothing to lock.
    if (m_eMode == eNone || !AreComponensValid())
        return;
    for (CSpinBoxExt* c : m_pComponents)
        c->setReadOnly(readOnly);
}

void CColorElement::SetEnabled(bool enabled)
{
    // Qt answers a change of state with an EnabledChange event, through which changeEvent repaints
    // the colour field.
    setEnabled(enabled);
}

bool CColorElement::AreComponensValid() const
{
    return m_pComponents[0] && m_pComponents[1] && m_pComponents[2];
}

bool CColorElement::IsColorFieldVald() const
{
    return m_pColorField && m_pColorPixmap;
}

void CColorElement::UpdateColorComponents()
{
    if (!AreComponensValid())
        return;
    int values[3] = {m_Color.red(), m_Color.green(), m_Color.blue()};
    if (m_eMode == eHSL) {
        values[0] = m_Color.hue(); // -1 for grey shows as 0 through the clamp
        values[1] = m_Color.saturation();
        values[2] = m_Color.lightness();
    }
    for (int i = 0; i < 3; ++i)
        m_pComponents[i]->SetValue(values[i], true);
}

void CColorElement::UpdateColorField()
{
    if (!IsColorFieldVald())
        return;
    // A disabled element shows black, but m_Color is kept, so enabling it again brings the colour
    // back.
    m_pColorPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pColorField->setPixmap(*m_pColorPixmap);
}

void CColorElement::OnComponentChanged()
{
    Helper::TraceLine(QStringLiteral("GUI::CColorElement::OnComponentChanged()"));
    if (AreComponensValid()) {
        const int a = m_pComponents[0]->GetValue();
        const int b = m_pComponents[1]->GetValue();
        const int c = m_pComponents[2]->GetValue();
        if (m_eMode == eRGB) {
            // Any single edit rebuilds the whole colour from the three fields with alpha 255, so a
            // transparency passed to Set is lost at the first edit.
            m_Color.setRgb(a, b, c, 255);
        } else if (m_eMode == eHSL) {
            // The components show hue, HSV saturation and HSL lightness; the
            // colour is rebuilt from hue and lightness with the saturation
            // taken as HSL saturation, then the components show what that
            // colour reads back as.
            m_Color = QColor::fromHsl(a, b, c, 255);
            UpdateColorComponents();
        }
    }
    UpdateColorField();
    // Emitted last, when the stored colour and the field already agree, so a receiver sees the
    // finished state.
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent* e)
{
    // Qt also sends this event when a parent is enabled or disabled, so the field follows changes
    // not made through SetEnabled.
    if (e->type() == QEvent::EnabledChange)
        UpdateColorField();
    QWidget::changeEvent(e);
}

} // namespace GUI
