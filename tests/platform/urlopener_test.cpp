#include "urlopener.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlOpener, WebAddressesOnlyReachTheOpener)
{
    Platform::RecordingUrlOpener recorder;
    Platform::SetUrlOpener(&recorder);
    struct Case
    {
        const char* url;
        bool opened;
    };
    const Case cases[] = {{"https://example.org/page#map=17/1.5/-2.5", true},
                          {"http://example.org/", true},
                          {"HTTPS://example.org/x", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"ftp://example.org/", false},
                          {"mailto:a@example.org", false},
                          {"https://", false},
                          {"relative/page.html", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Platform::OpenWebUrl(QUrl(QString::fromLatin1(c.url))), c.opened) << c.url;
    EXPECT_EQ(recorder.m_Opened.size(), 3);
    Platform::SetUrlOpener(nullptr);
    EXPECT_NE(&Platform::UrlOpener(), &recorder);
}

} // namespace
