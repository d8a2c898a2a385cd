#include "usagecounter.h"

#include <atomic>

namespace Helper {

namespace {
// Read by worker threads while the GUI thread registers; the object itself
// outlives every worker (the main window stops them before it goes).
std::atomic<IUsageCounter*> g_counter{nullptr};
} // namespace

void SetUsageCounter(IUsageCounter* counter)
{
    g_counter.store(counter);
}

IUsageCounter* UsageCounter()
{
    return g_counter.load();
}

void CountUsage(const QString& name, int amount)
{
    if (IUsageCounter* counter = g_counter.load())
        counter->HandleValue(name, amount);
}

void CountUsageEvent(const QString& event)
{
    if (IUsageCounter* counter = g_counter.load())
        counter->OnlineStatisticCallCounter(event);
}

} // namespace Helper
