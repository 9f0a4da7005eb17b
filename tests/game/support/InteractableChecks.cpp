/*
 * Walks a loaded scene and turns each broken link between doors, triggers, buttons, animators and
 * cameras into a line of text. For doors, the bound calls and the doors named by unspent triggers
 * are gathered first, and each Door is then looked up in both. For houses, each zone is checked
 * together with the button it shows, each EnterHouse by itself, and arrival points inside against
 * the exit zones. The helpers append to one shared list and go on where they can, so a single run
 * can report several faults of the same object.
 */
#include "InteractableChecks.hpp"

#include "platform/anim/AnimatorController.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventRelay.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "world/DontCloseDoor.hpp"
#include "world/Door.hpp"
#include "world/EnterDoor.hpp"
#include "world/EnterHouse.hpp"
#include "world/ItemDoorTrigger.hpp"

#include <algorithm>

namespace ellor::testing {

namespace {

using platform::Component;
using platform::Ref;
using platform::SceneObject;

// Every scene-bound call a player's press or a clip's relay can make.
std::vector<const platform::EventCall*> SceneCalls(platform::Scene& scene) {
    // Holds the addresses of the calls, not copies, so the result must be used before the scene or
    // its event lists change.
    std::vector<const platform::EventCall*> out;
    const auto add = [&](const platform::EventList& list) {
        for (const platform::EventCall& call : list.Calls()) {
            out.push_back(&call);
        }
    };
    for (const auto& button : scene.FindAll<platform::Button>(true)) {
        add(button->onClick);
    }
    for (const auto& pointer : scene.FindAll<platform::PointerEvents>(true)) {
        add(pointer->onPointerDown);
        add(pointer->onPointerUp);
    }
    for (const auto& relay : scene.FindAll<platform::EventRelay>(true)) {
        for (const platform::RelayCalls& named : relay->relays) {
            add(named.calls);
        }
    }
    return out;
}

// Matches the component itself and the exact operation name. A call to another component on the
// same object, or to the same kind of component elsewhere, does not count.
bool Calls(const std::vector<const platform::EventCall*>& calls, const Component& target,
           std::string_view operation) {
    return std::any_of(calls.begin(), calls.end(), [&](const platform::EventCall* call) {
        return call->target.Get() == &target && call->operation == operation;
    });
}

bool HasOpenParameter(const Component& door) {
    const auto animator = door.GetComponent<platform::Animator>();
    return animator && animator->HasParameter("open");
}

// The object, or one of its ancestors, is `holder`.
bool Holds(const SceneObject& holder, const SceneObject& object) {
    return &object == &holder || object.IsDescendantOf(holder);
}

// Active once `shown` is: every object from `object` up to the root is active, or is `shown`.
bool ActiveOnceShown(const SceneObject& object, const SceneObject& shown) {
    // With an inactive panel P and an active button P/B, P is excused and the answer is true. If a
    // group between the two is off, or a parent of P is, the answer is false: showing P alone
    // would not bring the button up. If `shown` is not on the way to the root, it excuses nothing.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (o != &shown && !o->ActiveSelf()) {
            return false;
        }
    }
    return true;
}

// One camera anywhere under one object of the set is enough. Empty entries are passed over, and an
// empty set gives false.
bool HasVirtualCamera(const std::vector<Ref<SceneObject>>& set) {
    return std::any_of(set.begin(), set.end(), [](const Ref<SceneObject>& object) {
        return object && object->GetComponentInChildren<platform::VirtualCamera>(true);
    });
}

