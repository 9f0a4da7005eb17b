// A level-1 run recorded by the harness and played back: across the crystal lift, which keeps
// moving whatever the hero does, so a replay a frame out of step leaves the hero waiting where the
// run rode it. The replay inside the test binary must put the hero where the run had it, frame by
// frame, and end with the same store; `ellor --replay --headless` must play it without a
// divergence. Recorded at 60 and at 30 frames a second: a replay plays the recorded frames
// whatever rate it runs at itself.
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/engine/RunFingerprint.hpp"
#include "platform/input/InputRecording.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/storage/PrefFileFormat.hpp"
#include "player/PlayerHealth.hpp"
#include "support/ReplayKit.hpp"
#include "support/TempFiles.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/wait.h>

using namespace platform;
using namespace platform::testing;

namespace {

constexpr const char* kLift = "/Props/PitLift/Slab";

// What the hero is doing after a frame.
struct HeroState {
    Vec3 position{};
    Vec2 velocity{};
    std::string parent; // the lift's path while riding it
    int coins = 0;
    int health = 0;
    bool operator==(const HeroState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HeroState& s) {
    return out << "at (" << s.position.x << ", " << s.position.y << ") moving (" << s.velocity.x << ", "
               << s.velocity.y << ") under " << s.parent << ", " << s.coins << " coins, " << s.health
               << " hearts";
}

// Nullopt once the level is left (its loading screen has no hero).
std::optional<HeroState> StateOf(Harness& game) {
    if (!game.engine->ActiveScene() || !game.GetScene().Find("Ellor")) {
        return std::nullopt;
    }
    SceneObject& hero = game.Object("Ellor");
    HeroState s;
    s.position = hero.transform.Position();
    s.velocity = game.Find<RigidBody>("Ellor").Velocity();
    s.parent = hero.Parent() ? hero.Parent()->Path() : "";
    s.coins = LevelPilot(game).Coins();
    s.health = game.Find<ellor::PlayerHealth>("Ellor").health;
    return s;
}

struct Rate {
    const char* name;
    float frameDelta;
};

class LevelReplay : public ::testing::TestWithParam<Rate> {};

TEST_P(LevelReplay, PutsTheHeroWhereTheRunHadItFrameByFrameAcrossTheLift) {
    std::map<long long, std::optional<HeroState>> seen; // by the clock's frame count
    bool rodeTheLift = false;
    InputRecording recording;
    {
        HarnessOptions options;
        options.frameDelta = GetParam().frameDelta;
        Harness game(options);
        game.StartRecording();
        DrawNothing(game);
        StartPastTheIntro(game, 1);
        LevelPilot pilot(game);
        pilot.EachFrame([&] {
            seen[game.Context().clock.FrameCount()] = StateOf(game);
            const auto& now = seen.rbegin()->second;
            rodeTheLift = rodeTheLift || (now && now->parent == kLift);
        });
        ASSERT_TRUE(PlayLevel01ToTheFirstBeetle(pilot)) << pilot.Failure();
        // The beetle's loot made certain (a silver coin): the replay must draw it too.
        game.Context().random.QueueInt(0);
        game.Context().random.QueueInt(80);
        ASSERT_TRUE(PlayLevel01FirstBeetle(pilot) && PlayLevel01ToThePit(pilot) &&
                    PlayLevel01FromThePit(pilot))
            << pilot.Failure();
        game.Frames(5);
        recording = *game.Recording();
    }
    ASSERT_TRUE(rodeTheLift);
    ASSERT_TRUE(recording.endStore);

    Harness game;
    StartLikeTheRecording(game, recording);
    DrawNothing(game);
    SwitchAsCommandLine(game, 1);
    for (std::size_t i = 0; i < recording.frames.size(); ++i) {
        const RecordedFrame& frame = recording.frames[i];
        PlayRecordedFrame(game, frame);
        const auto at = seen.find(game.Context().clock.FrameCount());
        if (at != seen.end()) {
            ASSERT_EQ(StateOf(game), at->second) << "frame " << i;
        }
        ASSERT_EQ(RunFingerprint(game.Context(), game.engine->ActiveScene()), frame.check) << "frame " << i;
    }
    EXPECT_EQ(WritePrefFile(game.prefs->Live()), *recording.endStore);

    // The game itself, headless, from the same recording.
    TempDir dir;
    WriteRecording(recording, dir / "run.json");
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                std::string(ELLOR_EXECUTABLE) + "' --scene 1 --headless --replay '" +
                                (dir / "run.json").string() + "' --prefs '" + (dir / "prefs").string() +
                                "' >'" + (dir / "log.txt").string() + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    const std::string log = ReadText(dir / "log.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_NE(log.find("replayed " + std::to_string(recording.frames.size()) + " frames"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("diverged"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Rates, LevelReplay,
                         ::testing::Values(Rate{"At60Hz", 1.0f / 60.0f}, Rate{"At30Hz", 1.0f / 30.0f}),
                         [](const ::testing::TestParamInfo<Rate>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
