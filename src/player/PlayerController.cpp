/*
 * Turns the hero's contacts into coins, unlocked skills, platform riding and the end of the level.
 * The balance is read once on the first tick, and each later change is written to the stored value
 * and the label together. A scroll uses two tables, indexed like the staff list, to find what to
 * switch on for the active staff. Touching the finish starts a chain of routines: a short wait,
 * the progress step, then the next scene's load, which is handed on to the loading screen.
 */
#include "player/PlayerController.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "player/AbyssWeapon1.hpp"
#include "player/AbyssWeapon2.hpp"
#include "player/FireWeapon1.hpp"
#include "player/FireWeapon2.hpp"
#include "player/IceWeapon1.hpp"
#include "player/IceWeapon2.hpp"
#include "player/Weapon1.hpp"
#include "player/Weapon2.hpp"
#include "player/WindWeapon1.hpp"
#include "player/WindWeapon2.hpp"
#include "progress/CoinBalance.hpp"
#include "progress/Location.hpp"
#include "progress/StaffType.hpp"
#include "ui/LoadingScreenProtocol.hpp"
#include "ui/MobAdsSimple.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace ellor {

namespace {

// PlayerHealth compares the score with its own constant of the same value before it asks for the
// payment, so the two must change together.
constexpr int kRessurectionCost = 15;
constexpr float kFinishDelaySeconds = 0.5f;

// A coin's tag and what it adds to the score.
struct CoinKind {
    std::string_view tag;
    int value;
};
constexpr std::array<CoinKind, 3> kCoins = {{{"BronzeCoin", 1}, {"SilverCoin", 2}, {"GoldCoin", 3}}};

// A skill of one staff: the hero's component that fires it and the objects shown with it.
template <typename Weapon> platform::Component* SkillOf(const platform::SceneObject& hero) {
    return hero.GetComponent<Weapon>().Get();
}
// Pairs a function that finds the component with a pointer to the list member, so one loop can
// serve every staff and both scrolls without a branch for each.
struct Skill {
    platform::Component* (*component)(const platform::SceneObject& hero);
    PlayerController::ObjectList PlayerController::*objects;
};
using StaffSkills = std::array<Skill, kStaffCount>; // indexed by StaffType

// The order of the rows is the link to `allStaffs`: row 1 is used when `allStaffs[1]` is active.
// Moving a row in one place alone would unlock another staff's skill.
constexpr StaffSkills kSkillsL = {{{&SkillOf<Weapon1>, &PlayerController::P_skill_L},
                                   {&SkillOf<IceWeapon1>, &PlayerController::I_skill_L},
                                   {&SkillOf<WindWeapon1>, &PlayerController::W_skill_L},
                                   {&SkillOf<FireWeapon1>, &PlayerController::F_skill_L},
                                   {&SkillOf<AbyssWeapon1>, &PlayerController::A_skill_L}}};
// Same row order as the table above; a scroll named "JScroll" picks this one.
constexpr StaffSkills kSkillsJ = {{{&SkillOf<Weapon2>, &PlayerController::P_skill_J},
                                   {&SkillOf<IceWeapon2>, &PlayerController::I_skill_J},
                                   {&SkillOf<WindWeapon2>, &PlayerController::W_skill_J},
                                   {&SkillOf<FireWeapon2>, &PlayerController::F_skill_J},
                                   {&SkillOf<AbyssWeapon2>, &PlayerController::A_skill_J}}};

} // namespace

PLATFORM_REGISTER(PlayerController, type) {
    type.Field("animator", &PlayerController::animator)
        .Field("loadingScreen", &PlayerController::loadingScreen)
        .Field("loading", &PlayerController::loading)
        .Field("press", &PlayerController::press)
        .Field("bar", &PlayerController::bar)
        .Field("allStaffs", &PlayerController::allStaffs)
        .Field("P_skill_J", &PlayerController::P_skill_J)
        .Field("P_skill_L", &PlayerController::P_skill_L)
        .Field("I_skill_J", &PlayerController::I_skill_J)
        .Field("I_skill_L", &PlayerController::I_skill_L)
        .Field("W_skill_J", &PlayerController::W_skill_J)
        .Field("W_skill_L", &PlayerController::W_skill_L)
        .Field("F_skill_J", &PlayerController::F_skill_J)
        .Field("F_skill_L", &PlayerController::F_skill_L)
        .Field("A_skill_J", &PlayerController::A_skill_J)
        .Field("A_skill_L", &PlayerController::A_skill_L)
        .Field("PickUpStaff", &PlayerController::PickUpStaff)
        .Field("PickUpScroll", &PlayerController::PickUpScroll)
        .Field("Coin", &PlayerController::Coin)
        .Field("score", &PlayerController::score)
        .Field("textScore", &PlayerController::textScore)
        .Field("_mobAdsSimple", &PlayerController::_mobAdsSimple)
        .Operation("ReduceCoinFromRessurection", &PlayerController::ReduceCoinFromRessurection)
        .Operation("TeleportToFinish", &PlayerController::TeleportToFinish);
}

// Runs before play needs the label or the ad component. The scene's own `score` is passed in as
// the fallback, so it must not be changed before the balance is read.
void PlayerController::OnFirstTick() {
    platform::GameClock& clock = Context().clock;
    clock.SetTargetFrameRate(-1);
    clock.SetTimeScale(1);
    _mobAdsSimple = GetComponent<MobAdsSimple>();

    // The scene's score is the balance when nothing is stored.
    score = CoinBalance::Read(Context(), score);
    textScore->SetText(std::to_string(score));

    animator = GetComponent<platform::Animator>();
    Location::Instance().Load();
}

