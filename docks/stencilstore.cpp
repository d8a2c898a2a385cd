/*
 * Holds the one registered store pointer; callers get null before registration.
 */
#include "stencilstore.h"

namespace {
IStencilStore* s_pStore = nullptr;
}

void SetStencilStore(IStencilStore* store) { s_pStore = store; }

IStencilStore* StencilStore() { return s_pStore; }
