/*
 * Renames a file to the first numbered ".corrupt-" name that is free.
 */
#include "platform/storage/FileAside.hpp"

#include <system_error>

namespace platform {

std::filesystem::path FreeCorruptPath(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code code;
        // symlink_status does not follow links, so a dangling link counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, code))) {
            return candidate;
        }
    }
}

bool MoveFileAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error) {
    // Filled in before the rename, so the caller can name the intended path on failure too.
    aside = FreeCorruptPath(file);
    std::error_code code;
    std::filesystem::rename(file, aside, code);
    if (code) {
        error = code.message();
        return false;
    }
    return true;
}

} // namespace platform
