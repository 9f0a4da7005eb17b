/*
 * Plays the game from a test: it steers the hero by key presses or by fingers on the touch
 * buttons, and reads back the hero's state to know when a move is done. A typical move sets the
 * held direction, presses what it needs, then hands a condition and a time limit to Until, which
 * runs frames, applies the registered checks and records the first failure. The held direction and
 * shot are remembered between calls, so a move can leave the hero running into the next one.
 * Directions must therefore go through Hold, or that record no longer matches the input.
 */
#include "LevelPilot.hpp"

#include "bosses/Boss.hpp"
#include "enemies/Chest.hpp"
#include "enemies/CoinEnemy.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Button.hpp"
#include "player/ActiveMover.hpp"
#include "player/KeyBoardController.hpp"
#include "player/MobileController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerHealth.hpp"
#include "support/ScreenPointer.hpp"
#include "ui/GameControls.hpp"
#include "world/EnterHouse.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform::testing {

namespace {
constexpr float kFloorTolerance = 0.1f;
// Shots are pressed every other frame: a fresh key press each time, taken as soon as the staff is ready.
// A finger is simply kept on the basic button, which fires whenever the staff is ready.
constexpr int kShotPressEvery = 2;
// Closer than this the hero backs off to kBackOffTo before shooting (a target it overlaps may be out
// of its shots' way, behind the fire point).
constexpr float kTooClose = 1.0f;
// Must stay above kTooClose: the gap between the two keeps the hero from flipping between backing
// off and shooting.
constexpr float kBackOffTo = 1.6f;
constexpr const char* kTouch = "/AllCanvas/MobileCanvas/Touch";
constexpr const char* kButtons = "/AllCanvas/MobileCanvas/Touch/";
// One finger per button, so a direction stays held while jump is tapped.
constexpr int kLeftFinger = 0;
constexpr int kRightFinger = 1;
// The door's button borrows this finger too, so a held direction is not disturbed.
constexpr int kJumpFinger = 2;
constexpr int kDownFinger = 3;
constexpr int kShotFinger = 4;
} // namespace

LevelPilot::LevelPilot(Harness& game, std::string heroPath) : game(game), heroPath(std::move(heroPath)) {}

LevelPilot::LevelPilot(Harness& game, Controls controls)
    : game(game), heroPath("Ellor"), controls(controls) {}

ellor::KeyBoardController& LevelPilot::Keys() const {
    return game.Find<ellor::KeyBoardController>(heroPath);
}

// Null means the keys move the hero, and the state readers below then ask the keyboard controller
// instead. This follows the hero's ActiveMover, not the controls the pilot was built with.
ellor::MobileController* LevelPilot::TouchMover() const {
    const auto mover = game.Object(heroPath).GetComponent<ellor::ActiveMover>();
    if (!mover || !mover->TouchDrives()) {
        return nullptr;
    }
    return &game.Find<ellor::MobileController>(heroPath);
}

bool LevelPilot::FacesRight() const {
    // Touch play turns the hero by rotation, the keys mirror it.
    return TouchMover() ? game.Object(heroPath).transform.Right().x >= 0 : Keys().facingRight;
}

Vec2 LevelPilot::Hero() const {
    const Vec3 p = game.Object(heroPath).transform.Position();
    return {p.x, p.y};
}

Vec2 LevelPilot::Velocity() const {
    return game.Find<RigidBody>(heroPath).Velocity();
}

bool LevelPilot::Grounded() const {
    const ellor::MobileController* touch = TouchMover();
    return touch ? touch->isGrounded : Keys().isGrounded;
}

bool LevelPilot::InWater() const {
    const ellor::MobileController* touch = TouchMover();
    return touch ? touch->water : Keys().water;
}

std::string LevelPilot::Where() const {
    std::ostringstream out;
    const Vec2 p = Hero();
    const Vec2 v = Velocity();
    out << "hero at (" << p.x << ", " << p.y << "), moving (" << v.x << ", " << v.y << ")"
        << (Grounded() ? ", on the ground" : "") << (InWater() ? ", in water" : "");
    return out.str();
}

