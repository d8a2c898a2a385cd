// One small download at start (version file, usage-count text, welcome
// page). The request runs on the thread's event loop; downloaded() is
// emitted once, also when the request failed. Only a reply that ended
// without error, with status 200 and within the size limit counts as
// received (Succeeded()); its bytes are then in downloadedData().
//
// The maker's update server is a setting: "BaseAddress" in
// "updateserver.ini" of the per-user folder, empty by default. Addresses are
// built from it only when it is an https address, or an http address of
// this computer (127.0.0.1, ::1, localhost); otherwise nothing is fetched.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    // Larger replies are cut off and count as failed.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    FileDownloader(const QUrl& url, QObject* parent, qint64 maxBytes = kMaxBytes);

    QByteArray downloadedData() const { return m_DownloadedData; }
    bool Succeeded() const { return m_bSucceeded; }
    bool Finished() const { return m_bFinished; }
    const QUrl& Url() const { return m_Url; }

    // The base address from the per-user setting; empty when none is set.
    static QString ConfiguredBaseAddress();
    // base + path when base is usable (see above), else an empty URL.
    static QUrl ServerUrl(const QString& base, const QString& path);

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    QNetworkAccessManager m_WebCtrl;
    QByteArray m_DownloadedData;
    QUrl m_Url;
    qint64 m_iMaxBytes;
    bool m_bSucceeded = false;
    bool m_bFinished = false;
};
