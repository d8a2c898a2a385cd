// The program's local usage counters, as the layers below the application
// reach them. Event handlers in the docks, the model and the batch thread
// count an event by its counter name ("m_iPresetCreated") and an amount; the
// main window registers the one object that keeps the counters once it has
// created it. Until then, and after the main window is gone, a count is
// skipped: nothing is counted before the statistics exist.
#pragma once

#include <QString>

namespace Helper {

class IUsageCounter
{
public:
    virtual ~IUsageCounter() = default;
    // Adds the amount to the named counter (or raises a maximum to it).
    // Called from the GUI thread and from worker threads.
    virtual void HandleValue(const QString& name, int amount) = 0;
    // A numbered usage event ("0171_ImageAmount001") for the main window's
    // call-counter hook.
    virtual void OnlineStatisticCallCounter(const QString& event) = 0;
};

// Registration; not owned. Null unregisters.
void SetUsageCounter(IUsageCounter* counter);
IUsageCounter* UsageCounter();

// Counts through the registered counter; does nothing while there is none.
void CountUsage(const QString& name, int amount = 1);
// Passes a numbered usage event through the registered counter.
void CountUsageEvent(const QString& event);

} // namespace Helper
