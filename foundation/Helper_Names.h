// Names shared by the program's tables.
#pragma once

namespace Helper {

// The name of a value, group or entry that has none of its own.
inline constexpr const char pcUNKNOWN[] = "___UNKNOWN___";

} // namespace Helper
