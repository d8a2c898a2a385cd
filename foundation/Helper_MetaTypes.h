// Registers the foundation's value types that travel in queued signals under
// their names, so that string-based connections and QMetaType::fromName find
// them. Called once at start-up, before the first such connection.
#pragma once

namespace Helper {

void RegisterMetaTypes();

} // namespace Helper
