// The controller field of scene data and the game's animation files.
#include "AnimFixture.hpp"
#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/animator/AnimatorControllerLibrary.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// One state playing one clip, with no parameters, transitions or tracks, for tests that care only
// about how the file is found and shared.
constexpr std::string_view kTiny =
    R"({"format":1,"clips":[{"name":"A","length":1}],"states":[{"name":"A","clip":"A"}]})";

class ControllerAsset : public AnimFixture {};

// Finds the property matching both target and name, since several targets can key the same name.
// The result points into the controller's own list, so it is valid only while that controller
// lives; it is null when nothing matches.
const AnimatedProperty* FindProperty(const AnimatorController& c, std::string_view target,
                                     std::string_view name) {
    for (const auto& p : c.properties) {
        if (p.target == target && p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace

// Speed belongs to the component and not to the loaded file, so B's speed of 2 must not give it a
// controller of its own.
TEST_F(ControllerAsset, AnimatorsNamingTheSameFileShareOneLoadedController) {
    WriteController("figures/tiny", kTiny);
    auto game = Start(R"({"format":1,"objects":[
        {"name":"A","components":[{"type":"Animator","controller":"figures/tiny"}]},
        {"name":"B","components":[{"type":"Animator","controller":"figures/tiny","speed":2}]}]})");
    auto& a = game->Find<Animator>("A");
    auto& b = game->Find<Animator>("B");
    ASSERT_TRUE(a.controller);
    EXPECT_EQ(a.controller.controller, b.controller.controller);
    EXPECT_EQ(a.controller.path, "figures/tiny");
    EXPECT_EQ(b.speed, 2.0f);
    EXPECT_EQ(a.CurrentStateName(), "A");
}

TEST_F(ControllerAsset, ABrokenOrMissingControllerRefusesTheSceneNamingFileAndField) {
    WriteController("broken", R"({"format":1,"clips":[{"name":"A","length":0}],"states":[{"name":"A"}]})");
    // The controller text is pasted into the scene as raw JSON. String cases therefore carry their
    // own quotes, while 3 goes in as a number to test the wrong type.
    struct Case {
        std::string controller;
        std::vector<std::string> mentions;
    };
    // In order: a file with a zero clip length, a file that does not exist, a path that climbs out
    // of the animations folder, and a value that is not a path.
    const std::vector<Case> cases = {
        {"\"broken\"", {"Animator.controller", "animations/broken.json", "clips[0].length"}},
        {"\"nothing/here\"", {"Animator.controller", "animations/nothing/here.json"}},
        {"\"../scenes/level\"", {"Animator.controller", "inside the animations folder"}},
        {"3", {"Animator.controller", "expected an animation controller path"}},
    };
    for (const auto& c : cases) {
        const std::string message = Refusal(R"({"format":1,"objects":[{"name":"Hero","components":[
            {"type":"Animator","controller":)" +
                                            c.controller + "}]}]}");
        for (const auto& mention : c.mentions) {
            // Checks are not fatal, so one run shows every missing mention for every case, each
            // with the full message.
            EXPECT_NE(message.find(mention), std::string::npos) << c.controller << ": " << message;
        }
        // The object's path is required in all cases, so that a refusal leads to the right place
        // in the scene.
        EXPECT_NE(message.find("/Hero"), std::string::npos) << message;
    }
}

// An explicit null is accepted, unlike a missing file. The trigger call and the three frames must
// together log a single warning, and the state name stays empty.
TEST_F(ControllerAsset, NullControllerLoadsAndAnimatesNothing) {
    auto game = Start(R"({"format":1,"objects":[{"name":"Hero","components":[
        {"type":"Animator","controller":null}]}]})");
    auto& animator = game->Find<Animator>("Hero");
    animator.SetTrigger("Jump");
    game->Frames(3);
    EXPECT_FALSE(animator.HasController());
    EXPECT_EQ(animator.CurrentStateName(), "");
    const auto lines = game->EngineLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("has no controller") != l.npos; }),
              1);
}

// Every animation file the game ships loads without a fault.
TEST(GameAnimations, EveryFileLoads) {
    // These tests read the shipped assets and not a scratch folder, so they use plain TEST without
    // the fixture.
    const std::filesystem::path folder = std::filesystem::path(ELLOR_ASSET_DIR) / "animations";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++files;
        const auto result = LoadAnimatorControllerFile(entry.path());
        // All of a file's errors are joined into one failure text, and the loop goes on to the
        // next file, so one run lists every fault.
        std::string errors;
        for (const auto& e : result.errors) {
            errors += e + "\n";
        }
        EXPECT_TRUE(result.Ok()) << errors;
    }
    // An empty folder would otherwise pass without having checked anything.
    EXPECT_GT(files, 0);
}

