#pragma once
// The preference store of a real run: one JSON file in the user's data folder (format in
// PrefFileFormat.hpp). Values live in memory; Flush replaces the file atomically (AtomicFile.hpp), so
// a crash loses at most the writes since the last Flush and never leaves a half-written file.
// Loading happens at construction: no file means an empty store; a file that cannot be read or is
// not a preference file is renamed aside to "<file>.corrupt-<N>", one warning names both paths,
// and the store starts empty. A stale "<file>.tmp" left by a crash before the rename is ignored.
// Not thread-safe: the store belongs to the main loop.
#include "platform/storage/CachedPrefStore.hpp"
#include "platform/storage/SaveStreak.hpp"

#include <filesystem>
#include <string>

namespace platform {

class Log;

class FilePrefStore final : public CachedPrefStore {
public:
    // `log` must outlive the store; it receives the load and flush warnings (engine channel).
    FilePrefStore(const std::filesystem::path& directory, Log& log,
                  const std::string& fileName = "prefs.json");
    // Does not flush: the engine flushes explicitly on quit and on going to the background, and a
    // store dropped without that (a crash, a test) must behave like one.
    ~FilePrefStore() override = default;
    FilePrefStore(const FilePrefStore&) = delete;
    FilePrefStore& operator=(const FilePrefStore&) = delete;

    // Writes only when something changed since the last successful load or flush. A flush that
    // cannot write (disk full, folder read-only or gone) leaves the file as it was, keeps the values
    // for the next flush and warns once; later failures stay quiet until a flush succeeds again.
    bool Flush() override;
    // Where a streak of failed flushes is reported besides the log (the run's SaveTrouble).
    void ReportTroubleTo(SaveTrouble* trouble) { streak.ReportTo(trouble); }

    const std::filesystem::path& FilePath() const { return file; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path file;
    Log& log;
    SaveStreak streak{"preferences"};
};

} // namespace platform
