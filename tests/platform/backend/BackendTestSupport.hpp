#pragma once
// Shared pieces of the SDL backend's tests: throw-away folders, file helpers and the built game.
#include "support/TempFiles.hpp"

#include <filesystem>

namespace backend_test {

using platform::testing::ReadText;
using platform::testing::TempDir;
using platform::testing::WriteText;

// The game executable this build made.
inline std::filesystem::path Executable() {
#ifdef ELLOR_EXECUTABLE
    return ELLOR_EXECUTABLE;
#else
    // The test binary sits in <build>/tests, the game in <build>/src.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "ellor";
#endif
}

} // namespace backend_test
