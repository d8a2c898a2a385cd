// Project participants. Every object with state worth keeping in a project
// file derives from IProject and writes and reads its own keys and files; the
// static registry lets the project code save or load all of them in one call.
#pragma once

class QSettings;
class QString;

// The registry has eight slots, filled in construction order: the walk order
// of Save and Load, which project files depend on. A participant constructed
// while all eight are taken is refused: IsRegistered() is false for it, and
// Save and Load return false for as long as it lives, so its missing state is
// never passed off as a complete project.
//
// GUI thread only; the registry and the flags are not synchronised.
class IProject
{
public:
    static constexpr int kSlotCount = 8;

    // True only while Save (Load) runs. Code that reacts to changes can tell
    // a project load from a user's action by s_bLoading.
    static inline bool s_bSaving = false;
    static inline bool s_bLoading = false;

    IProject();
    // A copy is a participant of its own and takes a slot of its own.
    IProject(const IProject&);
    IProject& operator=(const IProject&) { return *this; }
    virtual ~IProject();

    // Writes all of the participant's state under a key prefix or group of its
    // own; files go inside dataFolder under names of its own. Never touches
    // the keys of others.
    virtual void SaveProject(QSettings& settings, const QString& dataFolder) const = 0;
    // Reads back what SaveProject wrote; a missing key yields the default.
    virtual void LoadProject(QSettings& settings, const QString& dataFolder) = 0;

    // Calls SaveProject (LoadProject) of every registered participant in slot
    // order. dataFolder has no trailing separator. Returns false when a live
    // participant holds no slot (its state is missing from the walk); the
    // registered ones are walked all the same. An exception of a participant
    // ends the walk and reaches the caller; the flag is cleared either way.
    [[nodiscard]] static bool Save(QSettings& settings, const QString& dataFolder);
    [[nodiscard]] static bool Load(QSettings& settings, const QString& dataFolder);

    bool IsRegistered() const;
    // Live participants that were refused a slot.
    static int UnregisteredCount();

private:
    // A participant keeps its slot for its lifetime; the array is never
    // compacted, so a rebuilt participant returns to the lowest free slot.
    static inline IProject* s_ppPtr[kSlotCount] = {};
    static inline int s_iUnregistered = 0;

    void Register();
    int FindSlot() const;
    static bool Walk(bool save, QSettings& settings, const QString& dataFolder);
};
