/*
 * Keeps a creature's hit points and shows them on a bar that hides itself. TakeDamage lowers
 * `_health`, redraws the bar, restarts its hide timer and, on the emptying hit, leaves an effect
 * and removes the creature. The first tick has to come before any hit, since it fills `_health`
 * and looks up the animator and the effect.
 */
#include "enemies/BlueSleepHealth.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/ui/Slider.hpp"

namespace ellor {

namespace {
constexpr float kBarSeconds = 5.0f;
} // namespace

PLATFORM_REGISTER(BlueSleepHealth, type) {
    type.Field("BIG", &BlueSleepHealth::BIG)
        .Field("totalHealth", &BlueSleepHealth::totalHealth)
        .Field("healthSlider", &BlueSleepHealth::healthSlider)
        .Field("_hiddenSlider", &BlueSleepHealth::_hiddenSlider)
        .Operation("TakeDamage", &BlueSleepHealth::TakeDamage);
}

void BlueSleepHealth::OnFirstTick() {
    _health = totalHealth;
    animator = GetComponent<platform::Animator>();
    explosion = Context().Assets().FindResource("Explosion1");
    ShowBar();
}

void BlueSleepHealth::TakeDamage(int damage) {
    _health -= static_cast<float>(damage);
    InitHealth();
    animator->SetTrigger("takeDamage");
    if (death.Now(_health)) {
        Die();
    }
}

void BlueSleepHealth::InitHealth() {
    // Each hit starts the bar's time again.
    StopAllRoutines();
    ShowBar();
    _hiddenSlider->SetActive(true);
    StartRoutine(HideBarAfter(kBarSeconds));
}

void BlueSleepHealth::ShowBar() {
    // The slider gets a fraction: 3 of 6 hit points left gives 0.5. `totalHealth` is the divisor,
    // so it must not be 0.
    healthSlider->SetValue(_health / totalHealth);
}

platform::Routine BlueSleepHealth::HideBarAfter(float seconds) {
    co_await platform::Seconds(seconds);
    _hiddenSlider->SetActive(false);
}

void BlueSleepHealth::Die() {
    Instantiate(explosion, Object().transform.Position(), platform::Quat(1, 0, 0, 0));
    Destroy(*BIG);
}

} // namespace ellor