// Moves the input from the held direction to the new one: -1 is left, 1 right, 0 neither. The old
// key or finger is let go first, so left and right are never down together. Asking for the
// direction already held does nothing, which lets callers repeat it every frame.
void LevelPilot::Hold(int direction) {
    if (direction == held) {
        return;
    }
    if (controls == Controls::Fingers) {
        if (held != 0) {
            HoldButton(std::string(kButtons) + (held < 0 ? "LeftButton" : "RightButton"),
                       held < 0 ? kLeftFinger : kRightFinger, false);
        }
        if (direction != 0) {
            HoldButton(std::string(kButtons) + (direction < 0 ? "LeftButton" : "RightButton"),
                       direction < 0 ? kLeftFinger : kRightFinger, true);
        }
        held = direction;
        return;
    }
    if (held > 0) {
        game.input.Release(Key::D);
    } else if (held < 0) {
        game.input.Release(Key::A);
    }
    if (direction > 0) {
        game.input.Press(Key::D);
    } else if (direction < 0) {
        game.input.Press(Key::A);
    }
    held = direction;
}

// Presses or lifts one finger and keeps the place of the press in fingerAt. The button name is
// used only for the press, so a lift may pass an empty one.
void LevelPilot::HoldButton(const std::string& button, int finger, bool down) {
    // Lifted where it went down: the buttons may be gone by then (the loading screen hides them).
    Vec2& at = fingerAt[finger];
    if (down) {
        at = BoxOf(game, button).Centre();
        game.input.PointerDown(finger, at);
    } else {
        game.input.PointerUp(finger, at);
    }
}

// Both events are sent before another frame runs. Nothing is kept in fingerAt, since the same
// point serves for both.
void LevelPilot::TapButton(const char* button, int finger) {
    const Vec2 at = BoxOf(game, std::string(kButtons) + button).Centre();
    game.input.PointerDown(finger, at);
    game.input.PointerUp(finger, at);
}

// Keeps a finger on the basic button of the staff in use, or lifts it. Repeated calls with the
// same value do nothing.
void LevelPilot::HoldShot(bool down) {
    if (down == shotHeld) {
        return;
    }
    // Stays empty on release, where HoldButton does not look at it.
    std::string button;
    if (down) {
        // The equipped staff's group is the one shown.
        const SceneObject& touch = game.Object(kTouch);
        for (std::size_t i = 0; i < touch.ChildCount() && button.empty(); ++i) {
            const SceneObject& group = touch.Child(i);
            if (group.name.starts_with("Attack_") && group.ActiveInHierarchy()) {
                button = kButtons + group.name + "/Basic";
            }
        }
        // With no group shown nothing is pressed and shotHeld stays false, so the next call tries
        // again.
        if (button.empty()) {
            return;
        }
    }
    HoldButton(button, kShotFinger, down);
    shotHeld = down;
}

void LevelPilot::Jump() {
    if (controls == Controls::Fingers) {
        TapButton("JumpButton", kJumpFinger);
    } else {
        Tap(Key::Space);
    }
}

void LevelPilot::Down() {
    if (controls == Controls::Fingers) {
        TapButton("DownButton", kDownFinger);
    } else {
        Tap(Key::S);
    }
}

void LevelPilot::Tap(Key key) {
    game.input.Tap(key);
}

// Rounds up to whole frames: at 0.02 s a frame, 0.05 s is 2.5 and becomes 3. The small subtraction
// absorbs float error, so a quotient of 100.00001 stays 100 and does not become 101.
int LevelPilot::FramesIn(float seconds) const {
    return static_cast<int>(std::ceil(seconds / game.options.frameDelta - 1e-4f));
}

float LevelPilot::Now() const {
    return game.Context().clock.Time();
}

// Runs the game until done holds or the time is up. The registered checks are called before done
// each time, so they watch the game during every wait made through here. A timeout returns false.
bool LevelPilot::Until(const std::string& what, const std::function<bool()>& done, float seconds) {
    const int frames = FramesIn(seconds);
    const auto checkedDone = [&] {
        for (const auto& check : checks) {
            check();
        }
        return done();
    };
    if (game.RunUntil(checkedDone, frames)) {
        return true;
    }
    // Only the first failure is kept, as later ones usually follow from it.
    if (failure.empty()) {
        failure = what + ": not done after " + std::to_string(seconds) + " s; " + Where();
    }
    return false;
}

// Counts down inside the condition: at 0.02 s a frame, one second is met at the 50th test of it.
// The limit is a second longer, so the count ends the wait before a timeout can be recorded. Going
// through Until keeps the checks running.
void LevelPilot::Wait(float seconds) {
    int frames = FramesIn(seconds);
    Until(
        "wait", [&] { return --frames <= 0; }, seconds + 1);
}

