// Numbers Box2D would abort on never reach it: a shape far past the simulation's reach, a negative
// drag or density, a body far away, or a tiny collider far from its body (whose turning inertia is
// lost to rounding). The scene plays on, and each refusal is said once, naming the object.
#include "ContactRecorder.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

struct Unusable {
    std::string name;
    std::string object;  // named "Odd"
    std::string warning; // empty: the body is usable and nothing is said
};

class UnusableNumbers : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableNumbers, NeverReachThePhysicsAndAreSaidOnce) {
    const Unusable& c = GetParam();
    Harness game(
        SceneOf(
            {Ground(), c.object,
             R"({"name":"Faller","position":[3,3],"components":[{"type":"RigidBody"},{"type":"BoxCollider"}]})"}),
        Bare());
    const float startY = game.Object("Faller").transform.Position().y;
    game.PhysicsTicks(30);
    game.Frame(0.5f);
    EXPECT_LT(game.Object("Faller").transform.Position().y, startY) << "the rest of the scene plays on";
    int mentions = 0;
    for (const std::string& line : game.EngineLog()) {
        mentions += line.find("/Odd") != std::string::npos ? 1 : 0;
        if (!c.warning.empty() && line.find("/Odd") != std::string::npos) {
            EXPECT_NE(line.find(c.warning), std::string::npos) << line;
        }
    }
    EXPECT_EQ(mentions, c.warning.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableNumbers,
    ::testing::Values(
        Unusable{
            "HugeBoxOnADynamicBody",
            R"({"name":"Odd","components":[{"type":"RigidBody"},{"type":"BoxCollider","size":[9.2e18,1]}]})",
            "reaches beyond a million units"},
        Unusable{"HugeStaticBox", R"({"name":"Odd","components":[{"type":"BoxCollider","size":[1,9.2e18]}]})",
                 "reaches beyond a million units"},
        Unusable{"HugeCircle", R"({"name":"Odd","components":[{"type":"CircleCollider","radius":1e30}]})",
                 "reaches beyond a million units"},
        Unusable{
            "BodyFarAway",
            R"({"name":"Odd","position":[1e30,0],"components":[{"type":"RigidBody"},{"type":"BoxCollider"}]})",
            "position"},
        Unusable{
            "NegativeDrag",
            R"({"name":"Odd","components":[{"type":"RigidBody","linearDrag":-1,"angularDrag":-2},{"type":"BoxCollider"}]})",
            "drag"},
        Unusable{"NegativeDensity",
                 R"({"name":"Odd","components":[{"type":"RigidBody"},{"type":"BoxCollider","density":-1}]})",
                 "density"},
        Unusable{
            "TinyColliderFarFromItsBody",
            R"({"name":"Odd","components":[{"type":"RigidBody"},{"type":"BoxCollider","size":[0.05,0.05],"offset":[20000,0]}]})",
            ""}),
    NameOfCase{});

} // namespace
