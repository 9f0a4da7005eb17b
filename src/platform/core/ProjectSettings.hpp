#pragma once
// The settings asset (assets/project.json): layers and their collision matrix, tags, gravity,
// fixed step, frame cap and per-type execution priorities.
#include "platform/base/Math.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bounds of the physics settings: a smaller step would take thousands of steps a frame, larger
// numbers overflow the simulation.
inline constexpr double kMaxGravity = 1000;
inline constexpr double kMinFixedStep = 0.001;
inline constexpr double kMaxFixedStep = 0.25;
inline constexpr double kMaxFrameDeltaCap = 10;

struct ProjectSettings {
    std::array<std::string, 32> layerNames{};
    // collides[a] bit b: layers a and b collide. Symmetric.
    std::array<std::uint32_t, 32> collides{};
    std::vector<std::string> tags;
    Vec2 gravity{0.0f, -9.81f};
    float fixedStep = 0.02f;
    float maxFrameDelta = 0.5f;
    std::map<std::string, int, std::less<>> priorities;

    ProjectSettings();

    int LayerFromName(std::string_view name) const;
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // Throws LoadError naming the file and the field.
    static ProjectSettings Load(const std::filesystem::path& file);
    static ProjectSettings FromJson(const nlohmann::json& json, const std::string& source);
};

} // namespace platform
