/*
 * Registers the test components under the type names the scenes use, supplies their behaviour and
 * builds a harness over a folder of the running test's own. The components append to the AnimCalls
 * lines held by the game's context, and Calls reads them back in the order they were written.
 * SetUp must run before a controller is written, and controllers must be written before Start,
 * because loading the scene resolves the controller names against that folder.
 */
#include "AnimFixture.hpp"

#include "platform/animator/AnimatedVisuals.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Register.hpp"

#include <fstream>
#include <unistd.h>

namespace platform::testing {

namespace {

// The lambda runs during static initialisation, so the types are known before a test loads a
// scene. The bool only gives it a place to run.
[[maybe_unused]] const bool registered = [] {
    RegisterType<Gauge>("Gauge", [](TypeBuilder<Gauge>& t) {
        t.Field("label", &Gauge::label)
            .Field("value", &Gauge::value)
            .Field("other", &Gauge::other)
            .Operation("Ping", &Gauge::Ping)
            .Operation("Take", &Gauge::Take)
            .Operation("Scale", &Gauge::Scale)
            .Operation("Say", &Gauge::Say)
            .Operation("Fail", &Gauge::Fail);
    });
    RegisterType<Tint>("Tint", [](TypeBuilder<Tint>& t) { t.Field("color", &Tint::color); });
    RegisterType<Picture>("Picture", [](TypeBuilder<Picture>& t) { t.Field("sprite", &Picture::sprite); });
    RegisterType<CodeWriter>("CodeWriter", [](TypeBuilder<CodeWriter>& t) {
        t.Field("path", &CodeWriter::path).Field("x", &CodeWriter::x);
    });
    RegisterType<JumpDriver>("JumpDriver",
                             [](TypeBuilder<JumpDriver>& t) { t.Field("airborne", &JumpDriver::airborne); });
    RegisterType<ProbeRelay>("ProbeRelay", nullptr);
    RegisterAnimatedColor<Tint>(&Tint::color);
    // Only a real change of frame is counted: writing "a", "a", "b" over "c" adds two to changes,
    // not three.
    RegisterAnimatedSprite<Picture>([](Picture& p, const std::string& frame) {
        if (p.sprite != frame) {
            ++p.changes;
        }
        p.sprite = frame;
    });
    return true;
}();

} // namespace

void Gauge::Note(const std::string& what) {
    Context().Static<AnimCalls>().lines.push_back(label + "." + what);
}

void CodeWriter::OnFrameTick() {
    if (auto target = Object().FindDescendant(path)) {
        // Edits a copy so that y and z keep their present values and only x is overwritten.
        Vec3 p = target->transform.LocalPosition();
        p.x = x;
        target->transform.SetLocalPosition(p);
        if (auto gauge = target->GetComponent<Gauge>()) {
            gauge->value = x;
        }
    }
}

void JumpDriver::OnPhysicsTick() {
    // Fires on every physics tick, not only when airborne changes, so the same trigger arrives
    // again and again.
    if (auto animator = GetComponent<Animator>()) {
        animator->SetTrigger(airborne ? "Jump" : "Idle");
    }
}

void ProbeRelay::OnStateEntered(Animator& animator) {
    auto player = GetScene().FindWithTag("Player");
    found = player ? player->name : "";
    Context().Static<AnimCalls>().lines.push_back("enter:" + animator.CurrentStateName() + ":" + found);
}

void ProbeRelay::OnStateUpdate(Animator& animator) {
    Context().Static<AnimCalls>().lines.push_back("update:" + animator.CurrentStateName());
}

std::vector<std::string> Calls(Harness& game, std::string_view containing) {
    std::vector<std::string> out;
    for (const auto& line : game.Context().Static<AnimCalls>().lines) {
        if (containing.empty() || line.find(containing) != std::string::npos) {
            out.push_back(line);
        }
    }
    return out;
}

void AnimFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep tests running in parallel out of each other's folders.
    dir =
        std::filesystem::path(::testing::TempDir()) / ("animbind-" + std::string(info->test_suite_name()) +
                                                       "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "animations");
}

void AnimFixture::TearDown() {
    // The error_code overload reports a failed delete without throwing, so cleanup cannot fail a
    // test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void AnimFixture::WriteController(const std::string& name, std::string_view json) const {
    const auto file = dir / "animations" / (name + ".json");
    // A name may hold folders: "figures/tiny" becomes animations/figures/tiny.json and needs
    // figures created first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on file before Start
    // reads it.
    std::ofstream(file) << json;
}

std::unique_ptr<Harness> AnimFixture::Start(std::string_view sceneJson) const {
    HarnessOptions options;
    options.readProjectFiles = false;
    options.assets = dir;
    return std::make_unique<Harness>(sceneJson, options);
}

std::string AnimFixture::Refusal(std::string_view sceneJson) const {
    try {
        // The harness is dropped at once, as only the exception matters. Exceptions other than
        // LoadError pass through to the test.
        Start(sceneJson);
    } catch (const LoadError& error) {
        return error.what();
    }
    ADD_FAILURE() << "the scene was accepted";
    return {};
}

} // namespace platform::testing
