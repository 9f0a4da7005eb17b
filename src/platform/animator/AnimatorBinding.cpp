/*
 * Applies an animator's decisions to the live scene: keyed values go to transforms, colours,
 * fields, sprites and enabled flags, state changes go to relay components, and clip events go to
 * operations. Animator passes the binding to the runtime's Update. Each value setter first
 * resolves the property's target, then branches on the property kind. Lookups are remembered in
 * one slot per property, indexed by property.slot, and are redone when the hierarchy changes. What
 * cannot be resolved is warned about and skipped, so the other tracks keep playing.
 */
#include "platform/animator/AnimatorBinding.hpp"

#include "platform/anim/AnimatorController.hpp"
#include "platform/animator/AnimatedVisuals.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/animator/EventArgument.hpp"
#include "platform/animator/StateRelay.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace platform {

namespace {

// The physics folder registers its collider base under this name; boxes, circles and the rest match it.
constexpr std::string_view kColliderType = "Collider";

std::string TargetName(const AnimatedProperty& property) {
    return property.target.empty() ? "the object itself" : "\"" + property.target + "\"";
}

StateRelay* CreateRelay(SceneObject& object, const TypeInfo& type) {
    // A throwaway instance tells whether the type derives from StateRelay before one is attached.
    const auto probe = type.factory();
    if (!dynamic_cast<StateRelay*>(probe.get())) {
        return nullptr;
    }
    return dynamic_cast<StateRelay*>(&object.AddComponent(type));
}

} // namespace

// The slot array matches the controller's properties and the relay array its states, so
// property.slot and state.index must be valid indexes into those lists. The controller is held by
// reference and has to outlive the binding.
AnimatorBinding::AnimatorBinding(Animator& owner, const AnimatorController& graph)
    : animator(owner), controller(graph), slots(graph.properties.size()), relays(graph.states.size()) {
    for (const auto& state : controller.states) {
        for (const auto& name : state.relays) {
            const TypeInfo* type = TypeRegistry::Instance().Find(name);
            StateRelay* relay = nullptr;
            // Abstract types are sorted out first because CreateRelay needs to make an instance.
            if (type && !type->IsAbstract()) {
                relay = CreateRelay(animator.Object(), *type);
            }
            if (!relay) {
                Warn("state \"" + state.name + "\": relay \"" + name +
                     "\" is not a registered StateRelay type; skipped");
                // Only this relay is dropped; the state and its other relays still work.
                continue;
            }
            relays[state.index].emplace_back(relay);
        }
    }
}

// Tracks are applied on each update, so a lasting fault would flood the log if it were not
// reported through WarningOnce.
void AnimatorBinding::Warn(const std::string& message) const {
    const std::string text =
        "animator on " + animator.Object().Path() + ": " + controller.file + ": " + message;
    animator.Logger().WarningOnce(text, text);
}

void AnimatorBinding::StateEntered(const AnimatorState& state) {
    for (const auto& ref : relays[state.index]) {
        // Relays are held through Ref and fetched anew each time, since one may have been
        // destroyed since it was attached.
        if (StateRelay* relay = ref.Get(); relay && relay->Enabled()) {
            animator.GetScene().Guard(relay, "state entered", [&] { relay->OnStateEntered(animator); });
        }
    }
}

void AnimatorBinding::StateUpdate(const AnimatorState& state) {
    for (const auto& ref : relays[state.index]) {
        if (StateRelay* relay = ref.Get(); relay && relay->Enabled()) {
            animator.GetScene().Guard(relay, "state update", [&] { relay->OnStateUpdate(animator); });
        }
    }
}

// Finds the object a property belongs to and remembers it. Other helpers rely on this running
// first in each setter, because it also clears the cached component when the target is looked up
// again.
SceneObject* AnimatorBinding::Target(const AnimatedProperty& property) {
    Slot& slot = slots[property.slot];
    const long long version = animator.GetScene().HierarchyVersion();
    // Looks again when the hierarchy version has moved on, or when a target that was once found is
    // gone. A target that was not found is left alone until the version changes, which avoids a
    // fruitless search on each update.
    if (slot.version != version || (slot.hadTarget && !slot.target)) {
        slot.version = version;
        // The cached component may belong to the former target, so it has to be found again on the
        // new one.
        slot.component.Reset();
        slot.target = property.target.empty() ? Ref<SceneObject>(animator.Object())
                                              : animator.Object().FindDescendant(property.target);
        slot.hadTarget = static_cast<bool>(slot.target);
        if (!slot.target) {
            Warn("no child " + TargetName(property) + " for \"" + property.name + "\"; track skipped");
        }
    }
    return slot.target.Get();
}

