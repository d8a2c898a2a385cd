/*
 * Passes addresses to the opener currently in use. OpenWebUrl filters by scheme and host before it
 * asks UrlOpener for the target, whereas a direct call of an opener bypasses that filter.
 */
#include "urlopener.h"

#include "programstart.h"

#include <QFileInfo>

namespace Platform {

namespace {
// Null selects the built-in opener. A set opener must outlive its use here.
IUrlOpener* s_pOpener = nullptr;
} // namespace

bool XdgUrlOpener::Open(const QUrl& url)
{
    if (!url.isValid())
        return false;
    // The first executable candidate decides; if its start fails, the other is not tried.
    for (const char* path : {"/usr/bin/xdg-open", "/bin/xdg-open"}) {
        const QString program = QString::fromLatin1(path);
        if (QFileInfo(program).isExecutable())
            return StartProgramDetached(program, {url.toString(QUrl::FullyEncoded)}) == EProgramStart::Started;
    }
    return false;
}

void SetUrlOpener(IUrlOpener* opener)
{
    s_pOpener = opener;
}

IUrlOpener& UrlOpener()
{
    // Built on the first call and kept until the process ends.
    static XdgUrlOpener xdg;
    return s_pOpener ? *s_pOpener : xdg;
}

bool OpenWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    return UrlOpener().Open(url);
}

} // namespace Platform
