#include "postprocessing/COptimizerTrendStore.h"

#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

const char* const kGroups[eOptimizerCount] = {"DeNoise", "Gamma", "Contrast", "Zarod", "Sharpen"};

// A key whose value is missing or not a number reads as 0.
long long readNumber(const QSettings& settings, const QString& key)
{
    bool ok = false;
    const long long v = settings.value(key).toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

COptimizerTrendStore::COptimizerTrendStore(QString path) : m_strPath(std::move(path)) {}

QString COptimizerTrendStore::GroupName(EOptimizer optimizer)
{
    return QString::fromLatin1(kGroups[optimizer]);
}

bool COptimizerTrendStore::Append(const bool (&active)[eOptimizerCount], const float (&trends)[eOptimizerCount],
                                  uint32_t time) const
{
    QSettings settings(m_strPath, QSettings::IniFormat);
    // QSettings then writes a complete new file and renames it over the old
    // one; a crash mid-write can never leave an amount without its entries.
    settings.setAtomicSyncRequired(true);
    for (int o = 0; o < eOptimizerCount; ++o) {
        if (!active[o])
            continue;
        const QString group = QString::fromLatin1(kGroups[o]);
        const long long a = readNumber(settings, group + QStringLiteral("/amount"));
        settings.setValue(group + QStringLiteral("/amount"), a + 1);
        const QString entry = group + QStringLiteral("/") + QString::asprintf("%lld", a);
        settings.setValue(entry + QStringLiteral("/trend"), static_cast<int>(trends[o] * 100.0f));
        settings.setValue(entry + QStringLiteral("/timestamp"), static_cast<unsigned int>(time));
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

float COptimizerTrendStore::LearnedTrend(const QString& group) const
{
    const QSettings settings(m_strPath, QSettings::IniFormat);
    const long long n = readNumber(settings, group + QStringLiteral("/amount"));
    if (n < 1)
        return 0.0f;
    double trend[s_iNewestEntries];
    uint32_t stamp[s_iNewestEntries];
    int k = 0;
    for (long long i = n - 1; i >= n - s_iNewestEntries && i >= 0; --i, ++k) {
        const QString entry = group + QStringLiteral("/") + QString::asprintf("%lld", i);
        trend[k] = static_cast<double>(readNumber(settings, entry + QStringLiteral("/trend"))) * 0.01;
        stamp[k] = static_cast<uint32_t>(readNumber(settings, entry + QStringLiteral("/timestamp")));
    }
    if (k == 0)
        return 0.0f;
    // Weights run over the span of the times read, from e^-1 for the earliest
    // to 1 for the latest. With rising times (the normal case) these are the
    // oldest and the newest entry. With the clock set back between saves (or
    // a store carried from another machine) a later entry can hold an earlier
    // time; measured from the newest entry its weight e^(+d/span) would
    // overflow and make the learned trend NaN.
    double newest = stamp[0];
    double oldest = stamp[0];
    for (int i = 1; i < k; ++i) {
        newest = std::max(newest, static_cast<double>(stamp[i]));
        oldest = std::min(oldest, static_cast<double>(stamp[i]));
    }
    const double span = std::max(1.0, newest - oldest);
    double sum = 0.0, wsum = 0.0;
    for (int i = 0; i < k; ++i) {
        if (stamp[i] == 0)
            continue;
        const double w = std::exp(-(newest - static_cast<double>(stamp[i])) / span);
        sum += trend[i] * w;
        wsum += w;
    }
    return static_cast<float>(wsum > 0.0 ? sum / wsum : sum);
}

bool COptimizerTrendStore::Reset() const
{
    return !QFile::exists(m_strPath) || QFile::remove(m_strPath);
}