// Looks the type up once per slot and remembers failure as well, as a null type. Since the name is
// used only the first time, a property must be passed with the same type name on each call.
const TypeInfo* AnimatorBinding::SlotType(const AnimatedProperty& property, std::string_view typeName) {
    Slot& slot = slots[property.slot];
    if (!slot.typeLooked) {
        slot.typeLooked = true;
        slot.type = TypeRegistry::Instance().Find(typeName);
        if (!slot.type) {
            Warn("\"" + property.name + "\": no component type \"" + std::string(typeName) +
                 "\"; track skipped");
        } else if (property.kind == AnimatedPropertyKind::ComponentField) {
            slot.field = slot.type->FindField(property.field);
            // A field that exists but has no float setter is treated like a missing one.
            if (!slot.field || !slot.field->setFloat) {
                Warn("\"" + property.name + "\": " + slot.type->name + " has no float field \"" +
                     property.field + "\"; track skipped");
                // Clearing the type marks the slot as unusable, so ApplyField returns before it
                // touches the field.
                slot.type = nullptr;
            }
        }
    }
    return slot.type;
}

void AnimatorBinding::SetFloat(const AnimatedProperty& property, float value) {
    SceneObject* target = Target(property);
    if (!target) {
        return;
    }
    Transform& transform = target->transform;
    switch (property.kind) {
    case AnimatedPropertyKind::PositionX:
    case AnimatedPropertyKind::PositionY:
    case AnimatedPropertyKind::PositionZ: {
        Vec3 position = transform.LocalPosition();
        // Turns the kind into a vector index, X to 0, Y to 1, Z to 2. This holds only while the
        // three position kinds are consecutive in the enum.
        position[static_cast<int>(property.kind) - static_cast<int>(AnimatedPropertyKind::PositionX)] = value;
        transform.SetLocalPosition(position);
        break;
    }
    case AnimatedPropertyKind::Rotation: {
        // A part turned 180 degrees about y (a mirrored rig) stays turned; only the z angle is keyed.
        const bool turned = (transform.LocalRotation() * Vec3(0, 0, 1)).z < 0;
        transform.SetLocalRotation(turned ? FromEuler(Vec3(0, 180, value)) : RotationZ(value));
        break;
    }
    case AnimatedPropertyKind::ScaleX:
    case AnimatedPropertyKind::ScaleY: {
        // Read first so that the axes this track does not key keep their values.
        Vec3 scale = transform.LocalScale();
        scale[property.kind == AnimatedPropertyKind::ScaleX ? 0 : 1] = value;
        transform.SetLocalScale(scale);
        break;
    }
    case AnimatedPropertyKind::ColorR:
    case AnimatedPropertyKind::ColorG:
    case AnimatedPropertyKind::ColorB:
    case AnimatedPropertyKind::ColorA:
        ApplyColor(*target, property, value);
        break;
    case AnimatedPropertyKind::ComponentField:
        ApplyField(*target, property, value);
        break;
    default:
        break;
    }
}

// The coloured component is looked up on each write and not cached in the slot, so components
// added or removed in the meantime are taken into account.
void AnimatorBinding::ApplyColor(SceneObject& target, const AnimatedProperty& property, float value) {
    const AnimatedColorAccess* access = nullptr;
    Component* component = AnimatedVisuals::Instance().FindColor(target, &access);
    if (!component) {
        Warn(TargetName(property) + " has no component with a colour for \"" + property.name +
             "\"; track skipped");
        return;
    }
    // Each track carries one channel, so the current colour is read, changed in that channel and
    // written back. Separate r, g, b and a tracks can thus work on the same component without
    // erasing each other.
    Color color = access->get(*component);
    switch (property.kind) {
    case AnimatedPropertyKind::ColorR:
        color.r = value;
        break;
    case AnimatedPropertyKind::ColorG:
        color.g = value;
        break;
    case AnimatedPropertyKind::ColorB:
        color.b = value;
        break;
    // Only the four colour kinds are sent here, so what remains is alpha.
    default:
        color.a = value;
        break;
    }
    access->set(*component, color);
}

