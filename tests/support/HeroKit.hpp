#pragma once
// Helpers for game tests that put the hero (or parts of it) in a small scene: a test animation
// controller that only holds the hero's parameters, stand-ins for the hero's hit effects, and
// counters for what a player would see or hear.
#include "platform/audio/AudioDevice.hpp"
#include "support/Harness.hpp"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
}

namespace platform::testing {

// Gives the animator on the object a controller with the hero's parameters ("Walk", "Jump",
// "Idle", "Shoot", "Death", "Ress") and one state without transitions, so a trigger stays set
// until the test resets it.
void GiveHeroParameters(Harness& game, std::string_view objectPath);

// Registers plain stand-ins for the hit effects the hero's health loads by resource name
// ("PlayerDamage", "PlayerPoisonDamage"). Call before the scene is loaded.
void AddHeroEffects(Harness& game);

// Engine log lines of callbacks stopped by an empty reference (a missing scene wiring).
std::vector<std::string> FailedCallbacks(const Harness& game);

// Active objects of that name in the scene.
int CountObjects(const Harness& game, std::string_view name);

// How many times the source was told to play; by its id, also after its object is gone.
int Plays(Harness& game, AudioSource& source);
int Plays(Harness& game, SourceId source);
// How many times the source was muted (on = true) or unmuted (on = false).
int Mutes(Harness& game, AudioSource& source, bool on);
int Stops(Harness& game, AudioSource& source);

// A JSON scene of the given objects: {"format":1,"objects":[a, b, ...]}.
std::string SceneWith(std::initializer_list<nlohmann::json> objects);

// Level pieces. A box whose top edge is at `top`, centred on x: static ground on layer "Ground",
// with an optional tag.
nlohmann::json GroundBox(std::string name, float x, float top, float width, std::string tag = "Untagged");
// The level's pass-through ledges, one ledge whose top is at `top` (layer "PassPlatform").
nlohmann::json PassPlatforms(float x, float top, float width);
// A trigger zone (water, a pool floor, a poison shot...) centred at (x, y).
nlohmann::json Zone(std::string name, std::string tag, std::string layer, float x, float y, float width,
                    float height);

// The hero "Ellor" with its body (feet at its origin), an animator, the keyboard mover with the
// level values (speed 4, jumpForce 11, mushroomJumpForce 18, two extra jumps, ground test at the
// child "GroundCheck" on "Ground" and "PassPlatform", `_platform` = "/PassPlatforms") and the jump
// sound at "Audio/Jump". `keyboard` overrides or adds KeyBoardController fields; `components` are
// added to the root and `audio` to the "Audio" child (as extra sources on their own children).
struct HeroParts {
    float x = 0;
    float y = 0;
    nlohmann::json keyboard = nlohmann::json::object();
    nlohmann::json components = nlohmann::json::array();
    nlohmann::json audio = nlohmann::json::array();    // child objects of "Audio"
    nlohmann::json children = nlohmann::json::array(); // more children of the root
};
nlohmann::json Hero(const HeroParts& parts = {});

// The hero's health, coins and ad slot on top of `parts`: PlayerHealth (wired to the level canvas
// and game-over screen below, the shields "RessShieldBack" / "RessShieldFront", the marker
// "PoisonShieldMarker", sounds "Audio/Potion", "Audio/Ress1", "Audio/Ress2"), PlayerController
// with `coins` as its scene balance, and MobAdsSimple. `health` overrides PlayerHealth fields.
struct HealthParts {
    int coins = 0;
    nlohmann::json health = nlohmann::json::object();
};
nlohmann::json HeroWithHealth(HeroParts parts = {}, const HealthParts& extra = {});
// "/AllCanvas" with "MobileCanvas/PoisonPanel" (inactive), `heartSlots` images under
// "MobileCanvas/Hearts" ("H0", "H1", ...) and the coin label "MobileCanvas/Coins".
nlohmann::json LevelCanvas(int heartSlots = 6);
// "/GameOverCanvas", inactive, with the given components and children.
nlohmann::json GameOverCanvas(nlohmann::json components = nlohmann::json::array(),
                              nlohmann::json children = nlohmann::json::array());
// The sprites HeroWithHealth uses for full and empty hearts.
inline constexpr const char* kHeartFullArt = "art/test/heart_full.svg";
inline constexpr const char* kHeartEmptyArt = "art/test/heart_empty.svg";
// An object under "Audio" with one source of that clip.
nlohmann::json Sound(std::string name, std::string clip);

} // namespace platform::testing
