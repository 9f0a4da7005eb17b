/*
 * Builds the JSON of small test scenes around a hero and reads back what a run did with them. The
 * builders return JSON values that SceneWith joins into the text a Harness loads; HeroWithHealth
 * adds to the parts it is given and leaves the rest to Hero. The builders are tied together by
 * object names: the paths in the hero's components point at objects made by PassPlatforms,
 * LevelCanvas and GameOverCanvas, so a rename must be made on both sides. GiveHeroParameters needs
 * the scene loaded first, because it looks up the Animator there.
 */
#include "support/HeroKit.hpp"

#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/core/Resources.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform::testing {

namespace {
// The controller has one looping state and no transitions, so setting a parameter never moves it
// out of "Still"; the parameters are there to be set and read.
constexpr std::string_view kHeroParameters = R"({
  "format": 1,
  "clips": [{"name": "still", "length": 1, "loop": true}],
  "parameters": [
    {"name": "Walk", "type": "bool"},
    {"name": "Jump", "type": "trigger"},
    {"name": "Idle", "type": "trigger"},
    {"name": "Shoot", "type": "trigger"},
    {"name": "Death", "type": "trigger"},
    {"name": "Ress", "type": "trigger"}
  ],
  "states": [{"name": "Still", "clip": "still"}]
})";

// A source the device has no record of counts as 0, while a run without a recording device throws,
// so a missing device is not mistaken for silence.
int CountEvents(Harness& game, SourceId source, SourceEvent::Kind kind, bool on) {
    const RecordingAudioDevice* recorder = Recorder(game.Context());
    if (!recorder) {
        throw std::runtime_error("the harness plays through no recording device");
    }
    const SourceRecord* record = recorder->Source(source);
    int count = 0;
    if (record) {
        for (const SourceEvent& event : record->events) {
            // `on` tells muting from unmuting and is ignored for the other kinds; the `false` that
            // Plays and Stops pass has no effect.
            const bool onMatters = kind == SourceEvent::Kind::Mute;
            count += event.kind == kind && (!onMatters || event.on == on) ? 1 : 0;
        }
    }
    return count;
}
} // namespace

void GiveHeroParameters(Harness& game, std::string_view objectPath) {
    // Parsed on the first call only and shared by every harness in the process. A parse that
    // failed is kept as well, so each later call throws the same error.
    static const AnimatorLoadResult parsed = ParseAnimatorControllerText(kHeroParameters, "hero parameters");
    if (!parsed.Ok()) {
        throw std::runtime_error("the test controller does not load: " + parsed.errors.front());
    }
    game.Find<Animator>(objectPath).SetController(AnimatorControllerAsset{"test/hero", parsed.controller});
}

void AddHeroEffects(Harness& game) {
    // Each template has a name and no components, so what is made from it can be told by its name,
    // for example with CountObjects.
    for (const char* name : {"PlayerDamage", "PlayerPoisonDamage"}) {
        game.Context().Assets().AddTemplate(name, nlohmann::json{{"name", name}});
    }
}

std::vector<std::string> FailedCallbacks(const Harness& game) {
    std::vector<std::string> out;
    for (const std::string& line : game.EngineLog()) {
        // Found by the wording of the engine's message: if that wording changes, this text must
        // change with it, or the result is empty whatever happened.
        if (line.find("empty reference") != std::string::npos) {
            out.push_back(line);
        }
    }
    return out;
}

int CountObjects(const Harness& game, std::string_view name) {
    int count = 0;
    game.GetScene().VisitAll([&](SceneObject& o) {
        // Objects below an inactive one are inactive in the hierarchy too, so nothing under it
        // could count.
        if (!o.ActiveInHierarchy()) {
            return false;
        }
        count += o.name == name && !o.IsDestroyed() ? 1 : 0;
        return true;
    });
    return count;
}

int Plays(Harness& game, AudioSource& source) {
    return Plays(game, source.Id());
}

int Plays(Harness& game, SourceId source) {
    return CountEvents(game, source, SourceEvent::Kind::Play, false);
}

