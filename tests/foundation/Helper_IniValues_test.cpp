#include "Helper_IniValues.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLine>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <random>

namespace {

// A count of 0x0B0B0B0B entries (185 million) in 84 bytes, as a text of
// lines ("\x0b" is the count's byte): the settings library reserves room for
// every entry before it reads one.
QByteArray ListClaiming(const QByteArray& type)
{
    return "\\0\\0\\0" + type + QByteArray(84, '\x0b') + "\\x7f\\0\\0\\0\\x18QList)";
}

class IniValuesTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    int m_iFiles = 0;

    // A new name each time: the settings library keeps files it has read
    // and may take a rewritten one of equal size and time for the same.
    QString Write(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_iFiles));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
};

// The check must see each value exactly as the settings library does, or a
// value that looks harmless here could still reach its decoder. Random texts
// of the characters that matter to lines, quotes, lists and escapes are read
// both ways.
TEST_F(IniValuesTest, ReadsEveryValueAsTheSettingsLibraryDoes)
{
    static const QByteArray alphabet[] = {"a",  "x",  "0",  "7",  "4",  "F",    "f",    ",",    "\"",   ";",
                                          "=",  "\\", "\n", "\r", " ",  "\t",   "\xc3", "\xa9", "\x80", "\\x",
                                          "\\", "\\\n", "\"", ",",  "\\0", "\\n", "\\\"", "\xe2\x82", "\xac"};
    std::mt19937 random(20240611);
    const QRegularExpression plainKey(QStringLiteral("^k[0-9]+$"));
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        if (round % 7 == 0)
            text += "\xef\xbb\xbf";
        const int lines = 1 + int(random() % 6);
        for (int l = 0; l < lines; ++l) {
            if (random() % 5 == 0)
                text += "; a comment = \"\n";
            text += (random() % 3 == 0 ? "  k" : "k") + QByteArray::number(l) + (random() % 2 ? " = " : "=");
            const int length = int(random() % 40);
            for (int c = 0; c < length; ++c)
                text += alphabet[random() % std::size(alphabet)];
            text += random() % 4 == 0 ? "\r\n" : "\n";
        }
        SCOPED_TRACE(text.toStdString());
        const QSettings settings(Write(text), QSettings::IniFormat);
        QList<Helper::SIniValue> values = Helper::ReadIniValues(text);
        // The library drops a byte order mark from the first key as it
        // decodes it.
        for (Helper::SIniValue& v : values)
            if (v.rawKey.startsWith("\xef\xbb\xbf"))
                v.rawKey.remove(0, 3);
        const auto mine = [&](const QString& key) -> const Helper::SIniValue* {
            const Helper::SIniValue* last = nullptr;
            for (const Helper::SIniValue& v : values)
                if (v.rawKey == key.toLatin1())
                    last = &v;
            return last;
        };
        for (const QString& key : settings.allKeys()) {
            if (!plainKey.match(key).hasMatch())
                continue;
            SCOPED_TRACE(key.toStdString());
            const Helper::SIniValue* value = mine(key);
            ASSERT_NE(value, nullptr);
            const QVariant theirs = settings.value(key);
            // Texts that begin with '@' ("\x40" spells one) are the
            // library's typed forms, which it converts further.
            const QStringList strings = value->isList ? value->items : QStringList{value->text};
            if (std::any_of(strings.begin(), strings.end(), [](const QString& t) { return t.startsWith('@'); })) {
                EXPECT_EQ(value->isList, theirs.typeId() == QMetaType::QVariantList
                                             || theirs.typeId() == QMetaType::QStringList);
            } else if (theirs.typeId() == QMetaType::QStringList) {
                EXPECT_TRUE(value->isList);
                EXPECT_EQ(value->items, theirs.toStringList());
            } else {
                EXPECT_FALSE(value->isList);
                EXPECT_EQ(value->text, theirs.toString());
            }
        }
        for (const Helper::SIniValue& v : values)
            if (plainKey.match(QString::fromLatin1(v.rawKey)).hasMatch())
                EXPECT_TRUE(settings.contains(QString::fromLatin1(v.rawKey))) << v.rawKey.toStdString();
    }
}