// `openedByTriggers` holds the doors a key, castle or emerald door trigger opens.
template <typename Door>
void CheckDoorsOpened(platform::Scene& scene, const std::vector<const platform::EventCall*>& calls,
                      const std::vector<const Component*>& openedByTriggers, const char* kind,
                      std::vector<std::string>& faults) {
    for (const auto& door : scene.FindAll<Door>(true)) {
        const std::string path = door->Object().Path();
        // The two checks are independent, so a door that has no usable animator and that nothing
        // opens gives two lines.
        if (!HasOpenParameter(*door)) {
            faults.push_back(path + ": the " + kind + " has no animator with the bool \"open\"");
        }
        // Doors are compared by address, which is why `openedByTriggers` may mix different
        // component types.
        const bool byTrigger =
            std::find(openedByTriggers.begin(), openedByTriggers.end(), door.Get()) != openedByTriggers.end();
        if (!byTrigger && !Calls(calls, *door, "Open")) {
            faults.push_back(path + ": nothing opens the " + kind);
        }
    }
}

// The doors the triggers open; a trigger without its door, spent already or without a trigger
// collider is a fault.
std::vector<const Component*> CheckDoorTriggers(platform::Scene& scene, std::vector<std::string>& faults) {
    std::vector<const Component*> opened;
    for (const auto& trigger : scene.FindAll<ItemDoorTrigger>(true)) {
        const std::string path = trigger->Object().Path() + ": the " + trigger->TypeName();
        if (!trigger->door) {
            faults.push_back(path + " has no door");
        } else if (trigger->Spent()) {
            // A spent trigger is kept out of the result, so its door also shows up as one that
            // nothing opens, unless another trigger or a call opens it.
            faults.push_back(path + " is spent already: its door never opens");
        } else {
            opened.push_back(trigger->door.Get());
        }
        // Checked whatever the branches above found. A trigger with a door but no trigger collider
        // still counts as the door's opener, so the fault is named once, at the trigger. An object
        // with no collider at all is reported too, since none_of is true for an empty list.
        const auto zones = trigger->Object().GetComponents<platform::Collider>();
        if (std::none_of(zones.begin(), zones.end(), [](const auto& zone) { return zone->isTrigger; })) {
            faults.push_back(path + " has no trigger collider");
        }
    }
    return opened;
}

// The objects the button's animator switches off once it is told "Down": the active tracks keyed
// false in the clips of the states a "Down" leads into and of the states those lead on to by
// themselves (a hiding clip that ends in a hidden one).
std::vector<const SceneObject*> SwitchedOffByDown(const platform::Animator& button) {
    std::vector<const SceneObject*> out;
    const platform::AnimatorController* controller = button.controller.controller.get();
    const auto down = controller ? controller->FindParameter("Down") : std::nullopt;
    // Leaving here also guards the code below, which uses `controller` without testing it again.
    if (!down) {
        return out;
    }
    // A transition counts if one of its conditions wants "Down" to be set, whatever its other
    // conditions are. A condition on "Down" with another operator does not count.
    const auto toldDown = [&](const platform::AnimatorTransition& t) {
        return std::any_of(t.conditions.begin(), t.conditions.end(),
                           [&](const platform::AnimatorCondition& c) {
                               return c.parameter == *down && c.op == platform::ConditionOp::If;
                           });
    };
    // Serves as both the result and the work list. `reach` adds a state once only, so states that
    // lead back to each other cannot keep the loop below running.
    std::vector<std::size_t> states;
    const auto reach = [&](std::size_t state) {
        if (std::find(states.begin(), states.end(), state) == states.end()) {
            states.push_back(state);
        }
    };
    // Transitions from any state are read as well, since a "Down" may be wired there instead of on
    // a single state.
    for (const auto* list : {&controller->transitions, &controller->anyStateTransitions}) {
        for (const platform::AnimatorTransition& t : *list) {
            if (toldDown(t)) {
                reach(t.to);
            }
        }
    }
    // Say "Down" leads from Idle to Hiding, and Hiding leads to Hidden without conditions. The
    // list starts as {Hiding}, gains Hidden at i = 0 and ends after i = 1. An index is used
    // because push_back may move the storage, which would break iterators.
    for (std::size_t i = 0; i < states.size(); ++i) { // grows while states lead on without a parameter
        for (const platform::AnimatorTransition& t : controller->transitions) {
            if (t.from == states[i] && t.conditions.empty()) {
                reach(t.to);
            }
        }
    }
    for (const std::size_t state : states) {
        const auto clip = controller->states[state].clip;
        // A state may have no clip; it then switches nothing off, but the states it leads on to
        // have already been followed.
        if (!clip) {
            continue;
        }
        for (const platform::AnimationTrack& track : controller->clips[*clip].tracks) {
            const platform::AnimatedProperty& property = controller->properties[track.property];
            // One false key anywhere in the track is enough, even if a later key switches the
            // object on again.
            const bool off = std::any_of(track.keys.begin(), track.keys.end(),
                                         [](const platform::AnimationKey& key) { return !key.flag; });
            if (property.kind != platform::AnimatedPropertyKind::Active || !off) {
                continue;
            }
            // An empty target stands for the animator's own object, other targets are looked up
            // below it, and one that is not found is skipped.
            if (property.target.empty()) {
                out.push_back(&button.Object());
            } else if (const Ref<SceneObject> target = button.Object().FindDescendant(property.target)) {
                out.push_back(target.Get());
            }
        }
    }
    return out;
}

