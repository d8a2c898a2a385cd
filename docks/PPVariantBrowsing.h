// Comparing the entries of a list (optimisation types, film types, blend
// modes) in the main
// window's variant browser: the picture is computed once per entry at
// preview size, the user picks one by sight, and the pick (or, without a
// pick, the entry in use before) becomes the list's entry again.
//
// The main window's variant browser is the one it registers for the
// optimiser panel (PPOptimiserPanel::SetMainWindow); without it the buttons
// that open these comparisons stay disabled.
#pragma once

#include <QString>
#include <functional>

namespace PPVariantBrowsing {

// Whether a variant browser is registered.
bool Available();

struct SEntries
{
    int count = 0;   // entries of the list
    int current = 0; // the entry in use
    // The entry's caption; an empty one (a separator) gets no variant.
    std::function<QString(int)> text;
    // Makes entry k the list's entry and its result the current result.
    std::function<void(int)> compute;
    // Makes entry k the list's entry again after the browser closed.
    std::function<void(int)> select;
    // Recomputes the picture with the list's entry.
    std::function<void()> recompute;
    // Runs once preview mode is on, before the first variant; may be empty.
    std::function<void()> beforeVariants;
    // Whether the presets dock's previews start again at the end.
    bool restartPreviews = true;
};

// Runs one comparison. Returns the entry that is in use afterwards, or -2
// when the program closed the browser (the list then keeps the last entry
// computed, and preview mode and position stay as they are).
int Compare(const SEntries& entries);

} // namespace PPVariantBrowsing
