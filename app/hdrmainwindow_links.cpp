// The main window's small outward links: the three downloads of the start
// (version file, usage-count text, welcome page) with the update notice and
// the news, the link settings, the start page, the logo button, the home
// page, the help manual and the about and welcome windows.
#include "hdrmainwindow.h"

#include "filedownloader.h"
#include "hdraboutwindow.h"
#include "hdrinfodockwidget.h"
#include "hdrwelcomewindow.h"
#include "inifile.h"
#include "options.h"
#include "resourcefolders.h"
#include "urlopener.h"
#include "version.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStyle>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>
#include <iostream>

std::function<double()> HDRMainWindow::s_Clock;
std::function<void(const QString& title, const QString& text)> HDRMainWindow::s_InformationBox;

namespace {

using Helper::kVersionBuild;
using Helper::kVersionMajor;
using Helper::kVersionMinor;
constexpr double kDownloadWindowMs = 2000.0;
// The news box's text area: as wide as a notice reads well; a longer news
// scrolls.
constexpr int kNewsWidth = 460;
constexpr int kNewsMaxHeight = 420;

const char* const kNoticeStyle =
    "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}";

// Received bytes as text: UTF-8 up to the first zero byte.
QString receivedText(const QByteArray& data)
{
    const int zero = data.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? data : data.left(zero));
}

QString productKey()
{
    return QCoreApplication::translate("Program", "VERSION_NAME ZAROD") + QStringLiteral(" ") +
           QCoreApplication::translate("Program", "ZAROD VERSION_PRO");
}

// The version as the one number the start-up log shows: build + minor x
// 100,000 + major x 100,000,000 in 32 bits, which wraps from major 22 on
// (the check itself compares part by part).
int versionNumber(int major, int minor, int build)
{
    const qint64 v = qint64(build) + qint64(minor) * 100000 + qint64(major) * 100000000;
    return static_cast<int>(static_cast<quint32>(v));
}

// The news comes from the update server and is shown as the HTML it is, but
// nothing it names is fetched or read: no picture, style sheet or file loads
// (an empty answer, not a null one, or the document would read local files
// itself), and a link opens only when it is clicked, through the program's
// opener, which takes web addresses only.
class NewsView : public QTextBrowser
{
public:
    explicit NewsView(QWidget* parent) : QTextBrowser(parent)
    {
        setReadOnly(true);
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        setFrameShape(QFrame::NoFrame);
        connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { Platform::OpenWebUrl(url); });
    }
    QVariant loadResource(int type, const QUrl& name) override
    {
        Q_UNUSED(type);
        Q_UNUSED(name);
        return QByteArray();
    }
};

} // namespace

bool HDRMainWindow::IsNewerVersion(int major, int minor, int build)
{
    // Part by part: a sum of the three overflows from major 22 on.
    if (major != kVersionMajor)
        return major > kVersionMajor;
    if (minor != kVersionMinor)
        return minor > kVersionMinor;
    return build > kVersionBuild;
}

double HDRMainWindow::MillisecondsSinceInit() const
{
    const double now = s_Clock ? s_Clock() : MP_UI_GetActualTime();
    return now - m_dInitFinishedTime;
}

void HDRMainWindow::informationBox(const QString& title, const QString& text)
{
    if (s_InformationBox) {
        s_InformationBox(title, text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, title, text, QString(), tr("Ok"));
    box.setStyleSheet(QString::fromLatin1(kNoticeStyle));
    box.exec();
}

// --- Downloads ------------------------------------------------------------------

void HDRMainWindow::startWelcomeDownload()
{
    const QString base = FileDownloader::ConfiguredBaseAddress();
    const QString locale = COptions::getInstancePtr() ? COptions::getInstancePtr()->locale() : QStringLiteral("en_GB");
    const QUrl url = FileDownloader::ServerUrl(
        base, QStringLiteral("/lumetra/int/welcome_color_") + locale + QStringLiteral(".html"));
    if (url.isEmpty())
        return;
    m_pWelcomeDownloader = new FileDownloader(url, this);
    connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedWelcomeText);
}

void HDRMainWindow::startVersionDownloads()
{
    const QString base = FileDownloader::ConfiguredBaseAddress();
    if (base.isEmpty())
        return;
    const QUrl version = FileDownloader::ServerUrl(base, QStringLiteral("/lumetra/int/versions.ini"));
    if (version.isEmpty()) {
        std::cout << "Update server refused (https, or http on this computer only): " << base.toStdString()
                  << std::endl;
        return;
    }
    m_pVersionDownloader = new FileDownloader(version, this);
    std::cout << "Starting Download: " << version.toString().toLatin1().constData() << std::endl;
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);
    const QUrl stat = FileDownloader::ServerUrl(
        base, QStringLiteral("/lumetra/int/stat/") + productKey() + QStringLiteral("_Linux 64-Bit.txt"));
    m_pStatDownloader = new FileDownloader(stat, this);
    std::cout << "Starting Download: " << stat.toString().toLatin1().constData() << std::endl;
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

