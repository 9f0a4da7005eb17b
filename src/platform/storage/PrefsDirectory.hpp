#pragma once
// Where the preference file lives: `--prefs DIR` first, then the ELLOR_PREFS_DIR environment
// variable, then the platform's own user data folder (found by the backend).
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

// `envValue` is the variable's value as getenv gives it (null or empty = unset). The chosen
// directory is made absolute and created with its parents; a failure to create it is left in
// `createError` (the store then starts empty and reports when it cannot save).
std::filesystem::path ResolvePrefsDir(const std::optional<std::filesystem::path>& cliDir,
                                      const char* envValue, const std::filesystem::path& platformDefault,
                                      std::error_code& createError);

} // namespace platform
