/*
 * Sets a harness to the state a recorded run began in, then steps it through that run frame by
 * frame. The start call comes first, because it replaces the preference store and seeds the random
 * source. Each frame call then queues the recorded draws and input before the one step that runs
 * the game.
 */
#include "support/ReplayKit.hpp"

#include "platform/backend/null/NullRenderDevice.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/storage/PrefFileFormat.hpp"

#include <stdexcept>

namespace platform::testing {

void StartLikeTheRecording(Harness& game, const InputRecording& recording) {
    RunContext& context = game.Context();
    PrefValues stored;
    std::string error;
    // An empty recorded store skips parsing and leaves the preferences empty; an unreadable one
    // throws before the seed, bindings or store are replaced.
    if (!recording.startStore.empty() && !ReadPrefFile(recording.startStore, stored, error)) {
        throw std::runtime_error("the recorded store is unreadable: " + error);
    }
    game.prefs = std::make_shared<MemoryPrefStore>(std::move(stored));
    context.SetPrefs(game.prefs);
    context.random.Seed(recording.seed);
    context.Bindings().SetEntries(recording.startBindings);
    context.Static<AppActivity>().touchScreen = recording.touchScreen;
    if (recording.maxFrameDelta) {
        context.clock.SetMaxFrameDelta(*recording.maxFrameDelta);
    }
    if (RenderModule* render = RenderModule::Of(context)) {
        render->NullDevice().SetOutputSize(recording.outputSize);
    }
}

void PlayRecordedFrame(Harness& game, const RecordedFrame& frame) {
    RunContext& context = game.Context();
    for (int value : frame.scriptedInts) {
        context.random.QueueInt(value);
    }
    for (float value : frame.scriptedFloats) {
        context.random.QueueFloat(value);
    }
    if (frame.outputSize) {
        if (RenderModule* render = RenderModule::Of(context)) {
            render->NullDevice().SetOutputSize(*frame.outputSize);
        }
    }
    // With both flags set, the loss goes in before the gain.
    if (frame.focusLost) {
        game.input.LoseWindowFocus();
    }
    if (frame.focusGained) {
        game.input.GainWindowFocus();
    }
    for (const InputEvent& event : frame.events) {
        game.input.Add(event);
    }
    game.Frame(frame.unscaledDelta);
}

} // namespace platform::testing