void HDRMainWindow::getDownloadedVersionText()
{
    const QString key = productKey();
    const QString cache = m_sUserFolder + QStringLiteral("versiondownload.ini");
    if (MillisecondsSinceInit() > kDownloadWindowMs) {
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    } else if (!m_pVersionDownloader || !m_pVersionDownloader->Succeeded()
               || m_pVersionDownloader->downloadedData().trimmed().isEmpty()) {
        // A failed or refused request, an error status, an oversized or an
        // empty reply keeps what an earlier run received.
        std::cout << "VersionText not received" << std::endl;
    } else {
        QSaveFile file(cache);
        if (file.open(QIODevice::WriteOnly)) {
            if (MP_UI_GetShowExecuteKernelOutput())
                std::cout << "Writing File: " << cache.toStdString() << std::endl;
            file.write(receivedText(m_pVersionDownloader->downloadedData()).toUtf8() + "\n");
            file.commit();
        }
    }

    m_sUpdateText.clear();
    m_sNewsText.clear();
    int major = 0, minor = 0, build = 0;
    QString url;
    if (QFile::exists(cache) && Config::CheckIniFile(cache)) {
        QSettings settings(cache, QSettings::IniFormat);
        major = settings.value(key + QStringLiteral("_major"), 0).toInt();
        minor = settings.value(key + QStringLiteral("_minor"), 0).toInt();
        build = settings.value(key + QStringLiteral("_build"), 0).toInt();
        url = settings.value(key + QStringLiteral("_linux_url")).toString();
        const QString locale = COptions::getInstancePtr() ? COptions::getInstancePtr()->locale() : QString();
        const QString newsKey = key + (locale == QLatin1String("de_DE")   ? QStringLiteral("_de_DE")
                                       : locale == QLatin1String("fr_FR") ? QStringLiteral("_fr_FR")
                                                                          : QStringLiteral("_en_GB"));
        // The settings object splits a text at its commas unless the file
        // quotes it; the news is one text all the same.
        const QVariant news = settings.value(newsKey);
        const QString html = news.typeId() == QMetaType::QStringList ? news.toStringList().join(QStringLiteral(", "))
                                                                     : news.toString();
        if (!html.trimmed().isEmpty())
            m_sNewsText = html;
    }
    std::cout << "|" << key.toStdString() << "| act: " << versionNumber(kVersionMajor, kVersionMinor, kVersionBuild)
              << " - dwn: " << versionNumber(major, minor, build) << std::endl;

    if (IsNewerVersion(major, minor, build)) {
        // The link only to an https page, and only as text the page cannot
        // break out of.
        const QUrl page(url, QUrl::StrictMode);
        QString link;
        if (page.isValid() && page.scheme() == QLatin1String("https") && !page.host().isEmpty()) {
            const QString escaped = page.toString(QUrl::FullyEncoded).toHtmlEscaped();
            link = QStringLiteral("<font size=\"4\" color=\"#1f0000\"><a href=\"") + escaped + QStringLiteral("\">") +
                   escaped + QStringLiteral("</a></font><br/>");
        }
        m_sUpdateText = QStringLiteral("<center><p><font size=\"4\" color=\"#001f00\"><b>") +
                        tr("Eine neue Version ist verfügbar") + QStringLiteral("</b><br/>") + key.toHtmlEscaped() +
                        QString::asprintf(" V%d.%02d.%05d", major, minor, build) + QStringLiteral("<br/><br/>") +
                        (link.isEmpty() ? QString() : tr("Zum Download bitte den Link anklicken")) +
                        QStringLiteral("</font><br/>") + link + QStringLiteral("</p></center>");
    }
    ShowUpdateDialog(false);
    if (kestrowLogoButton)
        kestrowLogoButton->setIcon(
            QIcon::fromTheme(m_sNewsText.isEmpty() ? QStringLiteral("Kestrow") : QStringLiteral("KestrowNews")));
}

void HDRMainWindow::ShowUpdateDialog(bool fromMenu)
{
    QString text = m_sUpdateText;
    if (text.isEmpty()) {
        if (!fromMenu)
            return;
        text = QStringLiteral("<center><p><font size=\"4\" color=\"#001f00\">") +
               tr("Sie benutze die aktuelle Version") + QStringLiteral("</font></center>");
    }
    informationBox(tr("Update-Information"), text);
}

void HDRMainWindow::updateCheckOnMenu()
{
    OnlineStatisticCallCounter(QStringLiteral("0502_UpdateCheck"));
    ShowUpdateDialog(true);
}

