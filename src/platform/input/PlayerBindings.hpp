#pragma once
// The player's own bindings: entries laid over the project's (assets/input.json), kept apart so the
// project's can be restored, and kept in a file of their own beside the preference file, so the
// game's reset of the preference store leaves them alone. The file holds the player's entries in
// the bindings format (InputBindings::ToJson) and is replaced atomically, like the store.
#include "platform/input/InputBindings.hpp"
#include "platform/storage/SaveStreak.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class InputState;
class Log;

class PlayerBindings {
public:
    // Applies what it holds to `input`; `log` gets the file's warnings (engine channel). Both must
    // outlive it. Starts with no defaults, no entries and no file.
    PlayerBindings(InputState& input, Log& log);

    // The project's bindings; the player's entries go over them and the result reaches the input.
    void SetDefaults(InputBindings defaults);
    const InputBindings& Defaults() const { return defaults; }
    // The player's entries alone.
    const InputBindings& Entries() const { return entries; }
    // What the input reads now: the defaults with the player's entries over them.
    const InputBindings& Current() const;
    // Replaces the player's entries (a replay's recorded ones), applied at once.
    void SetEntries(InputBindings playerEntries);

    // Reads the player's file, applies it and makes it the file Save writes. No file: no entries.
    // A file that is not valid bindings is moved aside to "<file>.corrupt-<N>" (one warning) and the
    // project's bindings stay. True when entries were read.
    bool Open(std::filesystem::path file);
    const std::optional<std::filesystem::path>& File() const { return file; }

    // Replaces the player's entry for a key the game reads, applied at once (not yet saved).
    void SetVirtualKey(Key key, VirtualKeyBinding binding);
    // Drops every entry of the player's: the project's bindings again (not yet saved).
    void RestoreDefaults();
    // Writes the player's entries to the file. Without a file (tests, replays) nothing is written
    // and it succeeds. False when the file cannot be written: the entries stay in force and the next
    // Save writes them; the first failure of a streak is logged (SaveStreak).
    bool Save();
    // Where a streak of failed saves is reported besides the log (the run's SaveTrouble).
    void ReportTroubleTo(SaveTrouble* trouble) { streak.ReportTo(trouble); }

private:
    void Apply();
    void SetAside(const std::string& reason);

    InputState& input;
    Log& log;
    InputBindings defaults;
    InputBindings entries;
    std::optional<std::filesystem::path> file;
    SaveStreak streak{"player bindings"};
};

} // namespace platform
