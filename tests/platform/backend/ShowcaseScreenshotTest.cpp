// The showcase scene rendered off-screen by the real game executable with the software renderer:
// the picture is not blank and known places show the colours the scene puts there. Headless runs
// draw only the frames they save; one that draws only its last frame shows the same pixels and
// leaves every object where one that draws every frame does.
#include "BackendTestSupport.hpp"
#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "support/Harness.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>

using backend_test::Executable;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* image, int x, int y) {
    Uint32 pixel = 0;
    const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    std::memcpy(&pixel, row + x * image->format->BytesPerPixel, image->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, image->format, &r, &g, &b, &a);
    return {r, g, b};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

} // namespace

TEST(ShowcaseScreenshot, TheSceneRendersWithItsKnownColours) {
    backend_test::TempDir dir;
    const auto shot = dir / "showcase.png";
    const std::string command =
        "'" + Executable().string() + "' --headless --scene showcase --frames 30 --prefs '" +
        (dir / "prefs").string() + "' --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    ASSERT_EQ(image->w, 1920);
    ASSERT_EQ(image->h, 1080);
    SDL_LockSurface(image);

    std::set<int> colours;
    for (int y = 0; y < image->h; y += 8) {
        for (int x = 0; x < image->w; x += 8) {
            const Rgb c = PixelAt(image, x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    }
    EXPECT_GT(colours.size(), 200u) << "a blank or nearly blank frame";

    struct Spot {
        int x, y;
        Rgb expected;
        const char* what;
    };
    const Spot spots[] = {
        {60, 65, {224, 182, 74}, "the gold title"},
        {100, 795, {79, 138, 91}, "the moss on the ground's top tiles"},
        {1380, 600, {41, 30, 28}, "the widget panel's dark wood"},
        {1300, 1070, {43, 34, 80}, "the cave rock"},
    };
    for (const auto& s : spots) {
        const Rgb c = PixelAt(image, s.x, s.y);
        EXPECT_TRUE(Near(c, s.expected, 24))
            << s.what << " at " << s.x << "," << s.y << " is " << c.r << "," << c.g << "," << c.b;
    }
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
}

namespace {

struct ShowcaseEnd {
    std::vector<platform::Vec3> positions;
    platform::PixelImage pixels;
    int presents = 0;
};

// The showcase for 40 frames on its own off-screen device, running right and jumping (the ball
// still falls, the hero moves between steps), drawing every frame or only the last.
ShowcaseEnd PlayShowcase(bool drawEveryFrame) {
    using namespace platform;
    constexpr int kFrames = 40;
    platform::testing::Harness game;
    Log& log = game.Context().log;
    auto device = SdlRenderDevice::CreateOffscreen(1920, 1080, {ELLOR_ASSET_DIR, {}, ELLOR_FONT_PATH}, log);
    AttachRenderDevice(*game.engine, *device);
    int frame = 0;
    if (!drawEveryFrame) {
        DrawOnlyWhen(*game.engine, [&] { return frame == kFrames - 1; });
    }
    game.LoadSceneFile("scenes/showcase.json");
    for (; frame < kFrames; ++frame) {
        if (frame == 2) {
            game.input.Press(Key::D);
        } else if (frame == 18) {
            game.input.Press(Key::Space);
        } else if (frame == 24) {
            game.input.Release(Key::Space);
        }
        game.Frame();
    }
    ShowcaseEnd end;
    game.GetScene().VisitAll([&](SceneObject& o) {
        end.positions.push_back(o.transform.Position());
        return true;
    });
    end.pixels = device->ReadPixels();
    end.presents = device->PresentCount();
    DetachRenderDevice(*game.engine);
    return end;
}

} // namespace

TEST(ShowcaseScreenshot, OnlyTheLastFrameDrawnGivesTheSamePixelsAndPlaces) {
    platform::SdlLibraries libraries{0};
    const ShowcaseEnd every = PlayShowcase(true);
    const ShowcaseEnd last = PlayShowcase(false);
    EXPECT_EQ(every.presents, 40);
    EXPECT_EQ(last.presents, 1);
    EXPECT_EQ(last.positions, every.positions);
    ASSERT_EQ(last.pixels.width, every.pixels.width);
    ASSERT_EQ(last.pixels.height, every.pixels.height);
    EXPECT_TRUE(last.pixels.rgba == every.pixels.rgba) << "the pictures differ";
}
