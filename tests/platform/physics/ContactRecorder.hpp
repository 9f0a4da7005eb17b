#pragma once
// Test helpers: a component that writes every contact callback it gets into the run's contact log,
// and scene snippets for physics tests.
#include "platform/core/Component.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "support/Harness.hpp"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace platform::testing {

struct ContactLog {
    std::vector<std::string> lines;
};

// Lines read "label:event:otherObjectName", event one of trigger-enter ... collision-exit.
class ContactRecorder : public Component {
public:
    std::string label = "rec";
    // Runs after each callback is written down; tests use it to act from inside a contact.
    std::function<void(const std::string& event, Collider& other)> react;
    Collision lastCollision;
    // The latest record of each "event:otherObjectName".
    std::map<std::string, Collision> collisions;

    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other); }
    void OnCollisionEnter(const Collision& hit) override { Hit("collision-enter", hit); }
    void OnCollisionStay(const Collision& hit) override { Hit("collision-stay", hit); }
    void OnCollisionExit(const Collision& hit) override { Hit("collision-exit", hit); }

private:
    void Hit(const std::string& event, const Collision& hit) {
        lastCollision = hit;
        collisions[event + ":" + hit.collider->Object().name] = hit;
        Note(event, *hit.collider);
    }
    void Note(const std::string& event, Collider& other);
};

// The contact lines so far that contain every one of `parts`, then the log is emptied when asked.
std::vector<std::string> Contacts(Harness& game, std::initializer_list<std::string> parts = {});
void ClearContacts(Harness& game);
// Runs one physics step and returns the contact lines it produced.
std::vector<std::string> StepContacts(Harness& game);

// {"format":1,"objects":[...]} from object snippets.
std::string SceneOf(std::initializer_list<std::string> objects);
// A harness on the engine's default settings (all layers collide, gravity -9.81), no project files.
HarnessOptions Bare();

// Snippets: a static ground box whose top is at y = 0, and a unit box body resting on it.
std::string Ground(const std::string& extraComponents = "", float width = 40);
// A unit box body at (x, y) with a recorder labelled by its name; `body` and `collider` add fields.
std::string BoxBody(const std::string& name, float x, float y, const std::string& body = "",
                    const std::string& collider = "");

} // namespace platform::testing
