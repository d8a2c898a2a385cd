/*
 * Creates a temporary folder on first use, writes inputs into it and removes it at normal process
 * exit; failing to create or write aborts.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace FuzzInput {

namespace {
struct SFolder
{
    std::string path;
    SFolder()
    {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        std::string base = std::filesystem::temp_directory_path().string() + "/lumetra-fuzz-XXXXXX";
        if (!::mkdtemp(base.data())) {
            std::perror("lumetra-fuzz: mkdtemp");
            std::abort();
        }
        path = base;
    }
    ~SFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
} // namespace

const std::string& Folder()
{
    static SFolder folder;
    return folder.path;
}

std::string WriteFile(const std::uint8_t* data, std::size_t size, const std::string& name)
{
    const std::string path = Folder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // An empty input skips fwrite, and fclose is checked because buffered bytes may fail only
    // there.
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror("lumetra-fuzz: writing the input");
        std::abort();
    }
    return path;
}

} // namespace FuzzInput
