/*
 * Picks one directory by precedence, makes it absolute and creates it, passing filesystem failures
 * through error codes.
 */
#include "platform/storage/PrefsDirectory.hpp"

#include <string_view>

namespace platform {

std::filesystem::path ResolvePrefsDir(const std::optional<std::filesystem::path>& cliDir,
                                      const char* envValue, const std::filesystem::path& platformDefault,
                                      std::error_code& createError) {
    std::filesystem::path chosen = platformDefault;
    // An empty path counts as not given and falls through to the environment value.
    if (cliDir && !cliDir->empty()) {
        chosen = *cliDir;
    } else if (envValue && !std::string_view(envValue).empty()) {
        chosen = envValue;
    }
    createError.clear();
    std::error_code code;
    std::filesystem::path absolute = std::filesystem::absolute(chosen, code);
    // Without an absolute form the path is used as chosen, and only the creation below reports to
    // the caller.
    if (!code) {
        chosen = absolute;
    }
    std::filesystem::create_directories(chosen, createError);
    return chosen;
}

} // namespace platform
