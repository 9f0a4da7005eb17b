/*
 * Turns a stream of random numbers into one frame of keyboard, pad, mouse and touch input for each
 * call to Play, queued on the harness for the frame that follows. Play first lifts the last
 * frame's press, then steers, rolls for keys, and moves on to the pad, the pointer and the buttons
 * on the screen. Every draw comes from one generator, so adding, dropping or reordering a draw
 * changes the input that follows it for a given seed. The list of held keys and the one open press
 * carry over between frames.
 */
#include "soak/SoakPlayer.hpp"

#include "platform/core/SceneObject.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/Button.hpp"
#include "support/Harness.hpp"
#include "support/ScreenPointer.hpp"

#include <algorithm>
#include <array>

namespace platform::testing {

namespace {
constexpr double kFramesPerSecond = 60.0;

// The keys the game reads for play, as the bindings name them.
constexpr std::array kJumpKeys{Key::Space, Key::W, Key::UpArrow};
// Play indexes this array and the jump keys with Pick(3), and Steer the two below with Pick(2);
// change those counts together with the arrays, or a key is never chosen or the index runs past
// the end.
constexpr std::array kAttackKeys{Key::K, Key::L, Key::J};
constexpr std::array kLeftKeys{Key::A, Key::LeftArrow};
constexpr std::array kRightKeys{Key::D, Key::RightArrow};
} // namespace

SoakPlayer::SoakPlayer(std::uint64_t seed) : random(seed) {}

// The rate is spread over the frames of a second: Chance(3) passes when the draw is below 3 / 60 =
// 0.05, about one frame in twenty.
bool SoakPlayer::Chance(double perSecond) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < perSecond / kFramesPerSecond;
}

// Both ends are included, so Pick(3) gives 0, 1 or 2. The count must be at least 1, as the
// distribution does not allow a range of 0 to -1.
int SoakPlayer::Pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// A key already in the list is not pressed again, so each entry stands for one press that needs
// one release.
void SoakPlayer::HoldKey(Harness& game, Key key) {
    if (std::find(held.begin(), held.end(), key) == held.end()) {
        game.input.Press(key);
        held.push_back(key);
    }
}

void SoakPlayer::LetGo(Harness& game) {
    for (Key key : held) {
        game.input.Release(key);
    }
    held.clear();
    if (pressing) {
        game.input.PointerUp(pressId, pressAt);
        pressing = false;
    }
    // At zero the next Steer chooses a direction at once instead of waiting out the old count.
    steerFrames = 0;
}

// A direction held for a while (mostly onwards, to the right), then another or none.
void SoakPlayer::Steer(Harness& game) {
    if (--steerFrames > 0) {
        return;
    }
    // 15 to 134 frames: a choice lasts from a quarter of a second to a little over two seconds.
    steerFrames = 15 + Pick(120);
    for (Key key : kLeftKeys) {
        if (std::erase(held, key) > 0) {
            game.input.Release(key);
        }
    }
    for (Key key : kRightKeys) {
        if (std::erase(held, key) > 0) {
            game.input.Release(key);
        }
    }
    // Of the ten outcomes 0 to 5 go right, 6 and 7 go left, and 8 and 9 hold neither.
    const int way = Pick(10);
    if (way < 6) {
        HoldKey(game, kRightKeys[static_cast<std::size_t>(Pick(2))]);
    } else if (way < 8) {
        HoldKey(game, kLeftKeys[static_cast<std::size_t>(Pick(2))]);
    }
}

