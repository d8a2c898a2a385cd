// Names built from the series' pictures: the master's maker and model, the
// camera-profile key, and the default file name of a result.
#include "exposureseries.h"

#include "hostapplications.h"
#include "modelsettings.h"

#include <algorithm>

namespace {

// Known makers; the order decides which name wins when several match.
const char* const kMakers[] = {"Canon",   "Fujifilm", "Leica",           "Nikon",   "Olympus",   "Panasonic",
                               "Pentax",  "Ricoh",    "Samsung",         "Sigma",   "Sony",      "Apple",
                               "Asus",    "BenQ",     "Casio",           "Epson",   "Hewlett Packard",
                               "HTC",     "JVC",      "Kodak",           "Konica",  "Kyocera",   "LG Electronics",
                               "Maxell",  "Medion",   "Minolta",         "Motorola", "Sanyo",    "Sony Ericsson",
                               "Toshiba"};

const QString kKeptInProfile =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

} // namespace

QString CExposureSeries::GetMakerAndCameraName(bool withISO) const
{
    QString result;
    for (const CExposure* p : m_vecExposures) {
        if (!p || !p->m_bMaster)
            continue;
        QString model = p->m_strCameraModel.trimmed();
        const QString givenMaker = p->m_strCameraMaker.trimmed();
        QString maker = givenMaker;
        // Matched against the maker as the file gives it, so that a later
        // name wins ("Konica Minolta" is Minolta, "SONY ERICSSON" Sony Ericsson).
        for (const char* name : kMakers)
            if (givenMaker.contains(QLatin1String(name), Qt::CaseInsensitive))
                maker = QLatin1String(name);
        // A model that names its maker needs no maker in front.
        for (const char* name : kMakers)
            if (model.contains(QLatin1String(name), Qt::CaseInsensitive))
                maker.clear();
        model.truncate(25);
        maker.truncate(20);
        if (maker.size() >= 2)
            result += maker + QLatin1Char(' ');
        if (model.size() >= 2) {
            result += model;
            if (withISO && p->m_iISOSpeedRatings > 0)
                result += QStringLiteral(" - ISO ") + QString::number(p->m_iISOSpeedRatings);
        }
        for (const char* name : kMakers) {
            const QString listed = QLatin1String(name);
            result.replace(listed.toUpper(), listed, Qt::CaseSensitive);
        }
    }
    return result;
}

QString CExposureSeries::GetProfileName(bool sanitise) const
{
    QString name = GetMakerAndCameraName(true);
    if (name.isEmpty())
        return QStringLiteral("Unknown");
    if (!sanitise)
        return name;
    for (QChar& c : name)
        if (!kKeptInProfile.contains(c))
            c = QLatin1Char('_');
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString CExposureSeries::GetMergedFilename(int maximumLength) const
{
    QStringList names;
    for (const CExposure* p : m_vecExposures) {
        if (!p || p->m_bSynthetic)
            continue;
        const qsizetype dot = p->m_strFileName.lastIndexOf(QLatin1Char('.'));
        names.append(dot >= 0 ? p->m_strFileName.left(dot) : p->m_strFileName);
    }
    // No file name to build from: the callers put a default name of their
    // own in place of the empty text.
    if (names.isEmpty())
        return QString();
    if (HostApplication::Find(ModelSettings().m_sImportApplication) == HostApplication::eCatalog)
        std::stable_sort(names.begin(), names.end(), caseInsensitiveGreaterThan);
    else
        std::stable_sort(names.begin(), names.end(), caseInsensitiveLessThan);

    qsizetype shortest = names.front().size();
    for (const QString& n : std::as_const(names))
        shortest = std::min(shortest, n.size());
    qsizetype prefix = 0;
    for (qsizetype i = 1; i <= shortest; ++i) {
        const QStringView head = QStringView(names.front()).left(i);
        const bool shared = std::all_of(names.cbegin(), names.cend(),
                                        [&](const QString& n) { return QStringView(n).left(i) == head; });
        if (shared)
            prefix = i;
    }
    for (qsizetype i = 1; i < names.size(); ++i)
        names[i] = names[i].mid(prefix);

    QString result = names.join(QLatin1Char('_'));
    if (result.size() > maximumLength) {
        result = names.front();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names[1];
        if (names.size() >= 3)
            result += QStringLiteral("___") + names.back();
    }
    return result;
}
