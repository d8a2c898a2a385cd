#include "hdrinfodockwidget.h"

#include <QTextBrowser>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {
// The docks' common width; the start page may grow beyond it.
constexpr int kDockWidth = 312;
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    m_pTextEdit = new QTextBrowser(this);
    m_pTextEdit->setReadOnly(true);
    m_pTextEdit->setOpenExternalLinks(false);
    setWidget(m_pTextEdit);
    EnableFixedSize(true);
}

void HDRInfoDockWidget::UpdateText(const QString& html)
{
    m_sCurrentText = html;
    m_pTextEdit->setHtml(html);
}

void HDRInfoDockWidget::SetIsTitleScreen(bool titleScreen)
{
    m_bIsTitleScreen = titleScreen;
    const Qt::ScrollBarPolicy policy = titleScreen ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_pTextEdit->setVerticalScrollBarPolicy(policy);
    m_pTextEdit->setHorizontalScrollBarPolicy(policy);
}

void HDRInfoDockWidget::EnableFixedSize(bool fixed)
{
    if (fixed) {
        setMinimumWidth(kDockWidth);
        setMaximumWidth(kDockWidth);
    } else {
        setMinimumSize(1, 1);
        setMaximumSize(16777215, 16777215);
    }
}