// The height alone is not enough, as a hero in flight also passes it; it must be grounded and
// nearly without vertical speed. For top = 3, a resting height of 3.05 counts and 3.2 does not.
bool LevelPilot::StandsOn(float top) const {
    return Grounded() && std::abs(Hero().y - top) < kFloorTolerance && std::abs(Velocity().y) < 0.5f;
}

// Picks the direction from the side x lies on and leaves it held on return, so the hero keeps
// running into the next move. Call Stop to end the run.
bool LevelPilot::RunTo(float x) {
    const int direction = x >= Hero().x ? 1 : -1;
    Hold(direction);
    return Until("run to x = " + std::to_string(x),
                 [&] { return direction > 0 ? Hero().x >= x : Hero().x <= x; });
}

// Jumps out of the run without stopping at the takeoff. The direction is chosen only after the
// run, from where the hero then is.
bool LevelPilot::JumpOnto(float takeoff, float landX, float top, bool airJump) {
    if (!RunTo(takeoff)) {
        return false;
    }
    return JumpUp(landX, top, landX >= Hero().x ? 1 : -1, airJump);
}

bool LevelPilot::JumpUp(float landX, float top, int direction, bool airJump) {
    Hold(direction);
    Jump();
    // The press needs a frame to act. A hero still standing has a vertical speed of 0, which would
    // already pass the top-of-jump test below.
    game.Frame();
    if (airJump) {
        // The second press near the top of the first jump carries the hero highest.
        if (!Until(
                "reach the top of the jump", [&] { return Velocity().y <= 1.0f; }, 2)) {
            return false;
        }
        Jump();
        game.Frame();
    }
    const std::string what = "land on y = " + std::to_string(top) + " at x " +
                             (direction > 0 ? ">= " : "<= ") + std::to_string(landX);
    // Both parts must hold at once. A hero that lands short of landX keeps running, as the
    // direction is still held, and succeeds if it gets there on the same level in time.
    return Until(
        what, [&] { return StandsOn(top) && (direction > 0 ? Hero().x >= landX : Hero().x <= landX); }, 4);
}

bool LevelPilot::LandOn(float top, float seconds) {
    return Until(
        "land on y = " + std::to_string(top), [&] { return StandsOn(top); }, seconds);
}

bool LevelPilot::DropTo(float top) {
    Down();
    game.Frame();
    return LandOn(top);
}

// Only presses down and lets one frame pass. The result is always true and does not tell whether
// the hero fell; DropTo waits for the landing.
bool LevelPilot::Drop() {
    Down();
    game.Frame();
    return true;
}

// Releasing the direction is not enough, as the hero may still slide or fall; it waits for ground
// and almost no sideways speed.
bool LevelPilot::Stop() {
    Hold(0);
    return Until(
        "stand still", [&] { return Grounded() && std::abs(Velocity().x) < 0.01f; }, 2);
}

// Waits for the door's button to show, uses it, then waits for the hero to be within 0.3 of
// arrival on both axes and for the fade to end. Without the fade object there would be nothing to
// tell the end by, so that case fails at once.
bool LevelPilot::GoThroughDoor(const std::string& button, Vec2 arrival) {
    const Ref<SceneObject> found = game.GetScene().FindPath(button);
    const Ref<ellor::EnterHouse> house = found ? found->GetComponent<ellor::EnterHouse>() : nullptr;
    if (!house || !house->fade) {
        failure = "go through the door: no house button with a fade at " + button;
        return false;
    }
    const auto& press = found->GetComponent<platform::Button>();
    if (!Until(
            "see the door's button " + button, [&] { return press && press->IsActiveAndEnabled(); }, 2)) {
        return false;
    }
    if (controls == Controls::Fingers) {
        // The button is given by its full path, so TapButton, which adds the touch buttons' path
        // in front, cannot be used.
        const Vec2 at = BoxOf(game, button).Centre();
        game.input.PointerDown(kJumpFinger, at);
        game.input.PointerUp(kJumpFinger, at);
    } else {
        Tap(ellor::kInteractKey);
    }
    const SceneObject& fade = *house->fade;
    return Until(
               "arrive at (" + std::to_string(arrival.x) + ", " + std::to_string(arrival.y) + ")",
               [&] { return std::abs(Hero().x - arrival.x) < 0.3f && std::abs(Hero().y - arrival.y) < 0.3f; },
               2) &&
           Until(
               "the fade goes", [&] { return !fade.ActiveInHierarchy(); }, 4);
}

