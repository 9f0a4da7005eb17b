// Random play of the showcase: half a minute of random keys, taps and frame times. Nothing may go
// NaN, nothing may be logged as failing, and the scene must not grow or lose objects by itself.
#include "support/Harness.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
std::size_t CountObjects(Harness& game, bool& finite) {
    std::size_t count = 0;
    game.GetScene().VisitAll([&](SceneObject& o) {
        const Vec3 p = o.transform.Position();
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        ++count;
        return true;
    });
    return count;
}
} // namespace

TEST(Monkey, RandomPlayOfTheShowcaseStaysSound) {
    Harness game;
    game.LoadSceneFile("scenes/showcase.json");
    game.Frame();
    bool finite = true;
    const std::size_t objects = CountObjects(game, finite);
    const Key keys[] = {Key::A, Key::D,   Key::Space,  Key::W,     Key::UpArrow,   Key::Q,
                        Key::E, Key::Tab, Key::Escape, Key::Enter, Key::DownArrow, Key::LeftArrow};
    Random monkey(2026);
    for (int frame = 0; frame < 1800; ++frame) {
        const int presses = monkey.Range(0, 3);
        for (int i = 0; i < presses; ++i) {
            const Key key = keys[monkey.Range(0, static_cast<int>(std::size(keys)))];
            if (monkey.Range(0, 2) == 0) {
                game.input.Press(key);
            } else {
                game.input.Release(key);
            }
        }
        if (monkey.Range(0, 30) == 0) {
            const Vec2 at(monkey.Range(0.0f, 1920.0f), monkey.Range(0.0f, 1080.0f));
            game.input.PointerDown(0, at);
            game.input.PointerUp(0, at);
        }
        game.Frame(monkey.Range(0.005f, 0.06f));
    }
    EXPECT_EQ(CountObjects(game, finite), objects);
    EXPECT_TRUE(finite);
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}
