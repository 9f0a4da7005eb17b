// Engine overhead per physics tick over Box2D's own step, for the same bodies and shapes.
//
// Worlds of 50 and 200 dynamic bodies (small boxes and circles) sliding and bouncing on merged level
// geometry, each body's object also carrying a trivial ticking component. Each iteration times one
// full engine tick (first ticks, physics ticks, transform sync, Box2D step, write-back, contacts
// dispatched to every component) and one b2World::Step of an equivalent raw Box2D world, back to back.
//
//   overhead = (engine tick - Box2D step) / Box2D step
#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Register.hpp"
#include "platform/engine/Engine.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using platform::Component;
using platform::Engine;
using platform::EngineConfig;

// Gives each body one component with a tick override, so the engine's time includes calling into
// user components. The raw world has nothing to match it.
class BenchTicker : public Component {
public:
    int ticks = 0;
    void OnPhysicsTick() override { ++ticks; }
};
// The initialiser runs the registration before main, and the variable itself is never read. The
// registered name has to match the "type" string SceneJson writes for each body.
[[maybe_unused]] const bool tickerRegistered =
    platform::RegisterType<BenchTicker>("BenchTicker", [](platform::TypeBuilder<BenchTicker>&) {});

constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 50;
constexpr float kBoxHalf = 0.25f;
constexpr float kCircleRadius = 0.25f;
constexpr float kFriction = 0;
constexpr float kBounciness = 0.8f;

struct Placement {
    float x, y, vx;
    bool box;
};

// Lays the bodies out in rows of at most 100 across the inside of the walls, with neighbours
// heading towards or away from each other and every third one a circle. With 200 bodies the
// spacing is 96 / 100 = 0.96, so body 199 is a box in row 1, column 99, at x = -48 + 0.96 * 99.5 =
// 47.52, y = 1.7, moving left. Shapes are 0.5 wide, so none overlap at the start. Both worlds take
// their start from here, which keeps them comparable.
Placement Place(int i, int count) {
    const int perRow = count < 100 ? count : 100;
    const int row = i / perRow;
    const int column = i % perRow;
    const float spacing = (2 * kHalfWidth - 4) / static_cast<float>(perRow);
    return Placement{-kHalfWidth + 2 + spacing * (static_cast<float>(column) + 0.5f),
                     0.5f + 1.2f * static_cast<float>(row), (i % 2 == 0) ? 3.0f : -3.0f, i % 3 != 0};
}

// Floor and two walls, as the map reader's merged boxes.
struct GroundBox {
    // Centre and half extents, as b2PolygonShape::SetAsBox takes them; SceneJson doubles the
    // extents because the scene format is given full sizes.
    float cx, cy, hx, hy;
};
// The floor's top lies at y = 0 and the walls' inner faces at x = -49.5 and 49.5, just outside the
// range Place fills.
constexpr GroundBox kGround[] = {
    {0, -0.5f, kHalfWidth, 0.5f}, {-kHalfWidth, 10, 0.5f, 10}, {kHalfWidth, 10, 0.5f, 10}};

nlohmann::json SceneJson(int count) {
    nlohmann::json boxes = nlohmann::json::array();
    for (const GroundBox& g : kGround) {
        boxes.push_back({{"center", {g.cx, g.cy}}, {"size", {2 * g.hx, 2 * g.hy}}});
    }
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Level"},
                       {"components",
                        {{{"type", "StaticGeometry"},
                          {"friction", kFriction},
                          {"bounciness", kBounciness},
                          {"boxes", boxes}}}}});
    for (int i = 0; i < count; ++i) {
        const Placement p = Place(i, count);
        nlohmann::json collider =
            p.box ? nlohmann::json{{"type", "BoxCollider"}, {"size", {2 * kBoxHalf, 2 * kBoxHalf}}}
                  : nlohmann::json{{"type", "CircleCollider"}, {"radius", kCircleRadius}};
        collider["friction"] = kFriction;
        collider["bounciness"] = kBounciness;
        objects.push_back(
            {{"name", "Body" + std::to_string(i)},
             {"position", {p.x, p.y}},
             {"components",
              {{{"type", "RigidBody"}, {"mass", 1}, {"angularDrag", 0.05}, {"velocity", {p.vx, 0}}},
               collider,
               {{"type", "BenchTicker"}}}}});
    }
    return {{"format", 1}, {"objects", objects}};
}

