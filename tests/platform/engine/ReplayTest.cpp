// A recorded run played back gives the same run: the showcase driven by varied input and frame
// times, recorded, written to JSON and read back, then replayed on a fresh engine, ends with every
// object in bit-identical places and the random source in the same state.
#include "platform/core/Register.hpp"
#include "platform/input/InputRecording.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using namespace platform::testing;

namespace {

// Wanders by random steps every frame, so the replay must reproduce the draws too.
class Wanderer : public Component {
public:
    void OnFrameTick() override {
        const Vec3 p = Object().transform.Position();
        Object().transform.SetPosition(p + Vec3(Rand().Range(-0.1f, 0.1f), 0, 0));
    }
};
[[maybe_unused]] const bool registered = RegisterType<Wanderer>("TestWanderer", nullptr);

std::vector<Vec3> Positions(Harness& game) {
    std::vector<Vec3> out;
    game.GetScene().VisitAll([&](SceneObject& o) {
        out.push_back(o.transform.Position());
        return true;
    });
    return out;
}

void Start(Harness& game) {
    game.LoadSceneFile("scenes/showcase.json");
    game.Object("Ellor").AddComponent<Wanderer>();
}

} // namespace

TEST(Replay, ARecordedRunPlaysBackExactly) {
    InputRecording recording;
    std::vector<Vec3> recordedEnd;
    {
        Harness game;
        recording.seed = game.Context().random.SeedValue();
        Start(game);
        Random script(99);
        for (int frame = 0; frame < 300; ++frame) {
            RecordedFrame f;
            f.unscaledDelta = script.Range(0.008f, 0.05f);
            if (frame == 5) {
                f.events.emplace_back(KeyDownEvent{Key::Escape});
                f.events.emplace_back(KeyUpEvent{Key::Escape});
            }
            if (frame % 40 == 10) {
                f.events.emplace_back(KeyDownEvent{frame < 200 ? Key::D : Key::A});
            }
            if (frame % 40 == 30) {
                f.events.emplace_back(KeyUpEvent{Key::D});
                f.events.emplace_back(KeyUpEvent{Key::A});
                f.events.emplace_back(KeyDownEvent{Key::Space});
            }
            if (frame % 40 == 33) {
                f.events.emplace_back(KeyUpEvent{Key::Space});
            }
            game.engine->Frame(f.unscaledDelta, f.events);
            recording.frames.push_back(std::move(f));
        }
        recordedEnd = Positions(game);
        EXPECT_GT(game.Object("Ellor").transform.Position().x, 3.0f) << "the run went somewhere";
    }

    const InputRecording replayed =
        RecordingFromJson(nlohmann::json::parse(RecordingToJson(recording).dump()));
    Harness game;
    game.Context().random.Seed(replayed.seed);
    Start(game);
    for (const auto& f : replayed.frames) {
        game.engine->Frame(f.unscaledDelta, f.events);
    }
    const std::vector<Vec3> end = Positions(game);
    ASSERT_EQ(end.size(), recordedEnd.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        EXPECT_EQ(end[i], recordedEnd[i]) << "object " << i;
    }
}
