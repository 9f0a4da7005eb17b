/*
 * Checks that asking whether a file can be written leaves the disk as it was, and that a refusal
 * explains itself with the path.
 */
#include "platform/storage/WritableFile.hpp"

#include "support/TempFiles.hpp"

#include <gtest/gtest.h>

namespace {

using platform::CanWriteFile;
using platform::testing::ReadText;
using platform::testing::TempDir;
using platform::testing::WriteText;

TEST(CanWriteFile, ANewFileIsNotLeftBehindAndAnOldOneKeepsItsContent) {
    TempDir dir;
    std::string error;
    EXPECT_TRUE(CanWriteFile(dir / "new.json", error)) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "new.json"));

    WriteText(dir / "old.json", "kept");
    EXPECT_TRUE(CanWriteFile(dir / "old.json", error)) << error;
    EXPECT_EQ(ReadText(dir / "old.json"), "kept");
}

TEST(CanWriteFile, AMissingFolderOrAFolderInTheWayIsRefusedWithTheFileNamed) {
    TempDir dir;
    // The first path lacks its parent folder, which the check must not create; the second is
    // itself an existing folder.
    for (const auto& file : {dir / "nowhere" / "run.json", dir.Path()}) {
        std::string error;
        EXPECT_FALSE(CanWriteFile(file, error)) << file;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(error.rfind("cannot write " + file.string() + ": ", 0), 0u) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

} // namespace
