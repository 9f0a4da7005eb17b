// Bindings and recordings: the project's bindings as the engine reads them at start, the
// player's bindings file as the game opens it, and a recording read and replayed as `--replay`
// does.
#include "FeedSupport.hpp"
#include "platform/input/InputDataError.hpp"
#include "platform/input/InputRecording.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/storage/PrefFileFormat.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fuzzfeed {

namespace {
std::filesystem::path WriteScratch(const ScratchFolder& folder, const std::string& name,
                                   std::string_view text) {
    const auto file = folder.Path() / name;
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

constexpr std::size_t kReplayFrames = 120;
} // namespace

void FeedBindings(Bytes input) {
    const std::string_view text = AsText(input);
    // The project's bindings: a refusal stops the start with a message naming the file.
    const PrivateAsset projectBindings("input.json", text);
    try {
        HeadlessGame game(PrivateAssets());
        game.LoadScene(EmptyScene(), "Bindings");
        game.Play();
    } catch (const platform::InputDataError& refused) {
        Require(std::string_view(refused.what()).find("input.json") != std::string_view::npos,
                "a refused bindings file's message does not name it");
    }

    // The player's bindings file: applied, or set aside with one warning.
    ScratchFolder folder;
    const auto file = WriteScratch(folder, "input.json", text);
    HeadlessGame game;
    const std::size_t before = game.EngineLog().size();
    const bool read = game.Context().Bindings().Open(file);
    if (!read) {
        Require(game.EngineLog().size() == before + 1, "an unusable bindings file did not give one warning");
        Require(!std::filesystem::exists(file), "an unusable bindings file stayed in place");
    }
    game.LoadScene(EmptyScene(), "Bindings");
    game.Play();
}

void FeedReplay(Bytes input) {
    ScratchFolder folder;
    const auto file = WriteScratch(folder, "run.replay.json", AsText(input));
    platform::InputRecording recording;
    try {
        recording = platform::ReadRecording(file);
    } catch (const platform::InputDataError& refused) {
        Require(std::string_view(refused.what()).find("run.replay.json") != std::string_view::npos,
                "a refused recording's message does not name its file");
        return;
    }
    auto prefs = std::make_shared<platform::MemoryPrefStore>();
    if (!recording.startStore.empty()) {
        platform::PrefValues start;
        std::string error;
        if (!platform::ReadPrefFile(recording.startStore, start, error)) {
            return; // refused before the run starts, as --replay does
        }
        prefs = std::make_shared<platform::MemoryPrefStore>(std::move(start));
    }
    HeadlessGame game(GameAssets(), prefs);
    game.Context().Bindings().SetEntries(recording.startBindings);
    if (!game.LoadScene(EmptyScene(), "Replay")) {
        return;
    }
    const std::size_t frames = std::min(recording.frames.size(), kReplayFrames);
    for (std::size_t i = 0; i < frames; ++i) {
        const platform::RecordedFrame& frame = recording.frames[i];
        game.Engine().Frame(frame.unscaledDelta, frame.events);
    }
}

} // namespace fuzzfeed
