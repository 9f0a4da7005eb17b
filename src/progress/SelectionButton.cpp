/*
 * Helpers that look up a button once and show the overlay of a closed one.
 */
#include "progress/SelectionButton.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "story/Language.hpp"

namespace ellor {

platform::Button& OwnButton(const platform::Component& owner, platform::Ref<platform::Button>& field) {
    // A field that is already set wins, so the component lookup runs only while it is empty.
    if (!field) {
        field = owner.GetComponent<platform::Button>();
    }
    return *field;
}

void ShowRussianClosedOverlay(const platform::Button& button,
                              const platform::Ref<platform::SceneObject>& overlay) {
    if (!button.Interactable() && overlay && Language::lang() == kRussian) {
        overlay->SetActive(true);
    }
}

} // namespace ellor
