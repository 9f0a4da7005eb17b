#pragma once
// What a level button and a location button share: the button they serve and the Russian overlay a
// closed one shows.
#include "platform/core/Ref.hpp"

namespace platform {
class Button;
class Component;
class SceneObject;
} // namespace platform

namespace ellor {

// The button set in `field`, else the button on the owner's own object (what the editor's reset
// fills in), kept in `field` from then on.
platform::Button& OwnButton(const platform::Component& owner, platform::Ref<platform::Button>& field);

// Shows `overlay`, when it is set, over a button that is not interactable while the language is
// Russian.
void ShowRussianClosedOverlay(const platform::Button& button,
                              const platform::Ref<platform::SceneObject>& overlay);

} // namespace ellor
