/*
 * Finds the scene's first intro and runs the game until it has ended and the actors' delay has
 * passed. Skipping taps Enter and allows 30 frames; watching sends no input and turns its limit in
 * seconds into frames.
 */
#include "game/support/IntroSkip.hpp"

namespace ellor::testing {

IntroCam* IntroOf(platform::testing::Harness& game) {
    const auto intros = game.GetScene().FindAll<IntroCam>(true);
    return intros.empty() ? nullptr : intros.front().Get();
}

namespace {
bool EndsWithin(platform::testing::Harness& game, IntroCam& intro, int frames) {
    if (!game.RunUntil([&] { return intro.Ended(); }, frames)) {
        return false;
    }
    // The extra 0.1 s carries the run past the delay instead of stopping right on it.
    game.RunFor(IntroCam::kActorsDelaySeconds + 0.1f);
    return true;
}
} // namespace

bool SkipIntro(platform::testing::Harness& game) {
    IntroCam* intro = IntroOf(game);
    // Nothing to skip is a success here, while WatchIntro fails without an intro.
    if (!intro || intro->Ended()) {
        return true;
    }
    game.input.Tap(platform::Key::Enter);
    return EndsWithin(game, *intro, 30);
}

bool WatchIntro(platform::testing::Harness& game, float maxSeconds) {
    IntroCam* intro = IntroOf(game);
    if (!intro) {
        return false;
    }
    return EndsWithin(game, *intro, static_cast<int>(maxSeconds / game.options.frameDelta));
}

} // namespace ellor::testing
