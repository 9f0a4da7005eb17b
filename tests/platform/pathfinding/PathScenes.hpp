#pragma once
// Scene snippets for path-finding tests: a 10 × 6 grid of unit cells from (0, 0), and static walls.
#include "platform/base/Math.hpp"
#include "support/Harness.hpp"

#include <initializer_list>
#include <string>

namespace platform::testing {

inline std::string SceneOf(std::initializer_list<std::string> objects) {
    std::string out = R"({"format":1,"objects":[)";
    bool first = true;
    for (const auto& o : objects) {
        out += (first ? "" : ",") + o;
        first = false;
    }
    return out + "]}";
}

inline HarnessOptions Bare() {
    return HarnessOptions::Bare();
}

inline std::string Num(float v) {
    std::string s = std::to_string(v);
    return s;
}

// A static box collider object; extra is appended to the collider's fields (e.g. ,"isTrigger":true).
inline std::string Box(const std::string& name, Vec2 center, Vec2 size, const std::string& extra = "",
                       const std::string& objectExtra = "") {
    return R"({"name":")" + name + R"(","position":[)" + Num(center.x) + "," + Num(center.y) + "]" +
           objectExtra + R"(,"components":[{"type":"BoxCollider","size":[)" + Num(size.x) + "," +
           Num(size.y) + "]" + extra + "}]}";
}

// The level's grid: 10 × 6 unit cells from the origin, agent radius 0.25.
inline std::string Grid(const std::string& extra = "") {
    return R"({"name":"Level","components":[{"type":"PathGrid","origin":[0,0],"width":10,"height":6,)"
           R"("nodeSize":1,"agentRadius":0.25)" +
           extra + "}]}";
}

inline std::string Flyer(const std::string& name = "Flyer", const std::string& extra = "") {
    return R"({"name":")" + name + R"(","components":[{"type":"PathAgent")" + extra + "}]}";
}

// A wall over cell column 5 from the floor up to y = 5, leaving only the top row open.
inline std::string TallWall() {
    return Box("Wall", {5.5f, 2.5f}, {1, 5});
}

} // namespace platform::testing
