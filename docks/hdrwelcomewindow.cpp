/*
 * Shows a text page in a browser widget and keeps one check box state in an ini file. The
 * constructor loads the state into the box, each user click writes it back at once, and Reset
 * checks the box and stores that. The settings methods open the file anew on each call, so a
 * folder changed with SetIniPath applies from the next load or save.
 */
#include "hdrwelcomewindow.h"

#include "urlopener.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

namespace {
const QString kFile = QStringLiteral("welcome.ini");
const QString kKey = QStringLiteral("ShowAlways");
} // namespace

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& iniFolder, bool showCheckBox, QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Willkommen"));
    // Must come before ShowAlwaysFromSettings below, which builds the file path from this folder.
    SetIniPath(iniFolder);
    m_bShowCheckBox = showCheckBox;
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);
    m_sText = text;
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setText(text);
    m_pTextBrowser->setFixedSize(640, 670);
    // Links go through the program's one opener, http and https only.
    m_pTextBrowser->setOpenLinks(false);
    connect(m_pTextBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { Platform::OpenWebUrl(url); });
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Checkbox immer anzeigen") +
                                      QStringLiteral("</p></H3><p></p>"));
    // Needs the check box to exist already. Loading does not write back, because setChecked does
    // not emit clicked.
    ShowAlwaysFromSettings();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    // A hidden box still holds the loaded state, so IsShowAlwaysChecked works either way.
    m_pShowAlwaysCheckBox->setVisible(m_bShowCheckBox);
    row->addWidget(m_pShowAlwaysCheckBox);
    row->addStretch(1);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(QStringLiteral("<H3><p>") + tr("Welcome verlassen") + QStringLiteral("</p></H3><p></p>"));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void HDRWelcomeWindow::AppendText(const QString& text)
{
    // The whole text is kept and set again, so markup split over several calls is parsed as one
    // document.
    m_sText += text;
    m_pTextBrowser->setText(m_sText);
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    QSettings settings(m_sIniFolder + kFile, QSettings::IniFormat);
    // Tells a missing key from a stored false: without a file or key the box ends up checked.
    if (settings.contains(kKey)) {
        const bool value = settings.value(kKey).toBool();
        std::cout << "WelcomeShowAlways " << (value ? 1 : 0) << std::endl;
        m_pShowAlwaysCheckBox->setChecked(value);
    } else {
        m_pShowAlwaysCheckBox->setChecked(true);
    }
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    QSettings settings(m_sIniFolder + kFile, QSettings::IniFormat);
    settings.setValue(kKey, m_pShowAlwaysCheckBox->isChecked());
    // Writes the file now instead of leaving it to the destructor or event loop.
    settings.sync();
}

void HDRWelcomeWindow::Reset()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    // Saved explicitly, since setChecked does not trigger showAlwaysClicked.
    ShowAlwaysToSettings();
}

bool HDRWelcomeWindow::IsShowAlwaysChecked() const
{
    return m_pShowAlwaysCheckBox->isChecked();
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    ShowAlwaysToSettings();
}

void HDRWelcomeWindow::confirmClicked()
{
    close();
}

void HDRWelcomeWindow::done(int r)
{
    QDialog::done(r);
}

void HDRWelcomeWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
