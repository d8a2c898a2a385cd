// Where the post-processing dock keeps a project's clone corrections: the
// stencil painter, which lives above the docks, registers itself here once
// the main window has built it. Until then a project loads and saves none.
#pragma once

#include "Helper_StencilData.h"

class IStencilStore
{
public:
    virtual ~IStencilStore() = default;
    virtual unsigned GetNumStencils() const = 0;
    virtual const SStencilData& GetStencilData(unsigned int i) const = 0;
    virtual void SetStencilData(unsigned int i, const SStencilData& data) = 0;
    virtual void Clear() = 0;
};

// Not owned; null unregisters.
void SetStencilStore(IStencilStore* store);
IStencilStore* StencilStore();