// Each way the library lets a text reach its decoder: escapes that spell the
// prefix, quotes, list items, continued lines, any group, both forms, counts
// inside containers, and types no file of the program holds.
TEST_F(IniValuesTest, RefusesValuesThatWouldAskForMoreThanTheirBytes)
{
    const QByteArray strings = ListClaiming("\\x0b"); // the count follows the type (11: text list)
    const QByteArray found = "locale=@Variant(" + ListClaiming("") + "\n";
    const struct
    {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"as the fuzzer found it", found},
        {"in a group", "[Menu]\na=1\nlocale=@Variant(" + strings + "\n"},
        {"after a BOM and comments", "\xef\xbb\xbf; note\n\n  ;x\nv = @Variant(" + strings + "  \n"},
        {"prefix from hex escapes", "v=\\x40Variant\\x28" + strings + "\n"},
        {"prefix from octal escapes", "v=\\100Variant(" + strings + "\n"},
        {"quoted", "v=\"@Variant(" + strings + "\"\n"},
        {"a list's second item", "v=1, @Variant(" + strings + "\n"},
        {"continued over a line end", "v=@Vari\\\nant(" + strings + "\n"},
        {"with CR line ends", "a=1\r\nv=@Variant(" + strings + "\r\nb=2\r\n"},
        {"a list of values", "v=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff\\0\\0\\0\\x2)\n"},
        {"a map", "v=@Variant(\\0\\0\\0\\b\\x7f\\xff\\xff\\xff)\n"},
        {"a text list in a list", "v=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\v\\x10\\0\\0\\0)\n"},
        {"a text list in a map", "v=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\0\\0\\0\\0\\v\\x10\\0\\0\\0)\n"},
        {"a count one above its entries", "v=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x2\\0\\0\\0\\0)\n"},
        {"a text longer than its bytes", "v=@Variant(\\0\\0\\0\\n\\0\\x10\\0\\0)\n"},
        {"an image", "v=@Variant(\\0\\0\\0\\x46\\0\\0\\0\\0)\n"},
        {"a type by name", "v=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QList\\0\\0\\0\\0)\n"},
        {"a date and time in a named zone", "v=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\x3)\n"},
        {"another type in the date form", "v=@DateTime(\\0\\0\\0\\v\\0" + QByteArray(84, '\x0b') + ")\n"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Helper::IniValuesAreBounded(c.text)) << c.what;

    // Lists inside lists, deeper than any file of the program nests them.
    QByteArray deep = "v=@Variant(";
    for (int level = 0; level < 40; ++level)
        deep += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    deep += "\\0\\0\\0\\x2\\0\\0\\0\\0)\n";
    EXPECT_FALSE(Helper::IniValuesAreBounded(deep));

    EXPECT_FALSE(Helper::IniFileValuesAreBounded(Write(found)));
    EXPECT_TRUE(Helper::IniFileValuesAreBounded(m_dir.filePath(QStringLiteral("missing.ini"))));
}

// What the program's files hold, old and new: floats in the old variant
// form, plain numbers and texts, byte arrays, sizes, and the forms the
// settings library writes for lists, maps, points, rectangles and dates.
TEST_F(IniValuesTest, PassesTheValuesTheProgramsFilesHold)
{
    const QString path = m_dir.filePath(QStringLiteral("written.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("number"), 0.25);
        settings.setValue(QStringLiteral("text"), QStringLiteral("Sonne, Mond; \"Sterne\""));
        settings.setValue(QStringLiteral("geometry"), QByteArray("\x01\xd9\xd0\xcb\0\x03", 6));
        settings.setValue(QStringLiteral("size"), QSize(640, 480));
        settings.setValue(QStringLiteral("texts"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
        settings.setValue(QStringLiteral("floats"), QVariantList{0.5f, 1.5f});
        settings.setValue(QStringLiteral("map"),
                          QVariantMap{{QStringLiteral("x"), QVariantList{1, QStringLiteral("y")}},
                                      {QStringLiteral("z"), QStringList{QStringLiteral("w")}}});
        // One of each type in a list, which the library writes in the
        // variant form: a size taken wrongly would misread what follows.
        settings.setValue(QStringLiteral("each"),
                          QVariantMap{{QStringLiteral("all"),
                                       QVariantList{true, 7u, -8ll, 9ull, 0.125, QChar(u'x'), 0.5f,
                                                    QByteArray("\0)", 2), QDate(2024, 6, 11), QTime(8, 15),
                                                    QDateTime(QDate(2024, 6, 11), QTime(8, 15)), QRect(1, 2, 3, 4),
                                                    QSize(5, 6), QPoint(7, 8), QLine(1, 2, 3, 4),
                                                    QLineF(0.5, 1, 2, 3), QSizeF(1.5, 2.5), QVariant(),
                                                    QVariantHash{{QStringLiteral("h"), 1}}, QStringLiteral("end")}}});
        settings.setValue(QStringLiteral("point"), QPointF(0.5, 2.0));
        settings.setValue(QStringLiteral("rect"), QRectF(1, 2, 3, 4));
        settings.setValue(QStringLiteral("when"), QDateTime(QDate(2024, 6, 11), QTime(12, 30), Qt::UTC));
        settings.setValue(QStringLiteral("local"), QDateTime(QDate(2024, 6, 11), QTime(12, 30)));
        settings.setValue(QStringLiteral("offset"), QDateTime(QDate(2024, 6, 11), QTime(12, 30), Qt::OffsetFromUTC, 3600));
        settings.setValue(QStringLiteral("day"), QDate(2024, 6, 11));
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    ASSERT_TRUE(text.contains("@Variant(")) << text.toStdString();
    ASSERT_TRUE(text.contains("@DateTime(")) << text.toStdString();
    EXPECT_TRUE(Helper::IniValuesAreBounded(text)) << text.toStdString();

    const QByteArray oldCurve = "[General]\nx1=@Variant(\\0\\0\\0\\x87\\0\\0\\0\\0)\n"
                                "x2=@Variant(\\0\\0\\0\\x87>L\\xcc\\xcd)\ny5=@Variant(\\0\\0\\0\\x87?333)\n";
    EXPECT_TRUE(Helper::IniValuesAreBounded(oldCurve));
    // Counts that their entries cover, and texts that only look like the
    // form.
    EXPECT_TRUE(Helper::IniValuesAreBounded("v=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x2\\0\\0\\0\\0\\0\\0\\0\\0)\n"));
    EXPECT_TRUE(Helper::IniValuesAreBounded("v=a@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"
                                            "w=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff\n"
                                            "@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"
                                            "; x=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"));
}

} // namespace
