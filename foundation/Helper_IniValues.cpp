#include "Helper_IniValues.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

namespace Helper {

namespace {

// How the settings library splits an INI text into lines and undoes the
// escapes of a value. What is decoded below must be exactly what the
// library decodes: a value that looked different here could pass the check
// and still reach the library's stream.

constexpr unsigned char kSpace = 1;
constexpr unsigned char kSpecial = 2;

unsigned char Traits(char c)
{
    switch (c) {
    case '\t':
    case ' ':
        return kSpace;
    case '\n':
    case '\r':
        return kSpace | kSpecial;
    case '"':
    case ';':
    case '=':
    case '\\':
        return kSpecial;
    default:
        return 0;
    }
}

// One line from dataPos on: a quoted part may span line ends, a line
// starting with ';' is a comment and a ';' outside quotes ends the line.
// equalsPos is the first '=' outside quotes, -1 for none.
bool ReadLine(QByteArrayView data, qsizetype& dataPos, qsizetype& lineStart, qsizetype& lineLen, qsizetype& equalsPos)
{
    const qsizetype dataLen = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = dataPos;
    while (lineStart < dataLen && (Traits(data[lineStart]) & kSpace))
        ++lineStart;

    qsizetype i = lineStart;
    bool ended = false;
    while (i < dataLen && !ended) {
        char ch = data[i];
        while (!(Traits(ch) & kSpecial)) {
            if (++i == dataLen)
                break;
            ch = data[i];
        }
        if (i == dataLen)
            break;
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
        } else if (ch == '\\') {
            if (i < dataLen) {
                const char escaped = data[i++];
                if (i < dataLen) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < dataLen && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < dataLen && (Traits(data[i]) & kSpace))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
        }
    }
    dataPos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

void ChopTrailingBlanks(QString& text, qsizetype limit)
{
    qsizetype n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value's text, or its items when an unquoted ',' makes it a list
// (true then): quotes group, blanks around items are dropped, and the C
// escapes, "\x" with any number of hex digits and "\" with octal digits
// give one character each.
bool UnescapeValue(QByteArrayView str, QString& text, QStringList& items)
{
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    enum class EState { SkipBlanks, Normal, Hex, Octal, End };
    const qsizetype n = str.size();
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    char16_t escaped = 0;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    // One decoder for the whole value: a character whose bytes an escape
    // interrupts is completed after it.
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    EState state = EState::SkipBlanks;
    while (state != EState::End) {
        switch (state) {
        case EState::SkipBlanks:
            while (i < n && (str[i] == ' ' || str[i] == '\t'))
                ++i;
            state = EState::Normal;
            break;
        case EState::Normal: {
            chopLimit = text.size();
            EState next = EState::Normal;
            while (i < n && next == EState::Normal) {
                const char c = str[i];
                if (c == '\\') {
                    ++i;
                    if (i >= n) {
                        next = EState::End;
                        break;
                    }
                    const char ch = str[i++];
                    bool known = false;
                    for (const auto& e : kEscapes) {
                        if (ch == e[0]) {
                            text += QLatin1Char(e[1]);
                            known = true;
                            break;
                        }
                    }
                    if (known) {
                        chopLimit = text.size();
                        continue;
                    }
                    if (ch == 'x') {
                        escaped = 0;
                        if (i >= n) {
                            next = EState::End;
                            break;
                        }
                        const char h = str[i];
                        if ((h >= '0' && h <= '9') || (h >= 'A' && h <= 'F') || (h >= 'a' && h <= 'f')) {
                            next = EState::Hex;
                            break;
                        }
                    } else if (ch >= '0' && ch <= '7') {
                        escaped = char16_t(ch - '0');
                        next = EState::Octal;
                        break;
                    } else if (ch == '\n' || ch == '\r') {
                        if (i < n) {
                            const char ch2 = str[i];
                            if ((ch2 == '\n' || ch2 == '\r') && ch2 != ch)
                                ++i;
                        }
                    }
                    chopLimit = text.size();
                } else if (c == '"') {
                    ++i;
                    quoted = true;
                    inQuotes = !inQuotes;
                    if (!inQuotes)
                        next = EState::SkipBlanks;
                } else if (c == ',' && !inQuotes) {
                    if (!quoted)
                        ChopTrailingBlanks(text, chopLimit);
                    if (!isList) {
                        isList = true;
                        items.clear();
                    }
                    items.append(text);
                    text.clear();
                    quoted = false;
                    ++i;
                    next = EState::SkipBlanks;
                } else {
                    qsizetype j = i + 1;
                    while (j < n && str[j] != '\\' && str[j] != '"' && str[j] != ',')
                        ++j;
                    text += fromUtf8.decode(str.sliced(i, j - i));
                    i = j;
                }
            }
            if (next == EState::Normal) {
                if (!quoted)
                    ChopTrailingBlanks(text, chopLimit);
                next = EState::End;
            }
            state = next;
            break;
        }
        case EState::Hex:
        case EState::Octal: {
            if (i >= n) {
                text += QChar(escaped);
                state = EState::End;
                break;
            }
            char ch = str[i];
            int digit = -1;
            if (state == EState::Hex) {
                if (ch >= 'a')
                    ch = char(ch - ('a' - 'A'));
                digit = HexDigit(ch);
            } else if (ch >= '0' && ch <= '7') {
                digit = ch - '0';
            }
            if (digit >= 0) {
                escaped = char16_t((escaped << (state == EState::Hex ? 4 : 3)) + digit);
                ++i;
            } else {
                text += QChar(escaped);
                state = EState::Normal;
            }
            break;
        }
        case EState::End:
            break;
        }
    }
    if (isList)
        items.append(text);
    return isList;
}

// The stream of a serialized value, walked as the library's decoder reads
// it. "@Variant(" values are read in the oldest format (4.0, without the
// null flag), "@DateTime(" values in that of 5.6.
constexpr int kMaxNesting = 16;

class CStream
{
public:
    CStream(const QByteArray& bytes, bool dateTimeForm)
        : m_pData(reinterpret_cast<const uchar*>(bytes.constData())), m_iLeft(bytes.size()),
          m_bDateTimeForm(dateTimeForm)
    {
    }

    bool Skip(qint64 n)
    {
        if (n < 0 || n > m_iLeft)
            return false;
        m_pData += n;
        m_iLeft -= n;
        return true;
    }
    bool Read32(quint32& value)
    {
        if (m_iLeft < 4)
            return false;
        value = qFromBigEndian<quint32>(m_pData);
        return Skip(4);
    }
    bool Read8(quint8& value)
    {
        if (m_iLeft < 1)
            return false;
        value = *m_pData;
        return Skip(1);
    }

    // A text: its length in bytes (UTF-16), all ones for a null text.
    bool Text()
    {
        quint32 bytes = 0;
        if (!Read32(bytes))
            return false;
        return bytes == 0xFFFFFFFFu || ((bytes & 1) == 0 && Skip(bytes));
    }
    bool Bytes()
    {
        quint32 size = 0;
        if (!Read32(size))
            return false;
        return size == 0xFFFFFFFFu || Skip(size);
    }
    // A count, then that many entries. The decoder reserves room for the
    // count before it reads one entry, so every entry must be there.
    template <typename Entry>
    bool Entries(Entry&& entry)
    {
        quint32 count = 0;
        if (!Read32(count))
            return false;
        // Each entry takes at least four bytes, so this ends after a quarter
        // of the bytes left at most.
        for (quint32 k = 0; k < count; ++k)
            if (!entry())
                return false;
        return true;
    }

    bool Variant(int depth)
    {
        if (depth > kMaxNesting)
            return false;
        quint32 type = 0;
        if (!Read32(type))
            return false;
        if (m_bDateTimeForm) {
            // The null flag, then the only type this form is written for.
            quint8 isNull = 0;
            quint8 spec = 0;
            if (type != 16 || !Read8(isNull) || !Skip(8 + 4) || !Read8(spec))
                return false;
            // Local time and UTC end here, an offset from UTC follows; a
            // named time zone is no value of ours.
            return spec <= 1 || (spec == 2 && Skip(4));
        }
        // Type numbers of the 4.0 format.
        switch (type) {
        case 0: // an invalid value, which still carries an empty text
        case 10:
            return Text();
        case 1: // bool
            return Skip(1);
        case 7: // character
            return Skip(2);
        case 2: // int, unsigned int, date (day number), time, float
        case 3:
        case 14:
        case 15:
        case 135:
            return Skip(4);
        case 4: // 64-bit integers, double, point, size
        case 5:
        case 6:
        case 21:
        case 25:
            return Skip(8);
        case 16: // date, time and its kind
            return Skip(9);
        case 19: // rectangle, line, floating-point size and point
        case 22:
        case 23:
        case 26:
            return Skip(16);
        case 20: // floating-point rectangle and line
        case 24:
            return Skip(32);
        case 12:
            return Bytes();
        case 11:
            return Entries([this] { return Text(); });
        case 9:
            return Entries([this, depth] { return Variant(depth + 1); });
        case 8: // map and hash: a text key and a value per entry
        case 28:
            return Entries([this, depth] { return Text() && Variant(depth + 1); });
        default:
            return false;
        }
    }

private:
    const uchar* m_pData;
    qint64 m_iLeft;
    bool m_bDateTimeForm;
};

bool StringIsBounded(const QString& s)
{
    if (!s.startsWith(QLatin1Char('@')) || !s.endsWith(QLatin1Char(')')))
        return true;
    const bool variant = s.startsWith(QLatin1String("@Variant("));
    const bool dateTime = s.startsWith(QLatin1String("@DateTime("));
    if (!variant && !dateTime)
        return true;
    // The stream is the rest of the text, closing bracket included, each
    // character taken as one byte.
    const QByteArray bytes = s.sliced(variant ? 9 : 10).toLatin1();
    CStream stream(bytes, dateTime);
    return stream.Variant(0);
}

} // namespace

QList<SIniValue> ReadIniValues(QByteArrayView data)
{
    // A byte order mark stays part of the first line, as the library reads
    // the values of the first group from the file's first byte on.
    QList<SIniValue> values;
    qsizetype dataPos = 0;
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    while (ReadLine(data, dataPos, lineStart, lineLen, equalsPos)) {
        // Group lines and lines without '=' hold no value.
        if (data[lineStart] == '[' || equalsPos == -1)
            continue;
        qsizetype keyEnd = equalsPos;
        while (keyEnd > lineStart && (data[keyEnd - 1] == ' ' || data[keyEnd - 1] == '\t'))
            --keyEnd;
        SIniValue value;
        value.rawKey = data.sliced(lineStart, keyEnd - lineStart).toByteArray();
        const qsizetype valueStart = equalsPos + 1;
        value.isList = UnescapeValue(data.sliced(valueStart, lineStart + lineLen - valueStart), value.text, value.items);
        if (value.isList)
            value.text.clear();
        values.append(std::move(value));
    }
    return values;
}

bool IniValuesAreBounded(QByteArrayView text)
{
    for (const SIniValue& value : ReadIniValues(text)) {
        if (!value.isList && !StringIsBounded(value.text))
            return false;
        for (const QString& item : value.items)
            if (!StringIsBounded(item))
                return false;
    }
    return true;
}

bool IniFileValuesAreBounded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return IniValuesAreBounded(file.readAll());
}

} // namespace Helper
