/*
 * Reads film types from an XML file into two lists: entries in document order, and value rows for
 * the film types among them. Load clears both lists, checks the whole document for errors, then
 * reads the same bytes again and keeps the accepted elements. An entry's row index links it to its
 * values; Row gives null for a separator's -1.
 */
#include "postprocessing/CFilmTypeTable.h"

#include <QFile>
#include <QXmlStreamReader>

// The order must match EColumn, since both stand for the same column of a row: "pal_red" is index
// 8, as ePalRed is.
const std::array<const char*, CFilmTypeTable::kValues> CFilmTypeTable::kNames = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red", "pal_ora", "pal_yel", "pal_grn", "pal_cya", "pal_blu", "pal_pur", "pal_mag",
    "infrared", "colorize_i", "colorize_r", "colorize_g", "colorize_b", "aura", "vignette", "blackpoint",
    "whitepoint"};

float CFilmTypeTable::Neutral(int column)
{
    switch (column) {
    case eBrightness:
    case eContrast:
    case eSaturation:
        return 0.5f;
    case eTemperature:
        return 0.36f;
    case eWhitePoint:
        return 1.0f;
    default:
        // The eight palette columns, 8 to 15, are neutral in the middle; other columns not named
        // above are neutral at 0.
        return column >= ePalRed && column < ePalRed + 8 ? 0.5f : 0.0f;
    }
}

// The pointer leads into m_vRows, so a later Load invalidates it.
const CFilmTypeTable::SRow* CFilmTypeTable::Row(int r) const
{
    return r >= 0 && r < RowCount() ? &m_vRows[static_cast<size_t>(r)] : nullptr;
}

bool CFilmTypeTable::Load(const QString& path, QString* log)
{
    m_vEntries.clear();
    m_vRows.clear();
    QString line = QStringLiteral("filmtypes: ");
    auto finish = [&](bool ok) {
        if (log)
            *log += line + QLatin1Char('\n');
        return ok;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return finish(false);
    const QByteArray bytes = file.readAll();
    // The whole document is checked first: a broken file lists nothing.
    {
        QXmlStreamReader check(bytes);
        while (!check.atEnd())
            check.readNext();
        if (check.hasError()) {
            if (log)
                *log += QStringLiteral("ERROR in filmtypes.xml: %1 at line %2 column %3\n")
                            .arg(check.errorString())
                            .arg(check.lineNumber())
                            .arg(check.columnNumber());
            return finish(false);
        }
    }
    QXmlStreamReader xml(bytes);
    int types = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("operator"))
            continue;
        // The limit counts film types, not separators. Once 512 rows exist, reading stops at the
        // next operator element, even if that is a separator.
        if (types >= kMaxTypes)
            break;
        const QXmlStreamAttributes a = xml.attributes();
        bool ok = false;
        // A missing or unreadable version counts as 0 and passes the limit below.
        double version = a.value(QLatin1String("version")).toDouble(&ok);
        if (!ok)
            version = 0;
        if (a.value(QLatin1String("visible")) != QLatin1String("1") || version > 300)
            continue;
        SEntry entry;
        entry.name = a.value(QLatin1String("name")).toString();
        if (!entry.name.contains(QLatin1String("Separator"))) {
            SRow row;
            for (int c = 0; c < kValues; ++c) {
                // A value left out keeps the picture as it is: reading it as 0
                // would turn a type without "whitepoint" black.
                const float v = a.value(QLatin1String(kNames[static_cast<size_t>(c)])).toFloat(&ok);
                row[static_cast<size_t>(c)] = ok ? v : Neutral(c);
            }
            // Taken before push_back, so it is the index the new row is about to get.
            entry.row = RowCount();
            m_vRows.push_back(row);
            ++types;
        }
        m_vEntries.push_back(entry);
        line += entry.name + QStringLiteral(", ");
    }
    return finish(true);
}
