/*
 * Keeps the fixed table of live participants and walks it to save or load a project. Construction
 * puts an object into the first free slot or counts it as refused, destruction undoes whichever of
 * the two happened, and saving and loading share one walk that differs in the flag it raises and
 * the virtual it calls.
 */
#include "project.h"

#include "Helper_Trace.h"

#include <QString>

namespace {

// Sets a flag for the time of a walk; cleared also when a participant throws.
class CFlagScope
{
public:
    explicit CFlagScope(bool& flag) : m_rFlag(flag) { m_rFlag = true; }
    ~CFlagScope() { m_rFlag = false; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& m_rFlag;
};

} // namespace

IProject::IProject()
{
    Register();
}

IProject::IProject(const IProject&)
{
    Register();
}

IProject::~IProject()
{
    // A refused participant is not moved into a slot that frees up later, so finding no slot here
    // means that Register counted this object in s_iUnregistered.
    const int slot = FindSlot();
    if (slot >= 0)
        s_ppPtr[slot] = nullptr;
    else
        --s_iUnregistered;
}

void IProject::Register()
{
    for (IProject*& slot : s_ppPtr) {
        if (!slot) {
            slot = this;
            return;
        }
    }
    ++s_iUnregistered;
    Helper::TraceLine(QStringLiteral("IProject::IProject() -> All %1 slots taken, participant not registered")
                          .arg(kSlotCount));
}

int IProject::FindSlot() const
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (s_ppPtr[i] == this)
            return i;
    }
    return -1;
}

bool IProject::IsRegistered() const
{
    return FindSlot() >= 0;
}

int IProject::UnregisteredCount()
{
    return s_iUnregistered;
}

bool IProject::Save(QSettings& settings, const QString& dataFolder)
{
    return Walk(true, settings, dataFolder);
}

bool IProject::Load(QSettings& settings, const QString& dataFolder)
{
    return Walk(false, settings, dataFolder);
}

bool IProject::Walk(bool save, QSettings& settings, const QString& dataFolder)
{
    {
        // The inner block ends the flag's scope before the trace and the return below, so
        // s_bSaving or s_bLoading covers the participants' calls only.
        CFlagScope running(save ? s_bSaving : s_bLoading);
        for (IProject* participant : s_ppPtr) {
            if (!participant)
                continue;
            if (save)
                participant->SaveProject(settings, dataFolder);
            else
                participant->LoadProject(settings, dataFolder);
        }
    }
    if (s_iUnregistered == 0)
        return true;
    Helper::TraceLine(QStringLiteral("IProject::%1() -> %2 participant(s) without a slot left out")
                          .arg(save ? QStringLiteral("Save") : QStringLiteral("Load"))
                          .arg(s_iUnregistered));
    return false;
}
