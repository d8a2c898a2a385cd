#include "filedownloader.h"

#include "inifile.h"
#include "userfolders.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

FileDownloader::FileDownloader(const QUrl& url, QObject* parent, qint64 maxBytes)
    : QObject(parent)
    , m_Url(url)
    , m_iMaxBytes(maxBytes)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    if (!url.isValid() || url.isEmpty()) {
        // Nothing to fetch: report at once, from the event loop like a reply.
        QMetaObject::invokeMethod(this, [this] { fileDownloaded(nullptr); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    // A server that never answers must not keep a connection open for the
    // program's lifetime; the window does not wait for it anyway.
    request.setTransferTimeout(10000);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_WebCtrl.get(request);
    // Stop reading as soon as the reply grows beyond the limit.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (received > m_iMaxBytes || total > m_iMaxBytes)
            reply->abort();
    });
}

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    if (reply) {
        const QByteArray data = reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_bSucceeded = reply->error() == QNetworkReply::NoError && status == 200 && data.size() <= m_iMaxBytes;
        if (m_bSucceeded)
            m_DownloadedData = data;
        reply->deleteLater();
    }
    emit downloaded();
}

QString FileDownloader::ConfiguredBaseAddress()
{
    const QString path = Platform::userDataFolder() + QStringLiteral("updateserver.ini");
    if (!QFile::exists(path) || !Config::CheckIniFile(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("BaseAddress")).toString().trimmed();
}

QUrl FileDownloader::ServerUrl(const QString& base, const QString& path)
{
    if (base.isEmpty())
        return QUrl();
    const QUrl server(base, QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty() || !server.userInfo().isEmpty())
        return QUrl();
    const QString scheme = server.scheme().toLower();
    bool usable = scheme == QLatin1String("https");
    if (scheme == QLatin1String("http")) {
        // Plain http only where no one else can read or change the reply.
        const QString host = server.host();
        const QHostAddress address(host);
        usable = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                 || (!address.isNull() && address.isLoopback());
    }
    if (!usable)
        return QUrl();
    QString joined = server.toString(QUrl::FullyEncoded);
    while (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    return QUrl(joined + path);
}
