#pragma once
// What the hero gathers in a level and how the level ends: the coin balance (stored under "coin"),
// coins of three values, skill scrolls that unlock the equipped staff's skills, riding platforms,
// and the finish that advances the level progress and loads the next level behind the loading
// screen. It also pays for revivals.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <vector>

namespace platform {
class Animator;
class AudioSource;
class Slider;
class Text;
} // namespace platform

namespace ellor {

class MobAdsSimple;

class PlayerController : public platform::Component {
public:
    using ObjectList = std::vector<platform::Ref<platform::SceneObject>>;

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::SceneObject> loadingScreen;
    platform::Ref<platform::SceneObject> loading;
    platform::Ref<platform::SceneObject> press;
    platform::Ref<platform::Slider> bar;
    ObjectList allStaffs; // indexed by StaffType
    ObjectList P_skill_J, P_skill_L;
    ObjectList I_skill_J, I_skill_L;
    ObjectList W_skill_J, W_skill_L;
    ObjectList F_skill_J, F_skill_L;
    ObjectList A_skill_J, A_skill_L;
    platform::Ref<platform::AudioSource> PickUpStaff; // nothing plays it
    platform::Ref<platform::AudioSource> PickUpScroll;
    platform::Ref<platform::AudioSource> Coin;
    int score = 0; // the scene value is the balance when nothing is stored yet
    platform::Ref<platform::Text> textScore;
    platform::Ref<MobAdsSimple> _mobAdsSimple;

    // Pays a revival: score − 15, stored, label refreshed. The caller checks score ≥ 15 first.
    void ReduceCoinFromRessurection();
    // Puts the hero at the finish (x and y; the hero keeps its z).
    void TeleportToFinish();

private:
    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& hit) override;
    void OnCollisionExit(const platform::Collision& hit) override;

    void StoreScore();
    void FinishLevel();
    platform::Routine AdvanceAndLoadNextLevel();

    bool _levelFinished = false; // a finish touched again while the next level loads is ignored
    // Platforms the hero touches, oldest first; it rides the one it touched last.
    std::vector<platform::Ref<platform::SceneObject>> _platformsTouched;
};

} // namespace ellor
