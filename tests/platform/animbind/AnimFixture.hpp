#pragma once
// A scratch asset folder per test, so each test writes the controllers it plays, and a harness that
// reads its assets from there. Also the small components the animator tests key and call.
#include "platform/animator/StateRelay.hpp"
#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"
#include "support/Harness.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing {

// What the test components below did, in order ("Ping@/Hero", "Take:3@/Hero", ...).
struct AnimCalls {
    std::vector<std::string> lines;
};

// A float field and operations for events; "<label>" tells instances apart in the call log.
class Gauge : public Component {
public:
    std::string label = "gauge";
    float value = 0;
    float other = 0;
    Ref<SceneObject> missing; // never set: using it fails the call

    void Ping() { Note("Ping"); }
    void Take(int amount) { Note("Take:" + std::to_string(amount)); }
    void Scale(float amount) { Note("Scale:" + std::to_string(amount)); }
    void Say(const std::string& text) { Note("Say:" + text); }
    void Fail() {
        missing->name = "x";
        Note("after-fail");
    }
    void Note(const std::string& what);
};

// A coloured component, wired to colour tracks with RegisterAnimatedColor.
class Tint : public Component {
public:
    Color color;
};

// A sprite-showing component, wired to sprite tracks with RegisterAnimatedSprite.
class Picture : public Component {
public:
    std::string sprite;
    int changes = 0;
};

// Writes a child's position and a gauge every frame tick, to show keyed values win.
class CodeWriter : public Component {
public:
    std::string path;
    float x = 0;
    void OnFrameTick() override;
};

// Fires the hero's triggers from its physics tick: "Jump" while airborne, "Idle" while grounded.
class JumpDriver : public Component {
public:
    bool airborne = false;
    void OnPhysicsTick() override;
};

// A state relay that logs its calls and, on entry, looks the player up by tag.
class ProbeRelay : public StateRelay {
public:
    std::string found;
    void OnStateEntered(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
};

std::vector<std::string> Calls(Harness& game, std::string_view containing = {});

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes assets/animations/<name>.json in this test's asset folder.
    void WriteController(const std::string& name, std::string_view json) const;
    // A harness on this test's asset folder (no project files), with the scene loaded.
    std::unique_ptr<Harness> Start(std::string_view sceneJson) const;
    // The same, expecting the loader to refuse the scene; returns its message.
    std::string Refusal(std::string_view sceneJson) const;

    std::filesystem::path dir;
};

} // namespace platform::testing
