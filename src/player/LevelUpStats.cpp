/*
 * Adds up experience, raises the level and redraws the bar. SetExperience calls LevelUp when the
 * total reaches the current level's need, then works out the bar from the new limits. LevelUp
 * called alone changes only the number and its text.
 */
#include "player/LevelUpStats.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace ellor {

PLATFORM_REGISTER(LevelUpStats, type) {
    type.Field("level", &LevelUpStats::level)
        .Field("lvlText", &LevelUpStats::lvlText)
        .Field("expBarImage", &LevelUpStats::expBarImage)
        .Operation("SetExperience", &LevelUpStats::SetExperience)
        .Operation("LevelUp", &LevelUpStats::LevelUp);
}

int LevelUpStats::ExpNeedToLvlUp(int currentLevel) {
    return 5 * currentLevel * (currentLevel + 1);
}

void LevelUpStats::SetExperience(float exp) {
    _experience += exp;
    auto upper = static_cast<float>(ExpNeedToLvlUp(level));
    auto lower = static_cast<float>(ExpNeedToLvlUp(level - 1));
    // At level 1 a total of 12 passes 10, so the limits become 30 and 10 and the bar shows (12 -
    // 10) / 20 = 0.1.
    if (_experience >= upper) {
        LevelUp();
        upper = static_cast<float>(ExpNeedToLvlUp(level));
        lower = static_cast<float>(ExpNeedToLvlUp(level - 1));
    }
    // The image holds the share clamped to 0 … 1; a bar that would read full starts again empty.
    expBarImage->SetFillAmount((_experience - lower) / (upper - lower));
    if (expBarImage->FillAmount() == 1) {
        expBarImage->SetFillAmount(0);
    }
}

void LevelUpStats::LevelUp() {
    level += 1;
    lvlText->SetText(std::to_string(level));
}

} // namespace ellor