// The loading screen coming up is the sign that the finish was touched. The run also ends at
// limit, so a hero that misses the finish does not run on for the full 30 seconds.
bool LevelPilot::ReachFinish(float limit) {
    Hold(1);
    const SceneObject& loadingScreen = game.Object("/LoadingScreen");
    const bool shown = Until(
        "touch the finish", [&] { return loadingScreen.ActiveInHierarchy() || Hero().x >= limit; }, 30);
    Hold(0);
    // Until succeeded here because of limit, so it recorded nothing and the failure has to be
    // written by hand.
    if (shown && !loadingScreen.ActiveInHierarchy() && failure.empty()) {
        failure = "touch the finish: ran to x = " + std::to_string(limit) + " without it; " + Where();
    }
    return shown && loadingScreen.ActiveInHierarchy();
}

bool LevelPilot::Exists(const std::string& path) const {
    const Ref<SceneObject> found = game.GetScene().FindPath(path);
    return found && !found->IsDestroyed();
}

Vec2 LevelPilot::PositionOf(const std::string& path) const {
    const Vec3 p = game.Object(path).transform.Position();
    return {p.x, p.y};
}

// Riding is read from the scene tree: the hero counts as aboard while the platform is its direct
// parent.
bool LevelPilot::Rides(const std::string& path) const {
    return game.Object(heroPath).Parent() == &game.Object(path);
}

// For a platform that goes back and forth. It boards near boardX and steps off once the platform,
// not the hero, has passed leaveX.
bool LevelPilot::RideAcross(const std::string& path, float boardX, int direction, float leaveX, float landX,
                            float top) {
    float last = 0;
    bool first = true;
    // True when the platform is less than 1 from boardX and moving against the ride, that is,
    // towards the waiting hero. With direction 1 and boardX 10, a step from 10.9 to 10.8 counts,
    // while 10.8 to 10.9 does not. The first call has no earlier position to compare and is false.
    const auto comingBack = [&] {
        const float now = PositionOf(path).x;
        const bool coming = !first && (now - last) * static_cast<float>(direction) < 0;
        first = false;
        last = now;
        return coming && std::abs(now - boardX) < 1;
    };
    const auto past = [&] {
        const float x = PositionOf(path).x;
        return direction > 0 ? x >= leaveX : x <= leaveX;
    };
    return Ride(path, direction, comingBack, past, landX, top);
}

// For a platform on a round trip: boarding and leaving are points, met within 0.2 on both axes.
// Here direction only says which way the hero walks on and off.
bool LevelPilot::RideLoop(const std::string& path, Vec2 boardAt, int direction, Vec2 leaveAt, float landX,
                          float top) {
    const auto near = [&](Vec2 at) {
        const Vec2 now = PositionOf(path);
        return std::abs(now.x - at.x) < 0.2f && std::abs(now.y - at.y) < 0.2f;
    };
    return Ride(
        path, direction, [&] { return near(boardAt); }, [&] { return near(leaveAt); }, landX, top);
}

// The steps shared by both rides: stand still, wait for ready, walk aboard, ride until there, walk
// off. The callers' conditions keep their state in locals of the caller, which live until this
// returns.
bool LevelPilot::Ride(const std::string& path, int direction, const std::function<bool()>& ready,
                      const std::function<bool()>& there, float landX, float top) {
    if (!Stop()) {
        return false;
    }
    const auto ahead = [&](float x, float of) { return direction > 0 ? x >= of : x <= of; };
    if (!Until("wait for " + path, ready, 30)) {
        return false;
    }
    // On board, the hero walks to the platform's front half, so it steps off at once at the far end.
    Hold(direction);
    // The front is 0.8 ahead of the platform's own position: at x = 10 that is 10.8 going right
    // and 9.2 going left. It is read anew on each test, since the platform moves meanwhile.
    if (!Until(
            "board " + path, [&] { return Rides(path); }, 3) ||
        !Until(
            "walk to the front of " + path,
            [&] { return ahead(Hero().x, PositionOf(path).x + 0.8f * static_cast<float>(direction)); }, 2)) {
        return false;
    }
    Hold(0);
    // Losing the platform also ends the wait, so a fallen hero does not use up the 30 seconds; the
    // second Rides test turns that case into false.
    if (!Until(
            "ride " + path, [&] { return there() || !Rides(path); }, 30) ||
        !Rides(path)) {
        return false;
    }
    Hold(direction);
    return Until(
        "step off onto the floor", [&] { return ahead(Hero().x, landX) && StandsOn(top); }, 4);
}

bool LevelPilot::BossFallen(const std::string& path) const {
    const Ref<SceneObject> found = game.GetScene().FindPath(path);
    const Ref<ellor::Boss> boss = found ? found->GetComponent<ellor::Boss>() : Ref<ellor::Boss>();
    return boss && boss->Fallen();
}