// Keeps the stored balance and the label equal to `score`; call it after changing the field, since
// it takes no amount itself.
void PlayerController::StoreScore() {
    Context().Prefs().SetInt(CoinBalance::kKey, score);
    textScore->SetText(std::to_string(score));
}

// Subtracts without a test of its own: a score of 20 becomes 5, but 10 would become -5 and be
// stored that way.
void PlayerController::ReduceCoinFromRessurection() {
    score -= kRessurectionCost;
    StoreScore();
}

// Handles coins first and scrolls second. An object that is neither leaves the score and the
// skills untouched.
void PlayerController::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& touched = other.Object();
    // A pickup already taken this frame (the hero touching it with two colliders) counts once.
    if (touched.IsDestroyed()) {
        return;
    }
    // The loop does not stop at a match, but the three tags differ, so one object adds its value
    // once: a silver coin takes a score of 7 to 9.
    for (const CoinKind& coin : kCoins) {
        if (touched.tag == coin.tag) {
            score += coin.value;
            // Stored at the moment of pickup, not at the finish, so the balance does not depend on
            // completing the level.
            Context().Prefs().SetInt(CoinBalance::kKey, score);
            Destroy(touched);
            textScore->SetText(std::to_string(score));
            Coin->Play();
        }
    }

    // Scrolls are told apart by the exact object name, while coins go by tag; a renamed scroll
    // object would no longer be picked up.
    const bool scrollL = touched.name == "LScroll";
    const bool scrollJ = touched.name == "JScroll";
    if (!scrollL && !scrollJ) {
        return;
    }
    PickUpScroll->Play();
    Destroy(touched);
    // Only the equipped staff's object is active, so only its skill is unlocked.
    const StaffSkills& skills = scrollL ? kSkillsL : kSkillsJ;
    // Bounded by both sizes, so a staff list shorter than the table is not read past its end.
    for (std::size_t staff = 0; staff < skills.size() && staff < allStaffs.size(); ++staff) {
        if (!allStaffs[staff]->ActiveInHierarchy()) {
            continue;
        }
        // A hero without this component skips the enabling, yet the skill's objects below are
        // still shown.
        if (platform::Component* weapon = skills[staff].component(Object())) {
            weapon->SetEnabled(true);
        }
        for (const auto& shown : this->*skills[staff].objects) {
            shown->SetActive(true);
        }
    }
}

// Each platform contact adds an entry, so a platform touched with two colliders is listed twice
// and needs two exits before it is gone. Becoming the platform's child is what makes the hero move
// with it.
void PlayerController::OnCollisionEnter(const platform::Collision& hit) {
    platform::SceneObject& other = hit.OtherObject();
    if (other.tag == "Platform") {
        _platformsTouched.emplace_back(other);
        Object().SetParent(&other);
    }
    if (other.tag == "Finish") {
        FinishLevel();
    }
}

void PlayerController::OnCollisionExit(const platform::Collision& hit) {
    platform::SceneObject& other = hit.OtherObject();
    if (other.tag != "Platform") {
        return;
    }
    // Only leaving the platform ridden sets the hero down, and onto one it still touches, if any:
    // brushing past another platform never drops it off the one it stands on.
    std::erase_if(_platformsTouched, [](const auto& touched) { return !touched; });
    // Removes one entry, not all entries for this platform, to match the one added per contact.
    const auto left = std::find_if(_platformsTouched.begin(), _platformsTouched.end(),
                                   [&](const auto& touched) { return touched.Get() == &other; });
    if (left != _platformsTouched.end()) {
        _platformsTouched.erase(left); // one touch of it ends; another collider may still touch it
    }
    // The list is updated before this test, so it stays right even when the platform left is not
    // the one ridden. Say A was touched first, then B: leaving A keeps the hero on B, while
    // leaving B puts it on A. If B is still listed through a second contact, B simply becomes the
    // parent again.
    if (Object().Parent() != &other) {
        return;
    }
    Object().SetParent(_platformsTouched.empty() ? nullptr : _platformsTouched.back().Get());
}

// Runs once per level: the flag is set before the routine starts, so a second contact during the
// wait cannot advance the progress twice.
void PlayerController::FinishLevel() {
    if (_levelFinished) {
        return;
    }
    // An ad that is not ready is skipped, and the level ends without waiting for it.
    if (_mobAdsSimple->IsLoaded()) {
        _mobAdsSimple->ShowAd();
    }
    loadingScreen->SetActive(true);
    _levelFinished = true;
    StartRoutine(AdvanceAndLoadNextLevel());
}

// The order matters: progress is loaded, raised by one and checked, and the number is read again
// for the scene to load, because the check may have changed it. Finishing level 3 asks for 4
// unless the check decides otherwise.
platform::Routine PlayerController::AdvanceAndLoadNextLevel() {
    co_await platform::Seconds(kFinishDelaySeconds);
    Location& location = Location::Instance();
    location.Load();
    location.SetCurrentLevelNumber(location.CurrentLevelNumber() + 1);
    location.CheckCurrentLevel();
    // 0 after the last level: the scene after the game's end.
    auto load = Context().Scenes().LoadSceneAsync(location.CurrentLevelNumber());
    // The pending load is moved into the next routine, which owns it from here on; `load` must not
    // be used after this line.
    StartRoutine(ActivateOnKeyPress(std::move(load), Input(), {loading, press, bar}));
}

// Needs an object tagged "Finish" in the scene, as the result of the search is used directly. It
// only moves the hero; the level ends through the collision handler once contact with the finish
// is reported.
void PlayerController::TeleportToFinish() {
    const platform::Vec3 finish = GetScene().FindWithTag("Finish")->transform.Position();
    const float ownZ = Object().transform.Position().z;
    Object().transform.SetPosition(platform::Vec3(finish.x, finish.y, ownZ));
}

} // namespace ellor
