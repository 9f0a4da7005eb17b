#pragma once
// The level's opening: the story over the intro's own camera shot while the hero and the level's
// actors are switched off. Ending it (the skip control or the end of the story's scroll) sends the
// text away ("down"), switches the hero and its canvas on, hands the view to the level's camera and,
// 3 s later, switches the level's actors on and hides the text panel. Everything that looks the hero
// up when it starts (enemies, death pits, doors) belongs to `_other`, so it finds an active hero.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <vector>

namespace platform {
class Animator;
class VirtualCamera;
} // namespace platform

namespace ellor {

class IntroCam final : public platform::Component {
public:
    static constexpr float kActorsDelaySeconds = 3.0f;

    std::vector<platform::Ref<platform::SceneObject>> _allPlayer; // the hero and its canvas
    platform::Ref<platform::VirtualCamera> _cam;                  // the intro's shot
    std::vector<platform::Ref<platform::SceneObject>> _other;     // the level's actors
    platform::Ref<platform::Animator> animText;                   // the text panel's animator
    platform::Ref<platform::SceneObject> _introHistory;           // the text panel

    // Ends the intro. Bound to the skip button and to the story scroll's last frame; once ended,
    // a second call (the scroll ending after a skip) does nothing.
    void CameraDeactive();
    bool Ended() const { return ended; }

private:
    void OnFirstTick() override;

    platform::Routine ActorsAfter(float seconds);

    bool ended = false;
};

} // namespace ellor
