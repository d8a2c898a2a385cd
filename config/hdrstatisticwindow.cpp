/*
 * Shows the text that HDRStatistic::CreateText builds. The constructor lays out an empty browser
 * of fixed size above an exit button, inside the main layout that the base dialog provides, and
 * showEvent fills it. The counters must therefore be handed over through SetStatistic before the
 * window is shown.
 */
#include "hdrstatisticwindow.h"

#include "hdrstatistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));
    auto* column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setFixedSize(600, 600);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->setOpenExternalLinks(true);
    column->addWidget(m_pBrowser);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip StatistikWindow verlassen") +
                              QStringLiteral("</p></H3><p></p>"));
    buttons->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // Filled before the base handler runs. A pointer handed over while the window is open has no
    // effect until the next show.
    m_pBrowser->setHtml(m_pStatistic ? m_pStatistic->CreateText() : QString());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::done(int r)
{
    QDialog::done(r);
}

void HDRStatisticWindow::exitClicked()
{
    close();
}
