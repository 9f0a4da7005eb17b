#pragma once
// The cooldown icons of the hero's abilities for touch play, three per staff like the keyboard's
// (Abilities): a press of an ability button raises its slot's request, and the icon then fills and
// empties over the slot's cooldown (AbilityCountdown, shared with the keyboard's icons). A request
// made while the hero is locked waits until the lock ends; a press while the slot runs changes
// nothing and is not remembered. Groups in update order: Poison (no prefix), Fire (f), Ice (i),
// Wind (w), Abyss (a); J is slot 1, K slot 2, L slot 3.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Image;
} // namespace platform

namespace ellor {

class KeyBoardController;

class MobileAbilities : public platform::Component {
public:
    // Poison
    platform::Ref<platform::Image> abilityImage1, abilityImage2, abilityImage3;
    float cooldown1 = 5, cooldown2 = 5, cooldown3 = 5;
    // The requests, one per slot of every group.
    bool j = false, k = false, l = false;
    bool fj = false, fk = false, fl = false;
    bool ij = false, ik = false, il = false;
    bool wj = false, wk = false, wl = false;
    bool aj = false, ak = false, al = false;
    bool isCooldown = false, isCooldown2 = false, isCooldown3 = false;
    // Fire
    platform::Ref<platform::Image> fabilityImage1, fabilityImage2, fabilityImage3;
    float fcooldown1 = 5, fcooldown2 = 5, fcooldown3 = 5;
    bool fisCooldown = false, fisCooldown2 = false, fisCooldown3 = false;
    // Ice
    platform::Ref<platform::Image> iabilityImage1, iabilityImage2, iabilityImage3;
    float icooldown1 = 5, icooldown2 = 5, icooldown3 = 5;
    bool iisCooldown = false, iisCooldown2 = false, iisCooldown3 = false;
    // Wind
    platform::Ref<platform::Image> wabilityImage1, wabilityImage2, wabilityImage3;
    float wcooldown1 = 5, wcooldown2 = 5, wcooldown3 = 5;
    bool wisCooldown = false, wisCooldown2 = false, wisCooldown3 = false;
    // Abyss
    platform::Ref<platform::Image> aabilityImage1, aabilityImage2, aabilityImage3;
    float acooldown1 = 5, acooldown2 = 5, acooldown3 = 5;
    bool aisCooldown = false, aisCooldown2 = false, aisCooldown3 = false;

    platform::Ref<KeyBoardController> _controller; // the scene's first

    // Bound to the ability buttons: each raises its slot's request.
    void J();
    void K();
    void L();
    void FJ();
    void FK();
    void FL();
    void IJ();
    void IK();
    void IL();
    void WJ();
    void WK();
    void WL();
    void AJ();
    void AK();
    void AL();

    void OnFirstTick() override;
    void OnFrameTick() override;
};

} // namespace ellor
