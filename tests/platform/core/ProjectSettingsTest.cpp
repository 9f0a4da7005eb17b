// The project file's physics settings stay within what the simulation can step: a tiny fixed step
// would take thousands of steps a frame, huge gravity or numbers past float range overflow it.
#include "platform/core/ProjectSettings.hpp"

#include "platform/core/LoadContext.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

struct Setting {
    std::string name;
    std::string json;  // members added to {"format": 1}
    std::string field; // refused naming it; empty: accepted
};

class ProjectPhysics : public ::testing::TestWithParam<Setting> {};

TEST_P(ProjectPhysics, IsKeptWithinWhatTheSimulationSteps) {
    const Setting& c = GetParam();
    const auto json = nlohmann::json::parse(R"({"format": 1, )" + c.json + "}");
    if (c.field.empty()) {
        EXPECT_NO_THROW(ProjectSettings::FromJson(json, "project.json"));
        return;
    }
    try {
        ProjectSettings::FromJson(json, "project.json");
        FAIL() << "accepted " << c.json;
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("project.json: field \"" + c.field + "\""), std::string::npos)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectPhysics,
    ::testing::Values(
        Setting{"TheGamesOwn", R"("gravity": [0, -9.81], "fixedStep": 0.02, "maxFrameDelta": 0.5)", ""},
        Setting{"BoundsThemselves", R"("gravity": [-1000, 1000], "fixedStep": 0.001)", ""},
        Setting{"TinyFixedStep", R"("fixedStep": 1e-9)", "fixedStep"},
        Setting{"ZeroFixedStep", R"("fixedStep": 0)", "fixedStep"},
        Setting{"FixedStepPastFloatRange", R"("fixedStep": 1e39)", "fixedStep"},
        Setting{"HugeGravity", R"("gravity": [0, -1e30])", "gravity"},
        Setting{"GravityPastFloatRange", R"("gravity": [3.5e38, 0])", "gravity"},
        Setting{"EndlessFrameCap", R"("maxFrameDelta": 1e39)", "maxFrameDelta"},
        Setting{"PriorityPastInt", R"("priorities": {"Mover": 3000000000})", "priorities.Mover"}),
    platform::testing::NameOfCase{});

} // namespace
