/*
 * Tests a path by really opening it for output, then removes the file if the test created it.
 */
#include "platform/storage/WritableFile.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace platform {

bool CanWriteFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    const bool existed = std::filesystem::exists(file, ignored);
    // Cleared so that an older error is not reported as the reason; if it is still 0 after a
    // failed open, the message leaves the reason out.
    errno = 0;
    std::ofstream probe(file, std::ios::binary | std::ios::app);
    if (!probe) {
        const int why = errno;
        error = "cannot write " + file.string() + (why != 0 ? std::string(": ") + std::strerror(why) : "");
        return false;
    }
    probe.close();
    if (!existed) {
        std::filesystem::remove(file, ignored);
    }
    return true;
}

} // namespace platform
