/*
 * Ties the string names of two behaviours and their fields to the C++ members through pointers to
 * members. Renaming a member in C++ therefore leaves its string name as it was.
 */
#include "platform/showcase/ShowcaseTypes.hpp"

#include "platform/audio/AudioFieldCodecs.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/showcase/KeyEvents.hpp"
#include "platform/showcase/ShowcaseWalker.hpp"
#include "platform/ui/EventListCodec.hpp"

namespace platform {

void RegisterShowcaseTypes() {
    RegisterType<KeyEvents>("KeyEvents", [](TypeBuilder<KeyEvents>& type) {
        type.Field("key", &KeyEvents::key).Field("onKeyDown", &KeyEvents::onKeyDown);
    });
    // The body, animator and grounded members are not listed: the walker fills them itself in
    // OnCreated and OnPhysicsTick.
    RegisterType<ShowcaseWalker>("ShowcaseWalker", [](TypeBuilder<ShowcaseWalker>& type) {
        type.Field("speed", &ShowcaseWalker::speed)
            .Field("jumpSpeed", &ShowcaseWalker::jumpSpeed)
            .Field("ground", &ShowcaseWalker::ground)
            .Field("footRadius", &ShowcaseWalker::footRadius)
            .Field("model", &ShowcaseWalker::model)
            .Field("jumpSound", &ShowcaseWalker::jumpSound);
    });
}

} // namespace platform