TEST(GameAnimations, LoadingBarHoldsExactlyPointNine) {
    const auto result = LoadAnimatorControllerFile(std::filesystem::path(ELLOR_ASSET_DIR) / "animations" /
                                                   "loading_bar.json");
    ASSERT_TRUE(result.Ok());
    const auto& c = *result.controller;
    const auto* bar = FindProperty(c, "Bar", "Slider.value");
    ASSERT_NE(bar, nullptr);
    // The default state is an index into states, and its optional clip is an index into clips,
    // hence the check before it is dereferenced.
    const auto& state = c.states[c.defaultState];
    ASSERT_TRUE(state.clip);
    const auto& clip = c.clips[*state.clip];
    EXPECT_FALSE(state.loop);
    EXPECT_FLOAT_EQ(clip.length, 1.5f);
    // Tracks refer to their property by slot and not by name, which is why the property had to be
    // looked up first.
    const auto track = std::find_if(clip.tracks.begin(), clip.tracks.end(),
                                    [&](const AnimationTrack& t) { return t.property == bar->slot; });
    ASSERT_NE(track, clip.tracks.end());
    EXPECT_EQ(SampleFloat(track->keys, 0), 0.0f);
    // Exact equality is meant here: sampling at the clip's end has to give 0.9f itself, with no
    // interpolation error.
    EXPECT_EQ(SampleFloat(track->keys, clip.length), 0.9f);
}

TEST(GameAnimations, ShowcaseFigureKeysOnlyItsPartsAndHasItsStates) {
    const auto result = LoadAnimatorControllerFile(std::filesystem::path(ELLOR_ASSET_DIR) / "animations" /
                                                   "showcase_figure.json");
    ASSERT_TRUE(result.Ok());
    const auto& c = *result.controller;
    const std::vector<std::string> parts = {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};
    // Keys on the root would compete with the code that moves the figure, so a target outside the
    // list of parts fails, including an empty one.
    for (const auto& p : c.properties) {
        EXPECT_NE(std::find(parts.begin(), parts.end(), p.target), parts.end())
            << p.name << " keys \"" << p.target << "\", not a part (never the root the code moves)";
    }
    for (const auto* name : {"Idle", "Walk", "Jump", "Wave"}) {
        EXPECT_TRUE(c.FindState(name)) << name;
    }
    const auto idle = c.states[*c.FindState("Idle")];
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(c.clips[*idle.clip].length, 1.2f);
    const auto walk = c.states[*c.FindState("Walk")];
    EXPECT_TRUE(walk.loop);
    // The tolerance accepts walk cycles from about 0.4 to 0.6 s, leaving room to tune the gait,
    // while idle is held to 1.2 s.
    EXPECT_NEAR(c.clips[*walk.clip].length, 0.5f, 0.1f);
    ASSERT_TRUE(c.FindParameter("Jump"));
    EXPECT_EQ(c.parameters[*c.FindParameter("Jump")].type, ParameterType::Trigger);
    // The Jump trigger, fired on every airborne tick, must never restart the Jump state.
    const auto jump = c.states[*c.FindState("Jump")];
    // Absorbed triggers are stored as parameter indexes, so the name is resolved to its index
    // before the search.
    EXPECT_NE(std::find(jump.absorbedTriggers.begin(), jump.absorbedTriggers.end(), *c.FindParameter("Jump")),
              jump.absorbedTriggers.end());
    const auto& waveClip = c.clips[*c.states[*c.FindState("Wave")].clip];
    ASSERT_EQ(waveClip.events.size(), 1u);
    // Animation events reach the animator's own object: the model's sound source plays the wave.
    EXPECT_EQ(waveClip.events[0].name, "Play");
    // Breathing stays within 2-3 % on the body.
    const auto* breath = FindProperty(c, "Body", "scale.y");
    ASSERT_NE(breath, nullptr);
    const auto& idleClip = c.clips[*idle.clip];
    // Starts at 1, the unscaled size, so a track that never grows the body leaves the peak there
    // and fails the lower bound. Keys of 1, 1.025 and 1 would give 1.025 and pass.
    float peak = 1;
    for (const auto& t : idleClip.tracks) {
        // Other idle tracks are skipped, so the easing and peak checks apply only to the body's
        // vertical scale.
        if (t.property == breath->slot) {
            for (const auto& k : t.keys) {
                peak = std::max(peak, k.number);
                EXPECT_EQ(k.ease, Ease::Smooth);
            }
        }
    }
    EXPECT_GE(peak, 1.02f);
    EXPECT_LE(peak, 1.03f);
}
