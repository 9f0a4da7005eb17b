#pragma once
// Plays a level as a person would, with the keyboard or with fingers on the touch buttons: it holds
// and taps keys or buttons and waits for what the hero does (position, ground, water), never for a
// count of frames. Every wait has a limit; a wait that
// runs out fails the current step with what the hero was doing, so a broken level names its spot.
//
//   LevelPilot pilot(game);
//   pilot.RunTo(17.5);                   // hold right until x >= 17.5
//   pilot.JumpOnto(21, 22.5, 9);          // from x = 21 jump, land on y = 9 at or past x = 22.5
//   pilot.JumpOnto(37.6, 39.6, 13, true); // the same with an air jump near the top
//   pilot.ShootDown("/Actors/FirstBeetle"); // face it and shoot until it is gone
//   pilot.CollectDrops();                // walk into the loot it left
#include "support/Harness.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ellor {
class KeyBoardController;
class MobileController;
} // namespace ellor

namespace platform::testing {

class LevelPilot {
public:
    // Keys: A / D, Space, S, K. Fingers: each on-screen button of "/AllCanvas/MobileCanvas/Touch" held or
    // tapped by a finger of its own (the touch layout must be showing), and no key ever.
    enum class Controls { Keys, Fingers };

    explicit LevelPilot(Harness& game, std::string heroPath = "Ellor");
    LevelPilot(Harness& game, Controls controls);

    Vec2 Hero() const;
    Vec2 Velocity() const;
    bool Grounded() const;
    bool InWater() const;
    // What the hero is doing, for failure messages.
    std::string Where() const;

    // Holds right (direction 1) or left (−1), or lets go (0). Held keys stay held across steps.
    void Hold(int direction);
    // One press of jump or of down (Space or S, or a tap on the button), taken in the next frame.
    void Jump();
    void Down();
    void Tap(Key key);
    // The game's time now, in seconds.
    float Now() const;
    // Frames until the predicate holds; false (and a recorded failure) when `seconds` of game time
    // run out, at whatever frame rate the harness runs.
    bool Until(const std::string& what, const std::function<bool()>& done, float seconds = 10);
    void Wait(float seconds);

    // Runs in the direction of x until the hero passes it.
    bool RunTo(float x);
    // Runs to `takeoff`, jumps (and jumps again near the top when `airJump`), and keeps running until
    // the hero stands on a floor at height `top` at or past `landX`.
    bool JumpOnto(float takeoff, float landX, float top, bool airJump = false);
    // From standing: jumps where it is, optionally air-jumps near the top, holding `direction`.
    bool JumpUp(float landX, float top, int direction, bool airJump);
    // Waits until the hero stands on a floor at height `top`.
    bool LandOn(float top, float seconds = 5);
    // Drops through the ledge the hero stands on and lands on the floor at `top`.
    bool DropTo(float top);
    // Drops through the ledge the hero stands on (into water or a long fall).
    bool Drop();
    // Lets go of the direction keys and waits until the hero stands still.
    bool Stop();
    // The object at the path is in the scene and not being destroyed.
    bool Exists(const std::string& path) const;
    // Where the object at the path is, in the world.
    Vec2 PositionOf(const std::string& path) const;
    // The hero rides the platform at the path (it is the platform's child).
    bool Rides(const std::string& path) const;
    // Waits by the platform at `path` until it comes back towards the hero at `boardX` (within 1 of
    // it, moving against `direction`), runs onto it to its front half and rides it until the
    // platform is past `leaveX`, then runs off it until the hero stands on the floor at `top` past
    // `landX`.
    bool RideAcross(const std::string& path, float boardX, int direction, float leaveX, float landX,
                    float top);
    // The boss at the path has fallen (a boss stays in the scene when beaten).
    bool BossFallen(const std::string& path) const;
    // The same for a platform on a loop: boards it when it is within 0.2 of `boardAt`, steps off
    // when it is within 0.2 of `leaveAt`.
    bool RideLoop(const std::string& path, Vec2 boardAt, int direction, Vec2 leaveAt, float landX, float top);
    // Shoots the basic shot at the object at `path` until it is gone: stands and faces it, steps
    // towards it while it is further than `range`, and shoots as often as the shot is ready. The
    // target must be level with the hero, on the floor the hero stands on.
    bool ShootDown(const std::string& path, float range = 5.5f, float seconds = 20);
    // The same until `done` holds, for a target that is not removed when beaten (a boss).
    bool ShootUntil(const std::string& path, const std::string& what, const std::function<bool()>& done,
                    float range, float seconds);
    // The same at a chest, until it is emptied (its collider off, its loot out).
    bool ShootOpen(const std::string& path, float range = 5.5f);
    // Walks into every piece of dropped loot lying in the scene (coins and potions that popped out of
    // what was destroyed or opened), nearest first, until each is taken. None at all is done at once.
    bool CollectDrops(float seconds = 6);
    // The loot lying in the scene, nearest first.
    std::vector<SceneObject*> Drops() const;
    int Hearts() const;
    int Coins() const;
    // Called at every frame the pilot waits through (checks that watch a whole play).
    void EachFrame(std::function<void()> check) { checks.push_back(std::move(check)); }
    // At a house's door: waits until the door's on-screen button at `button` shows, presses it (the
    // Interact key, or a finger on the button), waits until the hero arrives at `arrival` and until
    // the fade has gone again.
    bool GoThroughDoor(const std::string& button, Vec2 arrival);
    // Runs right (up to x = `limit`) until the hero touches the finish and the loading screen shows.
    bool ReachFinish(float limit);
    bool StandsOn(float top) const;

    const std::string& Failure() const { return failure; }

private:
    // How many of the harness's frames make up `seconds`.
    int FramesIn(float seconds) const;
    ellor::KeyBoardController& Keys() const;
    // Stands still, waits until `ready`, boards the platform at `path` to its front half, rides it
    // until `there` and steps off onto the floor at `top` past `landX`.
    bool Ride(const std::string& path, int direction, const std::function<bool()>& ready,
              const std::function<bool()>& there, float landX, float top);
    // The touch mover when it drives the hero, else none.
    ellor::MobileController* TouchMover() const;
    bool FacesRight() const;
    void TapButton(const char* button, int finger);
    void HoldButton(const std::string& button, int finger, bool down);
    // A finger on the shown staff's basic attack button, or lifted.
    void HoldShot(bool down);

    Harness& game;
    std::string heroPath;
    Controls controls = Controls::Keys;
    Vec2 fingerAt[5]{}; // where each held finger went down
    bool shotHeld = false;
    int held = 0;
    std::string failure;
    std::vector<std::function<void()>> checks;
};

} // namespace platform::testing