bool LevelPilot::ShootDown(const std::string& path, float range, float seconds) {
    return ShootUntil(
        path, "shoot down " + path, [&] { return !Exists(path); }, range, seconds);
}

// An opened chest may stay in the scene, so success is read from its collider being switched off,
// not from the object being gone.
bool LevelPilot::ShootOpen(const std::string& path, float range) {
    const Ref<SceneObject> found = game.GetScene().FindPath(path);
    const Ref<ellor::Chest> chest = found ? found->GetComponent<ellor::Chest>() : nullptr;
    return ShootUntil(
        path, "shoot open " + path, [&] { return chest && !chest->col->Enabled(); }, range, 10);
}

// Each frame it either backs off, closes in, turns round or shoots, until done holds or the time
// is up. The target's side is worked out anew each time, so it may move past the hero.
bool LevelPilot::ShootUntil(const std::string& path, const std::string& what,
                            const std::function<bool()>& done, float range, float seconds) {
    if (!Exists(path)) {
        failure = what + ": it is not there; " + Where();
        return false;
    }
    int frames = 0;
    // Remembered between frames, as the limit depends on it: a gap of 0.9 starts the backing off,
    // 1.3 goes on with it and 1.6 ends it. Coming from further away, 1.3 would not start it.
    bool backingOff = false;
    const bool reached = Until(
        what,
        [&] {
            // Asked before the target is looked up: once it has been shot down, the lookup below
            // would have nothing to return.
            if (done()) {
                return true;
            }
            const float dx = game.GetScene().FindPath(path)->transform.Position().x - Hero().x;
            const int toward = dx >= 0 ? 1 : -1;
            const bool facing = FacesRight() == (toward > 0);
            // Too close, it backs off a little further, so the turn back does not bring it too close.
            backingOff = std::abs(dx) < (backingOff ? kBackOffTo : kTooClose);
            if (backingOff) {
                Hold(-toward);
                return false;
            }
            // Closes in while too far; a one-frame press turns a hero that faces away.
            Hold(std::abs(dx) > range || !facing ? toward : 0);
            // A finger is lifted whenever the hero faces away. With keys, frames counts only the
            // frames spent facing the target, and a shot is tapped on the 2nd, 4th, 6th and so on.
            if (controls == Controls::Fingers) {
                HoldShot(facing);
            } else if (facing && ++frames % kShotPressEvery == 0) {
                Tap(Key::K);
            }
            return false;
        },
        seconds);
    // Runs after a timeout too, so neither the shot nor a direction is left held for the next
    // move.
    HoldShot(false);
    Hold(0);
    return reached;
}

// Lists the active coin objects, nearest first by horizontal distance; height is ignored.
std::vector<SceneObject*> LevelPilot::Drops() const {
    std::vector<SceneObject*> drops;
    game.GetScene().VisitAll([&](SceneObject& object) {
        if (!object.IsDestroyed() && object.ActiveInHierarchy() && object.GetComponent<ellor::CoinEnemy>()) {
            drops.push_back(&object);
        }
        return true;
    });
    const float x = Hero().x;
    std::sort(drops.begin(), drops.end(), [x](const SceneObject* a, const SceneObject* b) {
        return std::abs(a->transform.Position().x - x) < std::abs(b->transform.Position().x - x);
    });
    return drops;
}

bool LevelPilot::CollectDrops(float seconds) {
    // The list is made again after each pickup, because the hero has moved and other loot may have
    // appeared or gone.
    while (!Drops().empty()) {
        const Ref<SceneObject> drop(Drops().front());
        const bool taken = Until(
            "take the loot at x = " + std::to_string(drop->transform.Position().x),
            [&] {
                if (!drop || drop->IsDestroyed()) {
                    return true;
                }
                const float dx = drop->transform.Position().x - Hero().x;
                // Within 0.1 the hero stands and waits; without that margin it could step back and
                // forth over the spot.
                Hold(std::abs(dx) < 0.1f ? 0 : dx > 0 ? 1 : -1);
                return false;
            },
            seconds);
        Hold(0);
        if (!taken) {
            return false;
        }
    }
    return true;
}

int LevelPilot::Hearts() const {
    return game.Find<ellor::PlayerHealth>(heroPath).health;
}

int LevelPilot::Coins() const {
    return game.Find<ellor::PlayerController>(heroPath).score;
}

} // namespace platform::testing
