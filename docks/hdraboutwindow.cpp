/*
 * Builds an information dialog of three stacked text boxes, for version, credits and licence,
 * above an OK button. The texts come from the translations; the version text is assembled in the
 * constructor, where the homepage address is put in. Clicked links leave through a single handler
 * set up in addGroup, and the overrides at the end pass straight to QDialog.
 */
#include "hdraboutwindow.h"

#include "urlopener.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Builds one titled box with a scrollable text of fixed height and adds it to the column. The
// group is parented to the window and the browser to the group, so Qt deletes them with the
// window. The returned browser may be ignored, as is done for the credits.
QTextBrowser* addGroup(QVBoxLayout* column, QWidget* parent, const QString& title, const QString& text, int height)
{
    auto* group = new QGroupBox(title, parent);
    group->setFixedWidth(700);
    auto* layout = new QVBoxLayout(group);
    auto* browser = new QTextBrowser(group);
    browser->setReadOnly(true);
    browser->setFixedHeight(height);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links go through the program's one opener, http and https only.
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, [](const QUrl& url) { Platform::OpenWebUrl(url); });
    // setText guesses between plain and rich text from the content; the version text opens with a
    // heading tag and is therefore read as HTML.
    browser->setText(text);
    layout->addWidget(browser);
    column->addWidget(group);
    return browser;
}

} // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepage)
    : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
    setWindowTitle(tr("Über Zarod Lumetra"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    QString version = QStringLiteral("<H4>") + QCoreApplication::translate("Program", "VERSION_NAME ZAROD") +
                      QStringLiteral(" ") + QCoreApplication::translate("Program", "ZAROD VERSION_PRO") +
                      QStringLiteral(" - V6.63.03376 - ") + tr("About Copyright Text");
    // Runs on the assembled text, so the placeholder is found wherever a translation puts it and
    // in whatever letter case. The address is escaped because it lands inside HTML, where an
    // ampersand or quote would otherwise be read as markup.
    version.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepage.toHtmlEscaped(), Qt::CaseInsensitive);
    m_pVersionBrowser = addGroup(column, this, tr("About Groupbox Version"), version, 110);
    addGroup(column, this, tr("About Groupbox Credits"), tr("About credits Liste"), 150);
    m_pLicenseBrowser = addGroup(column, this, tr("About Groupbox License"), tr("About License Liste"), 110);

    auto* row = new QHBoxLayout;
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(106, 34);
    m_pOkButton->setToolTip(QStringLiteral("<H3><p>") + tr("About verlassen") + QStringLiteral("</p></H3><p></p>"));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
    row->addStretch(1);
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(row);
}

// Closes the window instead of accepting it, so the button itself sets no accepted result.
void HDRAboutWindow::confirmClicked()
{
    close();
}

// Calls QDialog directly, so any done() that HDRInfoDialog has of its own is skipped for this
// window.
void HDRAboutWindow::done(int result)
{
    QDialog::done(result);
}

// Skips the direct base class in the same way when the window is shown.
void HDRAboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