// A frame that plugs the pad in or pulls it out sends nothing else for it, so button and axis
// events go out only while padConnected is true.
void SoakPlayer::UsePad(Harness& game) {
    if (!padConnected) {
        if (Chance(0.5)) {
            game.input.Add(PadAddedEvent{padId});
            padConnected = true;
        }
        return;
    }
    if (Chance(0.05)) { // pulled out mid-play; the next one gets a new id, as SDL gives it
        game.input.Add(PadRemovedEvent{padId});
        padConnected = false;
        ++padId;
        return;
    }
    if (Chance(3)) {
        const auto button = static_cast<GamepadButton>(Pick(static_cast<int>(kGamepadButtonCount)));
        if (Pick(2) == 0) {
            game.input.Add(PadButtonDownEvent{padId, button});
        } else {
            game.input.Add(PadButtonUpEvent{padId, button});
        }
    }
    if (Chance(2)) {
        const auto axis = static_cast<GamepadAxis>(Pick(static_cast<int>(kGamepadAxisCount)));
        const float value = std::uniform_real_distribution<float>(-1.0f, 1.0f)(random);
        // One value in three is exactly zero, which the range alone would hardly ever give, so an
        // axis also comes back to rest.
        game.input.Add(PadAxisEvent{padId, axis, Pick(3) == 0 ? 0.0f : value});
    }
}

void SoakPlayer::UsePointer(Harness& game) {
    const Vec2 screen = RenderModule::Of(game.Context())->Device().OutputSize();
    const auto anywhere = [&] {
        return Vec2(std::uniform_real_distribution<float>(0.0f, screen.x)(random),
                    std::uniform_real_distribution<float>(0.0f, screen.y)(random));
    };
    if (Chance(3)) {
        game.input.Add(MouseMoveEvent{anywhere()});
    }
    if (Chance(0.5)) {
        const Vec2 at = anywhere();
        const int button = Pick(kMouseButtonCount);
        game.input.MouseDown(button, at);
        game.input.MouseUp(button, at);
    }
    if (!pressing && Chance(0.5)) { // a finger somewhere on the screen
        pressing = true;
        pressId = Pick(3);
        pressAt = anywhere();
        game.input.PointerDown(pressId, pressAt);
    }
}

// One of the buttons on the screen, pressed at its centre as a finger does.
void SoakPlayer::PressAButton(Harness& game) {
    std::vector<Ref<Button>> shown;
    for (const Ref<Button>& button : game.GetScene().FindAll<Button>()) {
        if (button->Interactable() && button->Object().ActiveInHierarchy()) {
            shown.push_back(button);
        }
    }
    if (shown.empty()) {
        return;
    }
    const Button& chosen = *shown[static_cast<std::size_t>(Pick(static_cast<int>(shown.size())))];
    try {
        pressAt = BoxOf(game, chosen.Object().Path()).Centre();
    } catch (const std::runtime_error&) {
        return; // not laid out this frame
    }
    // Set only once the button's box is found, so a failed lookup leaves no press for the next
    // Play to lift.
    pressing = true;
    pressId = 0;
    game.input.PointerDown(pressId, pressAt);
}

void SoakPlayer::Play(Harness& game) {
    if (pressing) {
        game.input.PointerUp(pressId, pressAt);
        pressing = false;
    }
    Steer(game);
    // A held jump or attack is let go after a while; taps are down and up in one frame.
    for (Key key : kJumpKeys) {
        // At a rate of 4 a second a held jump lasts about 15 frames on average, which mixes short
        // and long presses.
        if (std::find(held.begin(), held.end(), key) != held.end() && Chance(4)) {
            std::erase(held, key);
            game.input.Release(key);
        }
    }
    if (Chance(2)) {
        HoldKey(game, kJumpKeys[static_cast<std::size_t>(Pick(3))]);
    }
    if (Chance(2)) {
        game.input.Tap(kAttackKeys[static_cast<std::size_t>(Pick(3))]);
    }
    if (Chance(0.4)) {
        game.input.Tap(Key::S);
    }
    if (Chance(0.3)) {
        game.input.Tap(Key::E);
    }
    if (Chance(0.15)) {
        game.input.Tap(Key::Escape);
    }
    if (Chance(0.3)) { // any key at all: Enter, F11, the arrows in menus, keys nothing reads
        game.input.Tap(static_cast<Key>(Pick(static_cast<int>(kKeyCount))));
    }
    UsePad(game);
    UsePointer(game);
    // Only one press can be remembered, so this is skipped when UsePointer has just put a finger
    // down.
    if (!pressing && Chance(0.6)) {
        PressAButton(game);
    }
}

} // namespace platform::testing
