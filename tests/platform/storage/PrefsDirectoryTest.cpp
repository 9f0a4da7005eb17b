/*
 * Checks how the preferences directory is chosen and made ready. A command-line path wins over an
 * environment value, which wins over the platform default, and the winner is created if needed and
 * returned as an absolute path. Failure is reported through the error code argument, so callers
 * have to look at it before using the result.
 */
#include "platform/storage/PrefsDirectory.hpp"

#include "support/CaseName.hpp"
#include "support/TempFiles.hpp"

#include <gtest/gtest.h>

namespace {

using platform::ResolvePrefsDir;

struct DirCase {
    const char* name;
    bool useCli;
    const char* env;      // null = unset
    const char* expected; // "cli", "env" or "default"
};

class PrefsDirPrecedence : public testing::TestWithParam<DirCase> {
protected:
    platform::testing::TempDir dir;
};

TEST_P(PrefsDirPrecedence, PicksAndCreatesTheRightDirectory) {
    const auto& c = GetParam();
    // Two missing levels, so creating only the last one would fail.
    const auto cli = dir / "cli" / "nested";
    const std::string env = (dir / "env").string();
    const auto platformDefault = dir / "default";
    std::optional<std::filesystem::path> cliDir;
    if (c.useCli) {
        cliDir = cli;
    }
    // "set" is a marker in the table, replaced by a path inside the temporary directory, which is
    // not known until the test runs. Null and the empty string pass through unchanged, and both
    // have to lead to the default.
    const char* envValue = c.env == nullptr                   ? nullptr
                           : std::string_view(c.env) == "set" ? env.c_str()
                                                              : c.env;

    std::error_code error;
    auto chosen = ResolvePrefsDir(cliDir, envValue, platformDefault, error);
    EXPECT_FALSE(error) << error.message();

    const std::string expected = c.expected;
    const auto want = expected == "cli" ? cli : expected == "env" ? dir / "env" : platformDefault;
    EXPECT_EQ(chosen, want);
    EXPECT_TRUE(std::filesystem::is_directory(want));
    // The candidates that lost must not be created as a side effect.
    for (const auto& other : {cli, dir / "env", platformDefault}) {
        if (other != want) {
            EXPECT_FALSE(std::filesystem::exists(other)) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsDirPrecedence,
                         testing::Values(DirCase{"CliBeatsEnv", true, "set", "cli"},
                                         DirCase{"CliWithoutEnv", true, nullptr, "cli"},
                                         DirCase{"EnvBeatsDefault", false, "set", "env"},
                                         DirCase{"EmptyEnvIsUnset", false, "", "default"},
                                         DirCase{"NothingGiven", false, nullptr, "default"}),
                         platform::testing::NameOfCase{});

TEST(PrefsDir, RelativeDirectoryIsMadeAbsolute) {
    platform::testing::TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::error_code error;
    auto chosen = ResolvePrefsDir(std::filesystem::path("relative"), nullptr, "/nonexistent-default", error);
    // The current directory belongs to the whole process, so it is put back before the checks and
    // before the temporary directory goes away.
    std::filesystem::current_path(previous);
    EXPECT_FALSE(error);
    EXPECT_TRUE(chosen.is_absolute());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "relative"));
    // Compares the directories themselves and not their spelling, as the same place can be reached
    // by different paths, for instance through a symbolic link.
    EXPECT_TRUE(std::filesystem::equivalent(chosen, dir / "relative"));
}

TEST(PrefsDir, FailureToCreateIsReported) {
    platform::testing::TempDir dir;
    platform::testing::WriteText(dir / "file", "x");
    std::error_code error;
    // The parent is a regular file, so the directory cannot be made. The chosen path still comes
    // back along with the error; there is no silent fallback to the default.
    auto chosen = ResolvePrefsDir(dir / "file" / "sub", nullptr, dir / "default", error);
    EXPECT_TRUE(error);
    EXPECT_EQ(chosen, dir / "file" / "sub");
}

} // namespace
