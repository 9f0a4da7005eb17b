/*
 * Shows the dialogue object when a collider tagged "Player" enters the trigger; nothing here hides
 * it again.
 */
#include "story/RogueDialogue.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(RogueDialogue, type) {
    type.Field("_text", &RogueDialogue::_text);
}

void RogueDialogue::OnFirstTick() {
    anim = GetComponent<platform::Animator>();
}

void RogueDialogue::OnTriggerEnter(platform::Collider& other) {
    // Other colliders, such as enemies, pass through without opening the box.
    if (other.Object().tag == "Player") {
        _text->SetActive(true);
    }
}

} // namespace ellor
