#pragma once
// The cooldown icons of the hero's abilities for keyboard play: three per staff (slots 1, 2, 3),
// each a radially filled image. Holding a slot's key while its icon is ready and the hero is not
// locked fills the icon, which then empties over the slot's cooldown; the icon's fill is the state.
// It fires nothing itself (the staff weapons keep their own shot timers); all fifteen slots run
// every frame, whichever staff is equipped. The lock keeps a countdown from starting, never stops
// one that runs. Groups, in declaration and update order: Poison (no prefix), Fire (f), Ice (i),
// Wind (w), Abyss (a). A slot without a key never starts.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/input/Key.hpp"

#include <optional>

namespace platform {
class Image;
} // namespace platform

namespace ellor {

class KeyBoardController;

class Abilities : public platform::Component {
public:
    // Poison
    platform::Ref<platform::Image> abilityImage1, abilityImage2, abilityImage3;
    float cooldown1 = 5, cooldown2 = 5, cooldown3 = 5;
    bool isCooldown = false, isCooldown2 = false, isCooldown3 = false;
    std::optional<platform::Key> ability1, ability2, ability3;
    // Fire
    platform::Ref<platform::Image> fabilityImage1, fabilityImage2, fabilityImage3;
    float fcooldown1 = 5, fcooldown2 = 5, fcooldown3 = 5;
    bool fisCooldown = false, fisCooldown2 = false, fisCooldown3 = false;
    std::optional<platform::Key> fability1, fability2, fability3;
    // Ice
    platform::Ref<platform::Image> iabilityImage1, iabilityImage2, iabilityImage3;
    float icooldown1 = 5, icooldown2 = 5, icooldown3 = 5;
    bool iisCooldown = false, iisCooldown2 = false, iisCooldown3 = false;
    std::optional<platform::Key> iability1, iability2, iability3;
    // Wind
    platform::Ref<platform::Image> wabilityImage1, wabilityImage2, wabilityImage3;
    float wcooldown1 = 5, wcooldown2 = 5, wcooldown3 = 5;
    bool wisCooldown = false, wisCooldown2 = false, wisCooldown3 = false;
    std::optional<platform::Key> wability1, wability2, wability3;
    // Abyss
    platform::Ref<platform::Image> aabilityImage1, aabilityImage2, aabilityImage3;
    float acooldown1 = 5, acooldown2 = 5, acooldown3 = 5;
    bool aisCooldown = false, aisCooldown2 = false, aisCooldown3 = false;
    std::optional<platform::Key> aability1, aability2, aability3;

    platform::Ref<KeyBoardController> _controller; // the scene's first

    void OnFirstTick() override;
    void OnFrameTick() override;
};

} // namespace ellor