void CheckZone(const EnterDoor& zone, std::vector<std::string>& faults) {
    const std::string path = zone.Object().Path();
    const auto say = [&](const std::string& what) { faults.push_back(path + ": " + what); };
    // Only the button for the zone's own direction is judged; the other one may be missing without
    // a fault.
    const Ref<platform::Animator>& chosen = zone.isExit ? zone._exitButton : zone._enterButton;
    // Everything after this reads both the panel and the button, so the check stops at the first
    // of them that is missing, the panel being named first.
    if (!zone._panel || !chosen) {
        say(!zone._panel ? "no button panel (_panel)" : zone.isExit ? "no exit button" : "no enter button");
        return;
    }
    const SceneObject& button = chosen->Object();
    if (!ActiveOnceShown(button, *zone._panel)) {
        say("its button " + button.Path() + " stays hidden when the panel is shown");
    }
    // Both are tested because the button need not lie under the panel: hiding an object that holds
    // either one takes away what the zone has just shown.
    for (const auto* hidden : {&zone._panel1, &zone._panel2, &zone._panel3}) {
        if (*hidden && (Holds(**hidden, button) || Holds(**hidden, *zone._panel))) {
            say("hides " + (*hidden)->Path() + ", which holds its own button");
        }
    }
    for (const SceneObject* off : SwitchedOffByDown(*chosen)) {
        // Switching off a parent of the button counts as much as switching off the button itself.
        if (Holds(*off, button)) {
            say("the \"Down\" of its button " + button.Path() +
                " switches the button off, so its next \"Up\" is lost");
        }
    }
    // The fade is looked at before the direction is judged, so an EnterHouse that leads the wrong
    // way still has its fade checked.
    const auto house = button.GetComponent<EnterHouse>();
    // `hiding` joins two sources: what the button's own "Down" switches off, and the panels the
    // zone hides.
    if (house && house->fade) {
        // The fade shows only while nothing above it is off: nothing the entrance hides may hold it.
        std::vector<const SceneObject*> hiding = SwitchedOffByDown(*chosen);
        for (const auto* hidden : {&zone._panel1, &zone._panel2, &zone._panel3}) {
            if (*hidden) {
                hiding.push_back(hidden->Get());
            }
        }
        for (const SceneObject* off : hiding) {
            if (Holds(*off, *house->fade)) {
                say("its fade " + house->fade->Path() + " is under " + off->Path() +
                    ", which the entrance switches off");
            }
        }
    }
    // The return matters when there is no EnterHouse, because `*house` is used below.
    if (!house || house->isExit != zone.isExit) {
        say("its button " + button.Path() + (zone.isExit ? " does not lead out" : " does not lead in"));
        return;
    }
    // Collects this button's own clicks rather than the whole scene's calls: an Enter called from
    // elsewhere would not make a press of this button work. Without a Button component the list
    // stays empty and the fault is reported.
    std::vector<const platform::EventCall*> pressed;
    if (const auto click = button.GetComponent<platform::Button>()) {
        for (const platform::EventCall& call : click->onClick.Calls()) {
            pressed.push_back(&call);
        }
    }
    if (!Calls(pressed, *house, "Enter")) {
        say("a press of its button " + button.Path() + " does not call EnterHouse.Enter");
    }
}

