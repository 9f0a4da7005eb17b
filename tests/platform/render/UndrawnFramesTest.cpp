// Frames that are not drawn change nothing: a run that draws only its last frame ends with every
// object where a run that draws every frame leaves it, and its one frame is the same picture. The
// body tracker is where this could break (a body is drawn at its transform when drawing first meets
// it), so the cases move bodies, teleport them, show a body's sprite late and carry a world canvas.
#include "RenderFixture.hpp"
#include "platform/core/Register.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cstdio>
#include <gtest/gtest.h>

namespace platform::testing {

// Moves /Body by code every few frames and every few steps, and shows the sprite of /Body/Late
// at a given frame.
class UndrawnStager : public Component {
public:
    // Zero or less switches the code-driven nudge off, which is how cases that name neither
    // teleport field leave the body to its velocity alone.
    int teleportEveryFrames = 0;
    int teleportEverySteps = 0;
    // The count starts at 1 on the first tick, so -1 never matches and the late sprite stays as
    // the scene made it.
    int showLateAt = -1;

    // Counting comes before testing, so the first tick is number 1. With a period of 5, 24 ticks
    // nudge the body on ticks 5, 10, 15 and 20.
    void OnFrameTick() override {
        ++frames;
        if (teleportEveryFrames > 0 && frames % teleportEveryFrames == 0) {
            Nudge(Vec3(-0.3f, 0.1f, 0));
        }
        if (frames == showLateAt) {
            // A case that sets showLateAt must supply /Body/Late with a SpriteRenderer, because
            // both lookups are dereferenced directly.
            GetScene().FindPath("/Body/Late")->GetComponent<SpriteRenderer>()->SetEnabled(true);
        }
    }
    void OnPhysicsTick() override {
        ++steps;
        if (teleportEverySteps > 0 && steps % teleportEverySteps == 0) {
            // This offset differs from the per-frame one, so a lost or doubled nudge of either
            // kind leaves the body somewhere else at the end.
            Nudge(Vec3(0.2f, -0.4f, 0));
        }
    }

private:
    // The move is relative to the transform's current position. If undrawn frames left a different
    // position there, the error would carry into the later positions that the test compares.
    void Nudge(Vec3 by) {
        SceneObject& body = *GetScene().FindPath("/Body");
        body.transform.SetPosition(body.transform.Position() + by);
    }
    int frames = 0;
    int steps = 0;
};
// These names are the JSON keys that the cases pass through Stager(), so renaming one here means
// changing the case strings too.
PLATFORM_REGISTER(UndrawnStager, type) {
    type.Field("teleportEveryFrames", &UndrawnStager::teleportEveryFrames)
        .Field("teleportEverySteps", &UndrawnStager::teleportEverySteps)
        .Field("showLateAt", &UndrawnStager::showLateAt);
}

namespace {

// The last frame has index 23. The count has to stay above the 19 used by SpriteShownLate, or the
// sprite would never be shown before the comparison.
constexpr int kFrames = 24;
constexpr const char* kBox =
    R"({"type": "SpriteRenderer", "sprite": {"art": "art/box.svg", "size": [1, 1]}})";
// A constant velocity keeps the body moving for the whole run, so a pose left over from an earlier
// frame would show up in the picture.
constexpr const char* kMoving =
    R"({"type": "RigidBody", "bodyType": "Kinematic", "velocity": [3, 1], "interpolate": true})";

struct Case {
    const char* name;
    std::string objects; // besides the camera
};

// The components text is pasted right after kMoving, so it must be empty or begin with a comma.
// Children go inside their own brackets and need no leading comma.
std::string Body(const std::string& components, const std::string& children = {}) {
    return R"({"name": "Body", "components": [)" + std::string(kMoving) + components + R"(], "children": [)" +
           children + "]}";
}

// The leading comma lets the result be appended straight to Body() as the next object in the scene
// list.
std::string Stager(const std::string& fields) {
    return R"(, {"name": "Stager", "components": [{"type": "UndrawnStager", )" + fields + "}]}";
}

const Case kCases[] = {
    {"SpriteOnAMovingBody", Body(std::string(", ") + kBox)},
    {"BodyTeleportedByCodeAndInSteps",
     Body(std::string(", ") + kBox) + Stager(R"("teleportEveryFrames": 5, "teleportEverySteps": 7)")},
    {"SpriteShownLate",
     Body("", R"({"name": "Late", "position": [0, 1], "components": [{"type": "SpriteRenderer",
         "enabled": false, "sprite": {"art": "art/box.svg", "size": [1, 1]}}]})") +
         Stager(R"("showLateAt": 19)")},
    {"WorldCanvasOnABody",
     Body(R"(, {"type": "Canvas", "renderMode": "WorldSpace", "worldUnitsPerUnit": 0.01},
              {"type": "RectTransform", "sizeDelta": [100, 100]})",
          R"({"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]},
              {"type": "Image", "color": "#CC8844FF"}]})") +
         Stager(R"("teleportEverySteps": 7)")},
};

