// The harnesses hand the fuzzer's bytes to the readers the way users do: as a
// file on disk, written into a folder of this process's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace FuzzInput {

// A folder that lives as long as the process, created on first use.
const std::string& Folder();

// Writes the bytes to Folder()/name (replacing what was there) and returns
// the path.
std::string WriteFile(const std::uint8_t* data, std::size_t size, const std::string& name);

} // namespace FuzzInput