int Mutes(Harness& game, AudioSource& source, bool on) {
    return CountEvents(game, source.Id(), SourceEvent::Kind::Mute, on);
}

int Stops(Harness& game, AudioSource& source) {
    return CountEvents(game, source.Id(), SourceEvent::Kind::Stop, false);
}

std::string SceneWith(std::initializer_list<nlohmann::json> objects) {
    // The explicit array makes an empty list of objects come out as [] and not as null.
    nlohmann::json scene = {{"format", 1}, {"objects", nlohmann::json::array()}};
    for (const nlohmann::json& object : objects) {
        scene["objects"].push_back(object);
    }
    return scene.dump();
}

// `top` is the height of the surface to stand on and `x` the middle. The box is 1 high, so its
// centre lies 0.5 lower: a top of 2 puts it at 1.5, reaching from 1 to 2.
nlohmann::json GroundBox(std::string name, float x, float top, float width, std::string tag) {
    return {{"name", std::move(name)},
            {"tag", std::move(tag)},
            {"layer", "Ground"},
            {"position", {x, top - 0.5f}},
            {"components", {{{"type", "BoxCollider"}, {"size", {width, 1.0f}}}}}};
}

// The parent's name is the one the hero's "_platform" path looks for, and the ledge's layer is
// among those the hero takes as ground. The ledge is 0.2 thick: a top of 3 puts its centre at 2.9.
nlohmann::json PassPlatforms(float x, float top, float width) {
    return {{"name", "PassPlatforms"},
            {"children",
             {{{"name", "Ledge"},
               {"layer", "PassPlatform"},
               {"position", {x, top - 0.1f}},
               {"components",
                {{{"type", "BoxCollider"}, {"size", {width, 0.2f}}}, {{"type", "OneWayPlatform"}}}}}}}};
}

// Here `x` and `y` give the centre of the area, unlike GroundBox, which takes the height of its
// upper edge.
nlohmann::json Zone(std::string name, std::string tag, std::string layer, float x, float y, float width,
                    float height) {
    return {{"name", std::move(name)},
            {"tag", std::move(tag)},
            {"layer", std::move(layer)},
            {"position", {x, y}},
            {"components", {{{"type", "BoxCollider"}, {"size", {width, height}}, {"isTrigger", true}}}}};
}

nlohmann::json Sound(std::string name, std::string clip) {
    return {{"name", std::move(name)},
            {"components", {{{"type", "AudioSource"}, {"clip", std::move(clip)}}}}};
}

nlohmann::json Hero(const HeroParts& parts) {
    nlohmann::json keyboard = {{"type", "KeyBoardController"},
                               {"speed", 4},
                               {"jumpForce", 11},
                               {"mushroomJumpForce", 18},
                               {"extraJumpsValue", 2},
                               {"chekRadius", 0.15},
                               {"whatIsGround", {"Ground", "PassPlatform"}},
                               {"groundCheck", "GroundCheck"},
                               {"_platform", "/PassPlatforms"},
                               {"jumpsound", "Audio/Jump"}};
    // Merged key by key: a setting given by the test replaces the default of that name and the
    // others stay. A list such as "whatIsGround" is replaced whole.
    keyboard.update(parts.keyboard);
    // The collider is 1.6 high and shifted up by 0.8, so its lower edge is at the object's
    // position: a hero placed at the `top` of a GroundBox has its feet on the surface.
    nlohmann::json components = {
        {{"type", "RigidBody"}, {"mass", 1.67}, {"gravityScale", 2.5}, {"freezeRotation", true}},
        {{"type", "BoxCollider"}, {"size", {0.6, 1.6}}, {"offset", {0, 0.8}}, {"friction", 0}},
        {{"type", "Animator"}},
        keyboard};
    for (const auto& extra : parts.components) {
        components.push_back(extra);
    }
    nlohmann::json audio = {Sound("Jump", "jump")};
    for (const auto& extra : parts.audio) {
        audio.push_back(extra);
    }
    // These two names serve the "groundCheck" and "jumpsound" paths above. Extra sounds go under
    // the same "Audio" child, so components reach them as "Audio/" and the name.
    nlohmann::json children = {{{"name", "GroundCheck"}}, {{"name", "Audio"}, {"children", audio}}};
    for (const auto& extra : parts.children) {
        children.push_back(extra);
    }
    return {{"name", "Ellor"},          {"tag", "Player"},
            {"layer", "Player"},        {"position", {parts.x, parts.y}},
            {"components", components}, {"children", children}};
}