// Hexadecimal notation writes a float without rounding, so 1 becomes 0x1p+0 and two values that
// differ in the last bit give different text. The comparison of pictures therefore has no
// tolerance.
std::string Exact(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// Every drawn item with its coordinates written exactly and its texture by its pixels.
std::vector<std::string> Picture(Harness& game) {
    NullRenderDevice& device = Device(game);
    std::vector<std::string> lines;
    for (const DrawItem& item : device.LastFrame().Items()) {
        std::string line;
        if (item.kind == DrawItem::Kind::Geometry) {
            // Pixels stand in for the texture handle, so the two runs, each with its own device,
            // need not hand out equal handles. A null result is written as "untextured".
            const PixelImage* pixels = device.TexturePixels(item.geometry.texture);
            line =
                "geometry " + (pixels ? std::to_string(pixels->width) + "x" + std::to_string(pixels->height) +
                                            std::string(pixels->rgba.begin(), pixels->rgba.end())
                                      : std::string("untextured"));
            for (const DrawVertex& v : item.geometry.vertices) {
                // Vertices are written in their stored order, so a reordered but otherwise equal
                // shape counts as a different picture.
                line += " " + Exact(v.position.x) + "," + Exact(v.position.y) + " " + Exact(v.uv.x) + "," +
                        Exact(v.uv.y) + " " + Exact(v.color.r) + Exact(v.color.g) + Exact(v.color.b) +
                        Exact(v.color.a);
            }
        } else if (item.kind == DrawItem::Kind::Text) {
            line = "text " + item.text.text + " " + Exact(item.text.position.x) + "," +
                   Exact(item.text.position.y);
        } else {
            line = "clip " + Exact(item.clipMin.x) + "," + Exact(item.clipMin.y) + " " +
                   Exact(item.clipMax.x) + "," + Exact(item.clipMax.y);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

struct Outcome {
    std::vector<Vec3> positions;
    std::vector<std::string> picture;
    int presents = 0;
};

// Each call builds a new harness from the same scene text, so nothing carries over from one run to
// the other.
Outcome Play(const Case& c, bool drawEveryFrame) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + ", " + c.objects));
    int frame = 0;
    if (!drawEveryFrame) {
        // The lambda captures the loop counter by reference and so sees it advance. The loop below
        // must go on using this same variable, or the condition would stay at 0 and no frame would
        // be drawn.
        game->engine->Module<RenderModule>()->DrawOnlyWhen([&] { return frame == kFrames - 1; });
    }
    for (; frame < kFrames; ++frame) {
        game->Frame();
    }
    Outcome outcome;
    // Positions are stored in visiting order without names, so the later comparison pairs them by
    // index.
    game->GetScene().VisitAll([&](SceneObject& o) {
        outcome.positions.push_back(o.transform.Position());
        return true;
    });
    // The picture comes from the device's last frame, so it has to be read after the loop has
    // finished.
    outcome.picture = Picture(*game);
    outcome.presents = Device(*game).PresentCount();
    return outcome;
}

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class UndrawnFrames : public ::testing::TestWithParam<Case> {};

TEST_P(UndrawnFrames, LeaveTheSameStateAndTheSameLastFrame) {
    const Outcome every = Play(GetParam(), true);
    const Outcome last = Play(GetParam(), false);
    EXPECT_EQ(every.presents, kFrames);
    EXPECT_EQ(last.presents, 1) << "only the last frame is drawn";
    EXPECT_EQ(last.positions, every.positions);
    // Two empty pictures would compare equal, so this stops the test from passing when nothing was
    // drawn at all.
    ASSERT_FALSE(every.picture.empty());
    EXPECT_EQ(last.picture, every.picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndrawnFrames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest uses this as part of the test name, so case names must
                             // be unique and hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace platform::testing
