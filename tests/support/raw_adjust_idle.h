// The RAW adjust window computes its preview as it opens and after every
// change, and drops the mouse and the keys while it computes: a click or a
// key sent then is lost. Whoever works the window waits until it is idle
// first, as a user waits for the preview.
#pragma once

#include "rawmodule.h"
#include "rawmoduleexposureseries.h"
#include "rawmoduleimage.h"
#include "rawmodulelabel.h"

#include "wait_until.h"

#include <QString>
#include <QStringList>

namespace RawAdjust {

// What of the window still computes or is about to, named for a failure's
// message; empty when the window takes input.
inline QString busyParts(const CRawModule& window)
{
    QStringList busy;
    if (CRawModuleLabel::IsAnyCalculationRunning())
        busy << QStringLiteral("a calculation runs");
    if (window.IsControlsDisabled())
        busy << QStringLiteral("the controls are off");
    if (window.m_pImage && window.m_pImage->NeedsCalc())
        busy << QStringLiteral("the preview is due");
    // A thumbnail out of sight waits until it comes into view; the strip
    // of a single picture is hidden and never computes.
    if (const CRawModuleExposureSeries* strip = window.m_pExposureStrip)
        for (unsigned i = 0; i < strip->GetNumExposures(); ++i)
            if (const CRawModuleExposure* picture = strip->Exposure(static_cast<int>(i));
                picture && picture->NeedsCalc() && picture->Label()->isVisible())
                busy << QStringLiteral("thumbnail %1 is due").arg(i);
    return busy.join(QStringLiteral(", "));
}

inline bool waitUntilIdle(const CRawModule& window, int milliseconds = 60000)
{
    const bool idle = TestSupport::waitUntil([&window] { return busyParts(window).isEmpty(); }, milliseconds);
    // The finished preview's own events (its pixmap, the controls back on).
    QCoreApplication::processEvents();
    return idle && busyParts(window).isEmpty();
}

} // namespace RawAdjust
