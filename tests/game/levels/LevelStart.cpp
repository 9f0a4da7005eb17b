/*
 * Puts a test's game into a level in steps that build on each other: the scene's build entry is
 * looked up, the choice is recorded, the scene is switched, one frame runs, and then the intro is
 * skipped. A missing index, a refused switch and an intro that does not end all throw, so a test
 * needs no checks of its own after the call.
 */
#include "LevelStart.hpp"

#include "game/support/IntroSkip.hpp"
#include "platform/core/LaunchOptions.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/InputRecording.hpp"
#include "platform/render/RenderModule.hpp"
#include "progress/LevelFromCommandLine.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform::testing {

const BuildEntry& SceneAt(Harness& game, int index) {
    // Compares the entry's own index field, not its place in the list; the first match wins.
    for (const BuildEntry& entry : game.engine->Scenes().BuildList()) {
        if (entry.index == index) {
            return entry;
        }
    }
    throw std::runtime_error("no scene " + std::to_string(index) + " in the build list");
}

void SwitchAsCommandLine(Harness& game, int index) {
    const BuildEntry& entry = SceneAt(game, index);
    // Both records are made before the switch, so code that runs while the scene is built already
    // finds the choice.
    game.Context().Static<LaunchOptions>().scene = SceneChoice{.index = index, .name = {}};
    ellor::RecordLevelChosenOnCommandLine(game.Context(), entry);
    if (!game.engine->Scenes().SwitchNow(entry)) {
        const auto log = game.EngineLog();
        // The last engine log line gives the reason; back() on an empty log would be undefined,
        // hence the check.
        throw std::runtime_error(entry.file + " refused: " + (log.empty() ? "" : log.back()));
    }
}

void StartAsCommandLine(Harness& game, int index) {
    SwitchAsCommandLine(game, index);
    game.Frame();
}

void StartPastTheIntro(Harness& game, int index) {
    StartAsCommandLine(game, index);
    if (!ellor::testing::SkipIntro(game)) {
        throw std::runtime_error(SceneAt(game, index).file + ": the intro does not end at a skip");
    }
}

void DrawNothing(Harness& game) {
    game.engine->Module<RenderModule>()->DrawOnlyWhen([] { return false; });
}

void SaveRecordingIfAsked(const Harness& game, const std::string& name) {
    const char* dir = std::getenv("ELLOR_PLAY_RECORDINGS");
    if (!dir) {
        return;
    }
    if (const auto recording = game.Recording()) {
        WriteRecording(*recording, std::filesystem::path(dir) / (name + ".replay.json"));
    }
}

} // namespace platform::testing
