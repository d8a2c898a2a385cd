// Opening web addresses and documents in the user's desktop programs. The
// program opens every address through one opener: on Linux "xdg-open" from
// its absolute path with the address as its only argument (no shell sees
// it); tests put a recording opener in its place.
#pragma once

#include <QStringList>
#include <QUrl>

namespace Platform {

class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed on.
    virtual bool Open(const QUrl& url) = 0;
};

// xdg-open, looked for in /usr/bin and /bin.
class XdgUrlOpener : public IUrlOpener
{
public:
    bool Open(const QUrl& url) override;
};

// Records the addresses instead of opening them.
class RecordingUrlOpener : public IUrlOpener
{
public:
    bool Open(const QUrl& url) override
    {
        m_Opened.append(url.toString(QUrl::FullyEncoded));
        return true;
    }
    QStringList m_Opened;
};

// The opener in use: the one set last, else a process-wide xdg-open opener.
// Not owned; pass null to return to xdg-open.
void SetUrlOpener(IUrlOpener* opener);
IUrlOpener& UrlOpener();

// Opens a web address that came from a document (help text, metadata): only
// http and https addresses with a host are opened; anything else is refused
// with false.
bool OpenWebUrl(const QUrl& url);

} // namespace Platform