void HDRMainWindow::getDownloadedStatText()
{
    if (MillisecondsSinceInit() > kDownloadWindowMs) {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    std::cout << "---------- downloaded stat/*.txt ------------\n"
              << (m_pStatDownloader ? receivedText(m_pStatDownloader->downloadedData()).toLatin1().constData() : "")
              << "\n------ end downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::getDownloadedText()
{
    if (MillisecondsSinceInit() > kDownloadWindowMs)
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
    else
        std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    const bool always = m_pWelcomeWindow && m_pWelcomeWindow->IsShowAlwaysChecked();
    if (!always && MillisecondsSinceInit() > kDownloadWindowMs) {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    // A page that did not arrive has no bytes: it is recorded as the empty
    // text.
    const QString page = m_pWelcomeDownloader && m_pWelcomeDownloader->Succeeded()
                             ? receivedText(m_pWelcomeDownloader->downloadedData())
                             : QString();
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(page.toUtf8(), QCryptographicHash::Md5).toHex());
    QSettings settings(m_sUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    if (!always && settings.value(QStringLiteral("Hash")).toString() == digest) {
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
        return;
    }
    settings.setValue(QStringLiteral("Hash"), digest);
    settings.sync();
}

// --- Links, start page, help ---------------------------------------------------------

void HDRMainWindow::LoadAllLinkIniInformation()
{
    m_sCaptionText.clear();
    m_sOpenBrowserPage.clear();
    const QString path = Platform::resourceFolder(QStringLiteral("settings")) + QStringLiteral("link_color.ini");
    if (QFile::exists(path) && Config::CheckIniFile(path)) {
        QSettings settings(path, QSettings::IniFormat);
        const QString caption = settings.value(QStringLiteral("captiontext")).toString();
        if (!caption.isEmpty())
            m_sCaptionText = QStringLiteral(" - ") + caption;
        m_sOpenBrowserPage = settings.value(QStringLiteral("openbrowserpage")).toString();
    }
    m_sHomepageURL = tr("HomepageURL ZAROD PRO");
}

QString HDRMainWindow::WelcomeTextWithBackground(int background)
{
    QString text = QStringLiteral("<html><body bgcolor=\"#") +
                   QStringLiteral("%1").arg(background & 0xFFFFFF, 6, 16, QLatin1Char('0')) +
                   QStringLiteral("\"><center> <p><img src=\"images\\colorbackpro.png\" ></p></center>");
    // Linux paths, like the macOS build's.
    text.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"), Qt::CaseInsensitive);
    return text;
}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    // A program folder that lost the picture keeps the start text in the
    // docks, which at least tells the user how to begin.
    if (QFile::exists(Platform::resourceFolder(QStringLiteral("images")) + QStringLiteral("colorbackpro.png")))
        m_sWelcomeText = WelcomeTextWithBackground(MP_UI_GetBackgroundColor());
}

void HDRMainWindow::kestrowLogo()
{
    if (m_sNewsText.isEmpty()) {
        OnlineStatisticCallCounter(QStringLiteral("0510_KestrowLogoButton"));
        Platform::OpenWebUrl(QUrl(m_sHomepageURL));
        return;
    }
    OnlineStatisticCallCounter(QStringLiteral("0509_NewsButton"));
    newsBox();
}

void HDRMainWindow::newsBox()
{
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), QString(), QString(), tr("Ok"));
    box.setStyleSheet(QString::fromLatin1(kNoticeStyle));
    auto* view = new NewsView(&box);
    view->setObjectName(QStringLiteral("news_view"));
    // A fixed line width, so the text is laid out, and measured, before
    // the box shows; in the font the style gives the view.
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view->setLineWrapColumnOrWidth(kNewsWidth);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->ensurePolished();
    view->document()->setDefaultFont(view->font());
    view->setHtml(m_sNewsText);
    const int height = int(std::ceil(view->document()->size().height())) + 2 * view->frameWidth();
    const int bar = height > kNewsMaxHeight ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) : 0;
    view->setFixedSize(kNewsWidth + bar + 2 * view->frameWidth(), std::min(height, kNewsMaxHeight));
    // The view takes the place of the box's text label.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        if (QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->hide();
            const int index = grid->indexOf(label);
            int row = 0, column = 0, rows = 1, columns = 1;
            if (index >= 0)
                grid->getItemPosition(index, &row, &column, &rows, &columns);
            grid->addWidget(view, row, column, rows, columns);
        } else {
            grid->addWidget(view, 0, grid->columnCount() - 1);
        }
    }
    box.exec();
}

void HDRMainWindow::homepage()
{
    HandleValue(QStringLiteral("m_iHomepageOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0508_Homepage"));
    QString address = tr("Homepage URL");
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageURL, Qt::CaseInsensitive);
    Platform::OpenWebUrl(QUrl(address));
}

QString HDRMainWindow::HelpFilePath() const
{
    const QString locale = COptions::getInstancePtr() ? COptions::getInstancePtr()->locale() : QStringLiteral("en_GB");
    return (Platform::resourceFolder(QStringLiteral("help")) + QStringLiteral("color") + QStringLiteral("help%1_") +
            locale + QStringLiteral(".pdf"))
        .arg(3);
}

void HDRMainWindow::help()
{
    HandleValue(QStringLiteral("m_iHelpOpened"), 1);
    const QString path = HelpFilePath();
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "Öffne: " << path.toLatin1().constData() << std::endl;
    Platform::UrlOpener().Open(QUrl::fromLocalFile(path));
}

void HDRMainWindow::about()
{
    HandleValue(QStringLiteral("m_iAboutOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0505_AboutWindow"));
    if (m_pAboutWindow)
        m_pAboutWindow->exec();
}