void CheckButton(const EnterHouse& house, std::vector<std::string>& faults) {
    const std::string path = house.Object().Path();
    const auto say = [&](const std::string& what) { faults.push_back(path + ": " + what); };
    if (!house.fade) {
        say("no fade");
    }
    if (!house.player || house.player->name != "Ellor") {
        say("its player is not the hero \"Ellor\"");
    }
    // Only the destination for the house's own direction is needed. An entrance without
    // destinationExit, for example, is no fault.
    if (!(house.isExit ? house.destinationExit : house.destinationEnter)) {
        say(house.isExit ? "no destinationExit" : "no destinationEnter");
    }
    // Going out brings `_mainCamera` live and going in brings `_mainCamera1`, so just the set for
    // this direction must hold a virtual camera.
    const auto& comingLive = house.isExit ? house._mainCamera : house._mainCamera1;
    if (!HasVirtualCamera(comingLive)) {
        say(std::string("no virtual camera in ") + (house.isExit ? "_mainCamera" : "_mainCamera1"));
    }
    for (const auto& outside : house._mainCamera) {
        for (const auto& inside : house._mainCamera1) {
            // Each pair across the two sets is compared. The test for null keeps two empty entries
            // from passing as a shared object.
            if (outside && outside == inside) {
                say(outside->Path() + " is in both camera sets");
            }
        }
    }
}

} // namespace

std::vector<std::string> DoorFaults(platform::Scene& scene) {
    std::vector<std::string> faults;
    const auto calls = SceneCalls(scene);
    // Runs before the door checks, which need its result.
    const auto openedByTriggers = CheckDoorTriggers(scene, faults);
    CheckDoorsOpened<Door>(scene, calls, openedByTriggers, "Door", faults);
    // The empty list means that a trigger never counts as the opener of a DontCloseDoor; a button,
    // pointer or relay call has to open it.
    CheckDoorsOpened<DontCloseDoor>(scene, calls, {}, "DontCloseDoor", faults);
    return faults;
}

std::vector<std::string> HouseEntranceFaults(platform::Scene& scene) {
    std::vector<std::string> faults;
    // Kept for both loops: each zone is checked by itself first, and the exit zones are searched
    // again for every arrival point.
    const auto zones = scene.FindAll<EnterDoor>(true);
    for (const auto& zone : zones) {
        CheckZone(*zone, faults);
    }
    for (const auto& house : scene.FindAll<EnterHouse>(true)) {
        CheckButton(*house, faults);
        // Exits have no arrival point inside, and a missing destinationEnter was already reported
        // by CheckButton.
        if (house->isExit || !house->destinationEnter) {
            continue;
        }
        const platform::Vec3 arrival = house->destinationEnter->transform.Position();
        const bool atAnExit = std::any_of(zones.begin(), zones.end(), [&](const Ref<EnterDoor>& zone) {
            const auto box = zone->GetComponent<platform::Collider>();
            // The point is cut down to two dimensions, so depth plays no part. It is tested
            // against the bounds of the collider, and a zone whose collider is not a trigger does
            // not count.
            return zone->isExit && box && box->isTrigger && box->Bounds().Contains(platform::Vec2(arrival));
        });
        if (!atAnExit) {
            faults.push_back(house->Object().Path() + ": the hero arrives inside at " +
                             house->destinationEnter->Path() + ", in no exit zone");
        }
    }
    return faults;
}

} // namespace ellor::testing