// `parts` is taken by value, so the additions below do not show in the caller's copy.
nlohmann::json HeroWithHealth(HeroParts parts, const HealthParts& extra) {
    nlohmann::json hearts = nlohmann::json::array();
    for (int i = 0; i < 6; ++i) {
        // Gives H0 to H5, as many as "numOfHearts" says; a LevelCanvas with fewer than 6 slots
        // leaves the last paths without an object.
        hearts.push_back("/AllCanvas/MobileCanvas/Hearts/H" + std::to_string(i));
    }
    nlohmann::json health = {{"type", "PlayerHealth"},
                             {"gameOverCanvas", "/GameOverCanvas"},
                             {"poisonPanel", "/AllCanvas/MobileCanvas/PoisonPanel"},
                             {"_poisonShield", "PoisonShieldMarker"},
                             {"numOfHearts", 6},
                             {"hearts", hearts},
                             {"HeartFull", kHeartFullArt},
                             {"HeartEmpty", kHeartEmptyArt},
                             {"PickUp", "Audio/Potion"},
                             {"_ressShieldBack", "RessShieldBack"},
                             {"_ressShieldFont", "RessShieldFront"},
                             {"_ress1", "Audio/Ress1"},
                             {"_ress2", "Audio/Ress2"}};
    // The test's settings must go in before the push, which stores a copy that later changes to
    // `health` would not reach.
    health.update(extra.health);
    parts.components.push_back(health);
    parts.components.push_back({{"type", "PlayerController"},
                                {"score", extra.coins},
                                {"textScore", "/AllCanvas/MobileCanvas/Coins"}});
    parts.components.push_back({{"type", "MobAdsSimple"}});
    parts.audio.push_back(Sound("Potion", "potion"));
    parts.audio.push_back(Sound("Ress1", "resurrection_1"));
    parts.audio.push_back(Sound("Ress2", "resurrection_2"));
    // The shields named in the health settings start switched off; their names must match those
    // paths exactly.
    for (const char* name : {"RessShieldBack", "RessShieldFront", "PoisonShieldMarker"}) {
        parts.children.push_back({{"name", name}, {"active", false}});
    }
    return Hero(parts);
}

// Slots are numbered from 0: a count of 3 gives H0, H1 and H2, and 0 gives an empty "Hearts"
// object.
nlohmann::json LevelCanvas(int heartSlots) {
    nlohmann::json hearts = nlohmann::json::array();
    for (int i = 0; i < heartSlots; ++i) {
        hearts.push_back({{"name", "H" + std::to_string(i)},
                          {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}});
    }
    // "Coins" carries the Text that the "textScore" path of HeroWithHealth leads to, and
    // "PoisonPanel" starts inactive.
    const nlohmann::json mobile = {
        {"name", "MobileCanvas"},
        {"components", {{{"type", "RectTransform"}}}},
        {"children",
         {{{"name", "PoisonPanel"}, {"active", false}, {"components", {{{"type", "RectTransform"}}}}},
          {{"name", "Hearts"}, {"components", {{{"type", "RectTransform"}}}}, {"children", hearts}},
          {{"name", "Coins"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
    return {{"name", "AllCanvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {mobile}}};
}

nlohmann::json GameOverCanvas(nlohmann::json components, nlohmann::json children) {
    // Kept in a variable so that insert adds it as one component; braces written straight into the
    // call could be read as a list of elements.
    const nlohmann::json canvas = {{"type", "Canvas"}};
    // Puts the Canvas ahead of the caller's components. `components` must be an array, if only an
    // empty one, because insert throws on any other JSON type, null included.
    components.insert(components.begin(), canvas);
    return {
        {"name", "GameOverCanvas"}, {"active", false}, {"components", components}, {"children", children}};
}

} // namespace platform::testing
