// The progress scope of a recalculation of the current operator chain in the
// main window: category 5, and 12 and 13 for the optimiser passes that are
// on; the line "Berechne Post Processing"; the title "Tonemapping"; and the
// stop button, with which the user ends a long run.
#pragma once

#include "progress/HDRProgressThread.h"

class HDRPostProcessingDockWidget;

namespace ChainProgress {

// One category for the chain, one more for each optimiser pass that is on;
// without the dock no pass counts.
unsigned int CategoryCount(const HDRPostProcessingDockWidget* dock);

// Opens the chain's categories in the open scope, logs its line, sets its
// title and shows its stop button. A click asks the running full-size chain
// to stop; outside a chain run it does nothing, so a late click cannot stop
// the next calculation.
void Open(const HDRPostProcessingDockWidget* dock);

// Whether the open scope's window offers the stop button, so that a run
// under it may end before its result is complete.
bool Stoppable();

} // namespace ChainProgress

class CChainProgressScope
{
public:
    CChainProgressScope(const HDRPostProcessingDockWidget* dock, unsigned int delayMs);
    CChainProgressScope(const CChainProgressScope&) = delete;
    CChainProgressScope& operator=(const CChainProgressScope&) = delete;

private:
    HDRProgressThread m_Scope;
};
