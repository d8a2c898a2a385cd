#include "hdrcollapsible.h"

#include "GUI_AppServices.h"
#include "GUI_Helper.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Room for the usual number of controls of a section without reallocation.
constexpr int kListReserve = 256;

QPixmap ArrowPixmap(const QString& name)
{
    return QIcon::fromTheme(name).pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off);
}

} // namespace

HDRCollapsibleHeader::HDRCollapsibleHeader(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent, Qt::WindowFlags)
    : QGroupBox(parent)
{
    m_HideList.reserve(kListReserve);
    m_Layouts.reserve(kListReserve);
    m_Margins.reserve(kListReserve);

    m_pContentLayout = new QVBoxLayout;
    setLayout(m_pContentLayout);
    m_pContentLayout->setAlignment(Qt::AlignTop);
    m_pContentLayout->setSpacing(3);
    updateContentsMargins();

    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    // At the top, and across the whole header: the title takes all the room
    // beside the arrow, so that it wraps only where its text needs more.
    headerRow->setAlignment(Qt::AlignTop);

    m_pHeader = new HDRCollapsibleHeader(this);
    // As wide as the section also while it is closed: its box layout would
    // give a closed section's header, its only shown row, no more than the
    // header's minimum width.
    m_pHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pContentLayout->addWidget(m_pHeader);
    m_pHeader->setLayout(headerRow);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(this);
    headerRow->addWidget(m_pArrowLabel);
    m_ArrowIconName = QStringLiteral("CollapsableArrowUp");
    m_pArrowLabel->setPixmap(ArrowPixmap(m_ArrowIconName));
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);

    m_pTitleLabel = new QLabel(QString(), this);
    headerRow->addWidget(m_pTitleLabel);
    // At least the width the sections line up on; a title longer than the
    // section has room for (a count behind it, the largest font size) wraps
    // onto a second line instead of being cut.
    m_pTitleLabel->setMinimumWidth(200);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    GUI::WrapLabel(m_pTitleLabel);
    SetTitleStyle(QStringLiteral("#STYLE_TEXTCOLOR-4"));
}

void HDRCollapsible::SetTitleStyle(const QString& hoverCode)
{
    m_pTitleLabel->setStyleSheet(GUI::ReplaceStyleSheetCodes(
        QStringLiteral("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: ")
        + hoverCode + QStringLiteral("; }")));
}

bool HDRCollapsible::IsOpened() const
{
    return m_bOpen;
}

void HDRCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled)
        return;
    for (QWidget* w : std::as_const(m_HideList))
        w->setVisible(open);
    for (int i = 0; i < m_Layouts.size(); ++i)
        m_Layouts[i]->setContentsMargins(open ? m_Margins[i] : QMargins(0, 0, 0, 0));
    m_bOpen = open;
    SetIcon();
    updateContentsMargins();
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled)
        Collapse(!m_bOpen);
}

void HDRCollapsible::EnableCollapse(bool enable)
{
    if (enable == m_bCollapseEnabled)
        return;
    if (!enable) {
        m_bRememberedOpen = m_bOpen;
        Collapse(true);
        m_bCollapseEnabled = false;
        m_pArrowLabel->hide();
        SetTitleStyle(QStringLiteral("#STYLE_TEXTCOLOR-1"));
    } else {
        m_bCollapseEnabled = true;
        Collapse(m_bRememberedOpen);
        m_pArrowLabel->show();
        SetTitleStyle(QStringLiteral("#STYLE_TEXTCOLOR-4"));
    }
}

void HDRCollapsible::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    SetIcon();
}

void HDRCollapsible::SetIcon()
{
    if (m_bModified)
        m_ArrowIconName = m_bOpen ? QStringLiteral("CollapsableArrowUp_Changed")
                                  : QStringLiteral("CollapsableArrowDown_Changed");
    else
        m_ArrowIconName = m_bOpen ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    m_pArrowLabel->setPixmap(ArrowPixmap(m_ArrowIconName));
}

void HDRCollapsible::SetHeader(const QString& title)
{
    GUI::SetWrappedText(m_pTitleLabel, title);
}

void HDRCollapsible::TransferTooltipToTitle()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::AddWidget(QWidget* widget, bool toLayout, bool toHideList)
{
    if (!widget)
        return;
    if (toLayout)
        m_pContentLayout->addWidget(widget, 0);
    if (toHideList)
        m_HideList.append(widget);
}

void HDRCollapsible::AddWidgetToHideList(QWidget* widget)
{
    if (widget)
        m_HideList.append(widget);
}

void HDRCollapsible::AddVSpacer(int height, bool toLayout, bool toHideList)
{
    auto* spacer = new QWidget(this);
    AddWidget(spacer, toLayout, toHideList);
    spacer->setFixedHeight(height);
    spacer->setStyleSheet(GUI::ReplaceStyleSheetCodes(QStringLiteral("background: transparent;")));
}

void HDRCollapsible::InsertLayout(QLayout* layout, bool remember)
{
    if (!layout)
        return;
    m_pContentLayout->addLayout(layout, 0);
    if (remember) {
        m_Layouts.append(layout);
        m_Margins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::updateContentsMargins()
{
    m_pContentLayout->setContentsMargins(11, 2, 11, m_bOpen ? 11 : 2);
}
