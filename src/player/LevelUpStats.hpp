#pragma once
// An experience bar with a level number. Level n needs ExpNeedToLvlUp(n) experience in all (10, 30,
// 60, 100, ...); the bar shows the share of the way from the current level's need to the next one.
// Nothing in the game feeds it experience yet; its operations can be bound in a scene.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Image;
class Text;
} // namespace platform

namespace ellor {

class LevelUpStats final : public platform::Component {
public:
    int level = 1;
    platform::Ref<platform::Text> lvlText;      // set per scene object
    platform::Ref<platform::Image> expBarImage; // filled image; set per scene object

    float experience() const { return _experience; }

    // 5 × level × (level + 1): the experience reaching `currentLevel` + 1 takes in all.
    static int ExpNeedToLvlUp(int currentLevel);
    // Adds experience; gains at most one level per call.
    void SetExperience(float exp);
    // One level more, the experience unchanged.
    void LevelUp();

private:
    float _experience = 0;
};

} // namespace ellor
