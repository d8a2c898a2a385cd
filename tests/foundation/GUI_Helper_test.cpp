/*
 * Checks small GUI helpers by fixed input and expected result: widget sizes, mouse button roles,
 * shortened texts, part-wise translation and memory size texts. The tests share no state, so their
 * order is free. The table-driven ones stream the input into the assertion, so a failing row names
 * itself.
 */
#include "GUI_Helper.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

TEST(WidgetConventions, SizesGrowByTheStyleFactors)
{
    // Both width results fit a factor of 1.3 plus a constant 6: 100 gives 130 + 6, and 0 gives 6.
    EXPECT_EQ(GUI::AdjustWidth(100), 136);
    EXPECT_EQ(GUI::AdjustHeight(100), 130);
    EXPECT_EQ(GUI::AdjustHeight(15), 20); // 19.5 rounds up
    EXPECT_EQ(GUI::AdjustWidth(0), 6);
    EXPECT_TRUE(GUI::IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsActionButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsContextButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsActionButtonPressed(Qt::RightButton));
    EXPECT_FALSE(GUI::IsPixmapValid(nullptr));
}

TEST(SplitString, KeepsHeadAndTailAroundTheFiller)
{
    const QString text = QStringLiteral("abcdefghij");
    struct Case
    {
        int n;
        const char* expected;
    };
    // n counts the kept characters, not the filler: 5 keeps two at the head and three at the tail,
    // so the result is 8 characters long. 2 is the smallest n that still cuts this text.
    const Case cases[] = {
        {5, "ab...hij"}, {10, "abcdefghij"}, {11, "abcdefghij"}, {2, "a...j"}, {1, ""}, {0, ""}, {-4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GUI::SplitString(text, QStringLiteral("..."), c.n), QString::fromLatin1(c.expected)) << c.n;
    // A text not longer than n comes back even for tiny n.
    EXPECT_EQ(GUI::SplitString(QString(), QStringLiteral("..."), 0), QString());
}

TEST(TranslateString, SplitsKeepsEmptyPartsAndJoins)
{
    // Without a translator every part comes back as it is.
    EXPECT_EQ(GUI::TranslateString("ctx", "a||b", "|", "+"), QStringLiteral("a++b"));
    EXPECT_EQ(GUI::TranslateString("ctx", "a|b", "|", ""), QStringLiteral("ab"));
    EXPECT_EQ(GUI::TranslateString("ctx", "abc", "|", "-"), QStringLiteral("abc"));
    EXPECT_EQ(GUI::TranslateString("", "a|b", "|", "-"), QString());
    EXPECT_EQ(GUI::TranslateString("ctx", "", "|", "-"), QString());
    EXPECT_EQ(GUI::TranslateString("ctx", "a|b", "", "-"), QString());
}

TEST(MemorySizeString, MegabytesBelowAThousandThenGigabytes)
{
    struct Case
    {
        unsigned long bytes;
        const char* expected;
    };
    // The unit changes at 1000 MB, though a GB is 1024 MB: 1048576000 bytes are 0.98 GB, shown
    // rounded as 1 GB.
    const Case cases[] = {
        {1572864UL, "1.5 MB"},       {943718400UL, "900 MB"}, {1048576000UL, "1 GB"},
        {0UL, "0 MB"},               {1048575UL, "1 MB"},     {1047527424UL, "999 MB"},
        {5368709120UL, "5 GB"},      {1610612736UL, "1.5 GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GUI::CreateMemorySizeString(c.bytes), QString::fromLatin1(c.expected)) << c.bytes;
}

} // namespace
