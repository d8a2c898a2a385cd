/*
 * Builds the camera list as HTML, shows it in a text view and saves the same text for the web
 * browser. The constructor first derives the makers from the camera table and then fills the
 * filter box with them. Showing the window or choosing a filter row runs CreateText(), which keeps
 * its result in m_strText and puts it into the view. The export writes m_strText as it stands, so
 * it contains only the chosen maker while a filter is active. The row order of the filter box and
 * the order of m_listProducers belong together, because a row is turned into a maker by its
 * position.
 */
#include "hdrrawformatwindow.h"

#include "GUI_ComboBox.h"
#include "GUI_Helper.h"
#include "urlopener.h"
#include "userfolders.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The tags make Qt treat the tooltip as rich text, which wraps long lines. The text is inserted
// unescaped, so markup in a translation takes effect.
QString Tip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

} // namespace

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));

    // The text view takes 70 % of the screen width and half of that in
    // height; narrower screens in steps of 5 % until the height fits.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 1024 by 768 is assumed.
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    const int screenHeight = screen ? screen->geometry().height() : 768;
    float factor = 0.70f;
    // A screen of 1920 by 1080 fits at once with 1344 by 672. At 3840 by 1080 the heights 1344,
    // 1248 and 1152 are too large, and the fourth try gives about 2112 by 1056. The 13 tries go
    // down to about 10 % of the width; if none fits, the last size stays.
    for (int attempt = 0; attempt < 13; ++attempt) {
        const float width = factor * static_cast<float>(screenWidth);
        m_iBrowserWidth = static_cast<int>(width);
        m_iBrowserHeight = static_cast<int>(width * 0.5f);
        if (m_iBrowserHeight < screenHeight)
            break;
        factor -= 0.05f;
    }

    // Must come before the filter box is filled, which takes its makers from m_listProducers.
    CreateData();

    auto* layout = new QVBoxLayout;
    m_pMainLayout->addLayout(layout);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* filterRow = new QHBoxLayout;
    filterRow->setAlignment(Qt::AlignHCenter);
    layout->addLayout(filterRow);
    m_pProducerLabel = new QLabel(tr("Hersteller:"), this);
    filterRow->addWidget(m_pProducerLabel);
    m_pProducerComboBox = new GUI::CComboBox(nullptr, false);
    m_pProducerComboBox->setFixedWidth(200);
    m_pProducerComboBox->setToolTip(Tip(tr("Tooltip Hersteller wählen")));
    filterRow->addWidget(m_pProducerComboBox);
    // Row 0 means no filter. Adding this first item moves the current index from -1 to 0, which
    // would already call CreateText() while the text view does not exist, if the signal were
    // connected.
    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    m_pProducerComboBox->insertSeparator(1);
    m_pProducerComboBox->addItems(m_listProducers);
    m_pProducerComboBox->setMaxVisibleItems(30);
    // Connected only now, so filling the filter builds no text.
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    // The scroll bars bring a context menu of their own, so it is turned off on each of them too.
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_pTextBrowser);

    auto* buttonRow = new QHBoxLayout;
    layout->addLayout(buttonRow);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    GUI::SizeButton(m_pBrowserButton, 156, 34);
    m_pBrowserButton->setToolTip(Tip(tr("Tooltip Rawformat im Browser öffnen")));
    buttonRow->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    GUI::SizeButton(m_pCloseButton, 156, 34);
    m_pCloseButton->setToolTip(Tip(tr("Rawformat Window verlassen")));
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::CreateData()
{
    for (std::string_view entry : RawCameraTable::kEntries)
        m_listCameras.append(QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size())));
    m_listProducers.clear();
    for (const QString& entry : std::as_const(m_listCameras)) {
        // The maker is the text before the first blank: "Maker Model 5" gives "Maker". An entry
        // without a blank is a maker as a whole.
        const qsizetype blank = entry.indexOf(QLatin1Char(' '));
        const QString maker = blank < 0 ? entry : entry.left(blank);
        // Makers keep the order in which they first appear, and the first spelling found is the
        // one shown.
        if (!m_listProducers.contains(maker, Qt::CaseInsensitive))
            m_listProducers.append(maker);
    }
}

