/*
 * Writes contact callbacks as text lines into the ContactLog held by the run's context, and gives
 * tests the means to filter, clear and step that log. All recorders in one run share the log, so
 * its order is the order of callbacks across objects. The remaining functions build scene JSON by
 * plain joining, without escaping, so names and snippets must already be valid JSON text.
 */
#include "ContactRecorder.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace platform::testing {

namespace {
// Runs during static initialization, so scene JSON can name the type and set its label before a
// test starts; nothing reads the variable itself.
[[maybe_unused]] const bool registered = RegisterType<ContactRecorder>(
    "ContactRecorder", [](TypeBuilder<ContactRecorder>& t) { t.Field("label", &ContactRecorder::label); });
} // namespace

void ContactRecorder::Note(const std::string& event, Collider& other) {
    Context().Static<ContactLog>().lines.push_back(label + ":" + event + ":" + other.Object().name);
    if (react) {
        react(event, other);
    }
}

std::vector<std::string> Contacts(Harness& game, std::initializer_list<std::string> parts) {
    std::vector<std::string> out;
    for (const auto& line : game.Context().Static<ContactLog>().lines) {
        // With no parts this stays true and every line is returned.
        bool all = true;
        for (const auto& part : parts) {
            all = all && line.find(part) != std::string::npos;
        }
        if (all) {
            out.push_back(line);
        }
    }
    return out;
}

void ClearContacts(Harness& game) {
    game.Context().Static<ContactLog>().lines.clear();
}

std::vector<std::string> StepContacts(Harness& game) {
    ClearContacts(game);
    // Clearing comes first, so lines from earlier steps or scene loading cannot mix with this
    // step's.
    game.PhysicsTicks(1);
    return Contacts(game);
}

std::string SceneOf(std::initializer_list<std::string> objects) {
    std::string out = R"({"format":1,"objects":[)";
    bool first = true;
    for (const auto& o : objects) {
        if (!first) {
            out += ",";
        }
        out += o;
        first = false;
    }
    return out + "]}";
}

HarnessOptions Bare() {
    HarnessOptions o;
    o.readProjectFiles = false;
    return o;
}

std::string Ground(const std::string& extraComponents, float width) {
    return R"({"name":"Ground","position":[0,-0.5],"components":[{"type":"BoxCollider","size":[)" +
           std::to_string(width) + R"(,1]})" + (extraComponents.empty() ? "" : "," + extraComponents) + "]}";
}

std::string BoxBody(const std::string& name, float x, float y, const std::string& body,
                    const std::string& collider) {
    return R"({"name":")" + name + R"(","position":[)" + std::to_string(x) + "," + std::to_string(y) +
           R"(],"components":[{"type":"RigidBody")" + (body.empty() ? "" : "," + body) +
           R"(},{"type":"BoxCollider")" + (collider.empty() ? "" : "," + collider) +
           R"(},{"type":"ContactRecorder","label":")" + name + R"("}]})";
}

} // namespace platform::testing
