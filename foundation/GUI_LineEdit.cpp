/*
 * Builds a text field whose icon and clear button are child widgets in a layout over the text
 * area, created once in the constructor. Their size and the text paddings follow from the field's
 * height and are worked out again at a resize or a show. SigEditingFinished has two sources: Qt's
 * editingFinished, let through while m_bFocusLost is false, and the Tab key, caught in event().
 * The focus-out handler must set that flag before it calls the base class, which sends
 * editingFinished from there.
 */
#include "GUI_LineEdit.h"

#include "Helper_Trace.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace GUI {

CLineEdit::CLineEdit(EFlags flags, const QString& iconName, QWidget* parent)
    : QLineEdit(parent)
    , m_eFlags(flags)
    , m_IconName(iconName)
{
    Construct();
}

void CLineEdit::Construct()
{
    m_pIconLabel = nullptr;
    m_pClearButton = nullptr;
    m_bFocusLost = false;
    ConstructElements();
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::ConstructElements()
{
    const bool clearButton = (m_eFlags & eCLEAR_BUTTON) != 0;
    // A plain field gets no layout, and UpdateMetric then leaves its style sheet alone.
    if (m_IconName.isEmpty() && !clearButton)
        return;
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    if (!m_IconName.isEmpty()) {
        layout->addSpacing(4);
        m_pIconLabel = new QLabel(this);
        m_pIconLabel->setPixmap(QIcon::fromTheme(m_IconName, QIcon()).pixmap(20, 20));
        layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (clearButton) {
        m_pClearButton = new QToolButton(this);
        m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
        m_pClearButton->setIcon(QIcon::fromTheme(QStringLiteral("LineeditClear"), QIcon()));
        // Without a cursor of its own the button would show the text field's I-beam.
        m_pClearButton->setCursor(Qt::ArrowCursor);
        m_pClearButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip LineEdit Clear Button")
                                   + QStringLiteral("</p></H3><p></p>"));
        // Hidden while the field is empty; textChanged brings it up, and clear() hides it again
        // through the same signal.
        m_pClearButton->setEnabled(false);
        m_pClearButton->hide();
        layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
        connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
        layout->addSpacing(2);
    }
}

void CLineEdit::UpdateMetric()
{
    // At a height of 24, s is 22: the left padding becomes 30 (4 before the icon, 22, 4 after) and
    // the right one 26 (22 and 2 on either side).
    const int s = height() - 2;
    QString left;
    QString right;
    if (!m_IconName.isEmpty() && m_pIconLabel) {
        left = QStringLiteral("padding-left: %1px;").arg(s + 8, 0, 10);
        if (m_pIconLabel->size() != QSize(s, s))
            m_pIconLabel->setFixedSize(s, s);
    }
    if ((m_eFlags & eCLEAR_BUTTON) && m_pClearButton) {
        right = QStringLiteral("padding-right: %1px;").arg(s + 4, 0, 10);
        if (m_pClearButton->size() != QSize(s, s))
            m_pClearButton->setFixedSize(s, s);
    }
    if (left.isEmpty() && right.isEmpty())
        return;
    // This replaces a style sheet set on the field from outside; the comparison spares a restyle
    // while the height stays the same.
    const QString style = QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}");
    if (style != styleSheet())
        setStyleSheet(style);
}

void CLineEdit::OnEditingFinished()
{
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    Helper::TraceLine(QStringLiteral("GUI::CLineEdit::OnClearBtn()"));
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& rStr)
{
    if (!m_pClearButton)
        return;
    m_pClearButton->setEnabled(!rStr.isEmpty());
    m_pClearButton->setVisible(!rStr.isEmpty());
}

bool CLineEdit::event(QEvent* e)
{
    // The base class runs first. On Tab it moves the focus, so its own editingFinished is held
    // back and the signal goes out once, below. On Return it has sent editingFinished already, and
    // accepting the event afterwards keeps it from the parent.
    const bool result = QLineEdit::event(e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            e->accept();
    }
    return result;
}

void CLineEdit::focusInEvent(QFocusEvent* e)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(e);
}

void CLineEdit::focusOutEvent(QFocusEvent* e)
{
    // QLineEdit sends editingFinished when the focus goes; that is not a
    // finished edit for the owner.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(e);
}

void CLineEdit::resizeEvent(QResizeEvent* e)
{
    Helper::TraceLine(QStringLiteral("GUI::CLineEdit::resizeEvent()"));
    UpdateMetric();
    QLineEdit::resizeEvent(e);
}

void CLineEdit::showEvent(QShowEvent* e)
{
    Helper::TraceLine(QStringLiteral("GUI::CLineEdit::showEvent()"));
    UpdateMetric();
    QLineEdit::showEvent(e);
}

} // namespace GUI
