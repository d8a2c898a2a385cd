// The series and the chain print progress lines; a benchmark prints only its
// results.
#pragma once

#include "modelprogress.h"

namespace Bench {

class CSilentProgress : public IModelProgress
{
public:
    void OpenCategory(int) override {}
    void SetWindowTitle(const QString&) override {}
    void AddMessage(int, int, const QString&) override {}
    void SetProgress(int, float) override {}
};

} // namespace Bench
