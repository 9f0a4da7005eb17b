#pragma once
// Faults a save meets on a player's machine, each made and undone for one file to be written: a
// full disk, a folder that takes no new file, a read-only folder. Header only.
#include "platform/storage/AtomicFile.hpp"
#include "support/TempFiles.hpp"

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace platform::testing {

struct SaveFault {
    std::string name;
    std::function<void(const std::filesystem::path& file)> make;
    std::function<void(const std::filesystem::path& file)> undo;
    bool needsNonRoot = false; // the owner's permissions do not hold back root
};

// The disk full: no file may grow past 16 bytes (a write past it fails, as on a full disk); every
// save is longer than that.
inline void FillTheDisk(const std::filesystem::path&) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
}
inline void FreeTheDisk(const std::filesystem::path&) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

inline std::vector<SaveFault> SaveFaults() {
    return {
        SaveFault{"DiskFull", FillTheDisk, FreeTheDisk},
        // A folder that takes no new file (as a read-only one): the staging file's place is taken by
        // a folder that is not empty, so it can be neither created nor removed.
        SaveFault{
            "NoNewFileInTheFolder",
            [](const std::filesystem::path& file) { WriteText(StagingPathFor(file) / "held", "x"); },
            [](const std::filesystem::path& file) { std::filesystem::remove_all(StagingPathFor(file)); }},
        SaveFault{"ReadOnlyFolder",
                  [](const std::filesystem::path& file) {
                      std::filesystem::permissions(file.parent_path(),
                                                   std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
                  },
                  [](const std::filesystem::path& file) {
                      std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
                  },
                  true},
    };
}

} // namespace platform::testing
