/*
 * Lays out the preset buttons in rows of eight and turns a click into an index. Each showing
 * resets the choice, a preset click stores its index and closes, and the close button closes
 * without storing one. The caller therefore reads the result after the window has closed and
 * before it is shown again.
 */
#include "hdrgradientwindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}
} // namespace

HDRGradientWindow::HDRGradientWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kGradientCount; ++i) {
        // Starts a row at 0, 8, 16 and so on, seven in all; the pass for 0 also gives row its
        // first value.
        if (i % 8 == 0) {
            row = new QHBoxLayout;
            layout->addLayout(row);
        }
        auto* button = new QPushButton(this);
        button->setFixedSize(72, 72);
        button->setToolTip(Tooltip(tr("Tooltip GradientButtonPreset auswählen")));
        // Icon names count from one with two digits: index 0 loads Gradient01, index 55
        // Gradient56.
        button->setIcon(QIcon::fromTheme(QStringLiteral("Gradient%1").arg(i + 1, 2, 10, QLatin1Char('0')), QIcon()));
        button->setIconSize(QSize(64, 64));
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        row->addWidget(button);
        m_apGradientButtons[i] = button;
    }
    auto* last = new QHBoxLayout;
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
    last->addWidget(m_pCloseButton);
    layout->addLayout(last);
}

void HDRGradientWindow::showEvent(QShowEvent* event)
{
    m_iSelectedGradient = -1;
    QDialog::showEvent(event);
}

void HDRGradientWindow::gradientButtonClicked()
{
    // The buttons share this slot, so sender() tells them apart; a direct call matches no button
    // and only closes.
    for (int i = 0; i < kGradientCount; ++i)
        if (sender() == m_apGradientButtons[i]) {
            m_iSelectedGradient = i;
            break;
        }
    close();
}

void HDRGradientWindow::confirmClicked()
{
    close();
}

void HDRGradientWindow::CloseControlled()
{
    reject();
}

void HDRGradientWindow::done(int r)
{
    QDialog::done(r);
}
