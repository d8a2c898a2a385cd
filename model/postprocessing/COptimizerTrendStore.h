// The optimiser's trend store: every saved result appends the trend of each
// switched-on correction with the time of the save to "optimizer.ini" in the
// per-user data folder, and the learned trend of a correction is the
// time-weighted mean of its 30 newest entries (newest weighs 1, the oldest of
// them e^-1). The learned trend is where a correction starts when it is
// switched on.
#pragma once

#include <QString>

#include <cstdint>

#include "postprocessing/PPHost.h"

class COptimizerTrendStore
{
public:
    // `path`: the store file, "optimizer.ini" in the per-user data folder.
    explicit COptimizerTrendStore(QString path);

    // The file's group of a correction: "DeNoise", "Gamma", "Contrast",
    // "Zarod", "Sharpen".
    static QString GroupName(EOptimizer optimizer);

    // Appends trend x 100 (truncated toward zero) with `time` (seconds since
    // 1970 UTC) to the group of every active correction. The file is replaced
    // in one step, so a crash during the write leaves the previous store.
    // False when it could not be written.
    bool Append(const bool (&active)[eOptimizerCount], const float (&trends)[eOptimizerCount], uint32_t time) const;
    // The learned trend of one group; 0 without entries.
    float LearnedTrend(const QString& group) const;
    // Deletes the file; true also when there was none.
    bool Reset() const;

    const QString& Path() const { return m_strPath; }

    static constexpr int s_iNewestEntries = 30;

private:
    QString m_strPath;
};