void HDRRawformatWindow::CreateText()
{
    const int row = m_pProducerComboBox->currentIndex();
    // The title counts the whole list, also while a filter is active.
    QString text = QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title")
                 + QStringLiteral(" (%1)</b></font></p></center>").arg(m_listCameras.size());
    // Row 1 is the separator, which cannot be chosen; makers start at row 2.
    const int chosen = row >= 2 ? row - 2 : -1;
    // Row 0 gives -1 and therefore no filter line; row 3 gives 1, the second maker.
    if (chosen >= 0 && chosen < m_listProducers.size())
        text += QStringLiteral("<br><center><p><font size=6><i>")
              + tr("%1: %2").arg(tr("Suchfilter"), m_listProducers[chosen].toHtmlEscaped())
              + QStringLiteral("</i></font></p></center>");
    for (int i = 0; i < m_listProducers.size(); ++i) {
        if (chosen >= 0 && i != chosen)
            continue;
        const QString& maker = m_listProducers[i];
        // Makers from CreateData() contain no blank, so match is the maker itself.
        const qsizetype blank = maker.indexOf(QLatin1Char(' '));
        const QString match = blank < 0 ? maker : maker.left(blank);
        QString models;
        int count = 0;
        for (const QString& entry : std::as_const(m_listCameras)) {
            if (!entry.startsWith(match, Qt::CaseSensitive))
                continue;
            // The entry without its maker word and the blank after it.
            QString shown = entry;
            const qsizetype first = entry.indexOf(QLatin1Char(' '));
            if (first >= 0)
                shown.remove(entry.left(first + 1), Qt::CaseInsensitive);
            // Escaped so that characters such as & or < in a name appear as text and do not act as
            // markup.
            models += QStringLiteral("<p>") + shown.toHtmlEscaped() + QStringLiteral("</p>");
            ++count;
        }
        // Added after the inner loop because the heading shows the number of models found there.
        text += QStringLiteral("<br><center><p><font size=6><u>") + maker.toHtmlEscaped()
              + QStringLiteral(" (%1)</u></font></p></center>").arg(count) + QStringLiteral("<center><font size=5>")
              + models + QStringLiteral("</font></center>");
    }
    m_strText = text;
    m_pTextBrowser->setHtml(m_strText);
}

// The name is fixed, so each export replaces the one before.
QString HDRRawformatWindow::ExportPath()
{
    return Platform::userDataFolder() + QStringLiteral("rawformat.html");
}

void HDRRawformatWindow::browserClicked()
{
    // Written beside the target and renamed over it only when complete, so
    // the browser never opens a cut-off page.
    const QString path = ExportPath();
    QDir().mkpath(Platform::userDataFolder());
    QSaveFile file(path);
    const QByteArray page = (QStringLiteral("<font face=Arial,Verdana>") + m_strText + QLatin1Char('\n')).toUtf8();
    // The conditions run in this order and stop at the first failure. Only commit() replaces the
    // target; if it is not reached, QSaveFile discards its temporary file and an earlier export
    // stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit()) {
        ReportExportFailure(tr("Die Kameraliste konnte nicht gespeichert werden: %1").arg(path));
        return;
    }
    if (!Platform::UrlOpener().Open(QUrl::fromLocalFile(path)))
        ReportExportFailure(tr("Die Kameraliste konnte nicht im Browser geöffnet werden: %1").arg(path));
}

// open() returns at once, so the box must outlive this method: it is created on the heap and
// deletes itself when closed.
void HDRRawformatWindow::ReportExportFailure(const QString& text)
{
    auto* box = new HDRMessageBox(this, QMessageBox::Warning, tr("Rawformat Window Title"), text, QString(), tr("Ok"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("rawformat_export_error"));
    box->open();
}

void HDRRawformatWindow::confirmClicked()
{
    close();
}

// The index is not needed, as CreateText() reads the row from the box.
void HDRRawformatWindow::producerSelected(int)
{
    CreateText();
}

// QDialog::reject() ends in the virtual done(), so the override below still runs.
void HDRRawformatWindow::CloseControlled()
{
    QDialog::reject();
}

void HDRRawformatWindow::done(int r)
{
    // No info area: nothing to hand back to the main window.
    QDialog::done(r);
}

// The text is built before the window appears, and again on each later show event, with the filter
// row then chosen.
void HDRRawformatWindow::showEvent(QShowEvent* e)
{
    CreateText();
    QDialog::showEvent(e);
}