std::unique_ptr<Engine> MakeEngine(int count) {
    EngineConfig config;
    config.readProjectFiles = false;
    config.logSink = std::make_shared<platform::MemoryLogSink>();
    auto engine = std::make_unique<Engine>(std::move(config));
    // The engine must advance by the same step as the raw world, or the two would simulate
    // different motion.
    engine->Context().clock.SetFixedDeltaTime(kStep);
    if (!engine->Scenes().SwitchNow(SceneJson(count), "Bench")) {
        return nullptr;
    }
    return engine;
}

// The same world straight on Box2D.
std::unique_ptr<b2World> MakeRawWorld(int count) {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    // Resting bodies would otherwise fall asleep and drop out of the solver, making Box2D's step
    // look cheaper.
    world->SetAllowSleeping(false);
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    for (const GroundBox& g : kGround) {
        b2PolygonShape shape;
        shape.SetAsBox(g.hx, g.hy, b2Vec2(g.cx, g.cy), 0);
        b2FixtureDef def;
        def.shape = &shape;
        def.friction = kFriction;
        def.restitution = kBounciness;
        ground->CreateFixture(&def);
    }
    for (int i = 0; i < count; ++i) {
        const Placement p = Place(i, count);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = b2Vec2(p.x, p.y);
        def.linearVelocity = b2Vec2(p.vx, 0);
        def.angularDamping = 0.05f;
        def.allowSleep = false;
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(kBoxHalf, kBoxHalf);
        b2CircleShape circle;
        circle.m_radius = kCircleRadius;
        b2FixtureDef fixture;
        // The cast gives both branches a common type; CreateFixture clones the shape, so these
        // locals need not outlive the loop pass.
        fixture.shape = p.box ? static_cast<const b2Shape*>(&box) : &circle;
        fixture.density = 1;
        fixture.friction = kFriction;
        fixture.restitution = kBounciness;
        body->CreateFixture(&fixture);
        b2MassData mass;
        body->GetMassData(&mass);
        // Rescales the inertia to a body of mass 1, matching the scene's "mass". A box of density
        // 1 has mass 0.25, so its inertia grows fourfold. This has to divide by the old mass
        // before it is overwritten, and follow CreateFixture, which recomputes mass from density.
        mass.I *= 1.0f / mass.mass;
        mass.mass = 1;
        body->SetMassData(&mass);
    }
    return world;
}

void PhysicsOverhead(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto engine = MakeEngine(count);
    auto raw = MakeRawWorld(count);
    if (!engine) {
        state.SkipWithError("the benchmark scene was refused");
        return;
    }
    for (int i = 0; i < 50; ++i) { // settle both the same way
        engine->PhysicsTicks(1);
        raw->Step(kStep, 8, 3);
    }
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0;
    double box2dSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine->PhysicsTicks(1);
        const auto t1 = Clock::now();
        raw->Step(kStep, 8, 3);
        const auto t2 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += e;
        box2dSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the engine's tick counts as the benchmark's time; Box2D's share appears in the
        // counters alone.
        state.SetIterationTime(e);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["box2d_us"] = box2dSeconds / n * 1e6;
    // A ratio of totals, so long steps weigh more: 30 ms against 20 ms gives 0.5.
    state.counters["overhead"] = (engineSeconds - box2dSeconds) / box2dSeconds;
    // Taken from the raw world after its last step, and includes pairs whose bounding boxes
    // overlap without the shapes touching.
    state.counters["contacts"] = raw->GetContactCount();
}

BENCHMARK(PhysicsOverhead)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