void AnimatorBinding::ApplyField(SceneObject& target, const AnimatedProperty& property, float value) {
    const TypeInfo* type = SlotType(property, property.component);
    if (!type) {
        return;
    }
    Slot& slot = slots[property.slot];
    // Searches only when no component is cached or the cached one is gone; the first match in
    // component order is used.
    if (!slot.component) {
        for (const auto& component : target.Components()) {
            if (type->matches(*component)) {
                slot.component = Ref<Component>(component.get());
                break;
            }
        }
        if (!slot.component) {
            Warn(TargetName(property) + " has no " + type->name + " for \"" + property.name +
                 "\"; track skipped");
            return;
        }
    }
    slot.field->setFloat(static_cast<void*>(slot.component.Get()), value);
}

// Switches all matching components on the target, unlike ApplyField, which writes only the first.
void AnimatorBinding::SetEnabledOf(SceneObject& target, const AnimatedProperty& property,
                                   const TypeInfo& type, bool value) {
    bool found = false;
    // Index loop: an enabled callback may add components.
    for (std::size_t i = 0; i < target.Components().size(); ++i) {
        Component& component = *target.Components()[i];
        if (type.matches(component)) {
            found = true;
            component.SetEnabled(value);
        }
    }
    if (!found) {
        Warn(TargetName(property) + " has no " + type.name + " for \"" + property.name + "\"; track skipped");
    }
}

// Handles the on/off kinds. Colliders use the same path as other components, only with a fixed
// type name in place of the one from the clip.
void AnimatorBinding::SetBool(const AnimatedProperty& property, bool value) {
    SceneObject* target = Target(property);
    if (!target) {
        return;
    }
    switch (property.kind) {
    case AnimatedPropertyKind::Active:
        target->SetActive(value);
        break;
    case AnimatedPropertyKind::ColliderEnabled:
        if (const TypeInfo* type = SlotType(property, kColliderType)) {
            SetEnabledOf(*target, property, *type, value);
        }
        break;
    case AnimatedPropertyKind::ComponentEnabled:
        if (const TypeInfo* type = SlotType(property, property.component)) {
            SetEnabledOf(*target, property, *type, value);
        }
        break;
    default:
        break;
    }
}

void AnimatorBinding::SetSprite(const AnimatedProperty& property, const std::string& frame) {
    SceneObject* target = Target(property);
    if (!target) {
        return;
    }
    const AnimatedSpriteAccess* access = nullptr;
    Component* component = AnimatedVisuals::Instance().FindSprite(*target, &access);
    if (!component) {
        Warn(TargetName(property) + " has no component showing a sprite; track skipped");
        return;
    }
    // The wired setter is supplied from elsewhere, so it runs under the scene's guard with the
    // component named as the one at work.
    animator.GetScene().Guard(component, "sprite frame", [&] { access->set(*component, frame); });
}

// Calls the named operation on each component that has it, with the event's argument converted to
// the kind that operation takes.
void AnimatorBinding::Event(const AnimationEvent& event) {
    // Every component of the animator's own object that registers the operation, children excluded.
    std::vector<Ref<Component>> receivers;
    // The list is copied into references first, because an operation may add or remove components
    // and so upset a loop over the object's own list.
    for (const auto& component : animator.Object().Components()) {
        receivers.emplace_back(component.get());
    }
    bool handled = false;
    for (const auto& ref : receivers) {
        Component* component = ref.Get();
        // A component destroyed by an earlier receiver yields null here and is passed over.
        const TypeInfo* type = component ? component->Type() : nullptr;
        const OperationInfo* operation = type ? type->FindOperation(event.name) : nullptr;
        if (!operation) {
            continue;
        }
        // Set as soon as a receiver is found, so the closing warning concerns only events that
        // nobody registers, not calls that went wrong.
        handled = true;
        const auto argument = ToOperationArg(event.arg, operation->arg);
        if (!argument) {
            Warn("event \"" + event.name + "\": its argument does not fit " + type->name + "." + event.name);
        }
        // Each call has a guard of its own, so that trouble in one receiver need not keep the
        // event from the next.
        animator.GetScene().Guard(component, "animation event " + event.name,
                                  [&] { operation->invoke(*component, argument.value_or(OperationArg{})); });
    }
    if (!handled) {
        Warn("event \"" + event.name + "\": no component of the object has that operation");
    }
}

} // namespace platform
