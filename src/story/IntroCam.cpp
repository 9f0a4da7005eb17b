/*
 * Runs the intro in two steps: the first tick shows the story panel, and CameraDeactive later
 * starts a hand-over that a routine completes after a delay.
 */
#include "story/IntroCam.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace ellor {

namespace {
void ActivateAll(const std::vector<platform::Ref<platform::SceneObject>>& objects) {
    for (const auto& object : objects) {
        object->SetActive(true);
    }
}
} // namespace

PLATFORM_REGISTER(IntroCam, type) {
    type.Field("_allPlayer", &IntroCam::_allPlayer)
        .Field("_cam", &IntroCam::_cam)
        .Field("_other", &IntroCam::_other)
        .Field("animText", &IntroCam::animText)
        .Field("_introHistory", &IntroCam::_introHistory)
        .Operation("CameraDeactive", &IntroCam::CameraDeactive);
}

void IntroCam::OnFirstTick() {
    _introHistory->SetActive(true);
}

void IntroCam::CameraDeactive() {
    if (ended) {
        return;
    }
    // Set before the hand-over begins, so a later call cannot start a second routine.
    ended = true;
    animText->SetTrigger("down");
    ActivateAll(_allPlayer);
    // Lowering the priority is what gives up the view; the camera object itself is not switched
    // off here.
    _cam->SetPriority(0);
    StartRoutine(ActorsAfter(kActorsDelaySeconds));
}

platform::Routine IntroCam::ActorsAfter(float seconds) {
    co_await platform::Seconds(seconds);
    ActivateAll(_other);
    // The panel is hidden only after the wait, since hiding it at once would cut off the "down"
    // animation.
    _introHistory->SetActive(false);
}

} // namespace ellor
