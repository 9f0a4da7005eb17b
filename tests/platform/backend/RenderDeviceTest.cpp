// The off-screen SDL device: what it draws, how it loads and caches art, and how it measures text.
#include "BackendTestSupport.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/base/Log.hpp"

#include <SDL_image.h>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;
using backend_test::TempDir;
using backend_test::WriteText;

namespace {

// Draws through a real SDL device without a window and checks the resulting pixels. Tests
// typically fill a DrawList, hand it to Present, fetch the frame with ReadPixels and compare
// single points through Near. The OffscreenDevice fixture supplies the SDL libraries, a temporary
// asset and cache folder, a log kept in memory and the device. Art tests also read the device's
// load counters, which tell rasterising, disk hits and memory hits apart. Channels are held as int
// so that differences can go negative.
struct Rgba {
    int r, g, b, a;
};

// Pixels lie row by row with four bytes each: in a frame 160 wide, (5,5) starts at byte (5 * 160 +
// 5) * 4 = 3220. There is no bounds check, so callers must stay inside the image.
Rgba At(const PixelImage& image, int x, int y) {
    const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(const PixelImage& image, int x, int y, Rgba want, int tolerance = 3) {
    // Checked before At reads the vector: an image that came back empty or too small then fails
    // with a message instead of being read past its end.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return ::testing::AssertionFailure() << "(" << x << "," << y << ") is outside the image";
    }
    const Rgba got = At(image, x, y);
    // Every channel may be off by the tolerance, which absorbs rounding in blending and
    // rasterising.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << "," << y << ") is " << got.r << "," << got.g << "," << got.b << "," << got.a
           << ", expected " << want.r << "," << want.g << "," << want.b << "," << want.a;
}

// A flat square filling its whole view box, in one colour.
std::string SquareSvg(const char* fill) {
    // The second raw literal ends with an opening quote and the third starts with the closing one,
    // so the colour lands inside the fill attribute. The first is wrapped in std::string because
    // two character pointers cannot be added.
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)") +
           R"(<rect x="0" y="0" width="32" height="32" fill=")" + fill + R"("/></svg>)";
}

// GoogleTest constructs a new fixture for every test, so the folders, the counters and the log
// start out empty each time.
class OffscreenDevice : public ::testing::Test {
protected:
    void SetUp() override { device = Make(dir.Path() / "cache"); }

    // Separate from SetUp so that a test can build a second device on the same assets and cache
    // folder, which acts like a restart of the program.
    std::unique_ptr<SdlRenderDevice> Make(const std::filesystem::path& cache) {
        SdlRenderDeviceOptions options{dir.Path() / "assets", cache, ELLOR_FONT_PATH};
        return SdlRenderDevice::CreateOffscreen(160, 120, options, log);
    }

    // Returns what has reached the Engine channel since the start or the last Clear; an empty list
    // shows that nothing was complained about.
    std::vector<std::string> Warnings() const { return sink->Lines(LogChannel::Engine); }

    // The order of these members matters. They are destroyed from the bottom up, so the device
    // goes first, while the log, the folder and the SDL libraries still exist; the log in turn
    // needs the sink declared before it.
    SdlLibraries libraries{0};
    TempDir dir;
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    Log log{sink};
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(OffscreenDevice, OutputIsTheOffscreenSize) {
    EXPECT_EQ(device->OutputSize(), Vec2(160, 120));
}

TEST_F(OffscreenDevice, FlatRectsAreDrawnBackToFrontOverTheClearColour) {
    DrawList list;
    list.clearColor = Color::FromBytes(0, 0, 64);
    list.AddRect({10, 10}, {50, 40}, Color::FromBytes(255, 0, 0));
    list.AddRect({30, 20}, {70, 60}, Color::FromBytes(0, 255, 0));
    list.AddRect({100, 10}, {140, 50}, Color::FromBytes(255, 255, 255, 128));
    device->Present(list);
    const PixelImage frame = device->ReadPixels();
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.height, 120);
    EXPECT_TRUE(Near(frame, 5, 5, {0, 0, 64, 255}));
    EXPECT_TRUE(Near(frame, 15, 15, {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame, 40, 30, {0, 255, 0, 255})); // the later rect covers the earlier one
    EXPECT_TRUE(Near(frame, 65, 55, {0, 255, 0, 255}));
    // Just right of the second rectangle, which ends at x 70, so the clear colour shows.
    EXPECT_TRUE(Near(frame, 75, 30, {0, 0, 64, 255}));
    // Half-transparent white over dark blue blends.
    EXPECT_TRUE(Near(frame, 120, 30, {128, 128, 159, 255}, 4));
}

TEST_F(OffscreenDevice, ATexturedQuadShowsTheTexturePointFiltered) {
    // 2x2: red, green / blue, white.
    PixelImage checker{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    const TextureId texture = device->CreateTexture(checker, true);
    ASSERT_NE(texture, 0u);
    DrawList list;
    // Corners and texture coordinates pair up by index, clockwise from the top left. The quad is
    // 80 pixels wide, so each of the 2x2 texels covers 40x40 pixels and the points checked below
    // lie well inside one.
    const Vec2 corners[4] = {{20, 20}, {100, 20}, {100, 100}, {20, 100}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A default Color leaves the texture's own colours as they are.
    list.AddQuad(texture, corners, uvs, Color{});
    device->Present(list);
    PixelImage frame = device->ReadPixels();
    EXPECT_TRUE(Near(frame, 30, 30, {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame, 90, 30, {0, 255, 0, 255}));
    EXPECT_TRUE(Near(frame, 30, 90, {0, 0, 255, 255}));
    EXPECT_TRUE(Near(frame, 90, 90, {255, 255, 255, 255}));
    EXPECT_TRUE(Near(frame, 110, 60, {0, 0, 0, 255}));

    // A re-upload shows at the next present; a tint multiplies.
    PixelImage grey{2, 2, {200, 200, 200, 255, 200, 200, 200, 255, 200, 200, 200, 255, 200, 200, 200, 255}};
    // The id stays valid across the upload, so the second list can draw with it unchanged.
    device->UpdateTexture(texture, grey);
    DrawList tinted;
    // The tint works per channel: 200 * 255 / 255 keeps red at 200, while green and blue are
    // multiplied by 0.
    tinted.AddQuad(texture, corners, uvs, Color::FromBytes(255, 0, 0));
    device->Present(tinted);
    frame = device->ReadPixels();
    EXPECT_TRUE(Near(frame, 60, 60, {200, 0, 0, 255}, 4));
}

TEST_F(OffscreenDevice, MirroredAndTurnedQuadsShowTheTextureTheWayTheirCornersSay) {
    // 8x8 in four 4x4 blocks: red, green / blue, white. Corners run top-left, top-right, bottom-right,
    // bottom-left of the texture; where they land on screen decides the picture (upright ones take the
    // copy path, turned ones the triangle path).
    PixelImage checker{8, 8, {}};
    // The pixel vector starts empty and is appended to, so rows must be the outer loop to give the
    // row-by-row layout a PixelImage has.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool right = x >= 4;
            const bool bottom = y >= 4;
            // White is the bottom right block and needs all three channels, which is why that
            // block appears in the red and the green condition and is covered by blue's plain
            // bottom test.
            const std::uint8_t r = (!bottom && !right) || (bottom && right) ? 255 : 0;
            const std::uint8_t g = (!bottom && right) || (bottom && right) ? 255 : 0;
            const std::uint8_t b = bottom ? 255 : 0;
            checker.rgba.insert(checker.rgba.end(), {r, g, b, 255});
        }
    }
    const TextureId texture = device->CreateTexture(checker, true);
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    struct Case {
        const char* what;
        Vec2 corners[4];
        // Expected colours by place on the screen, listed row by row, unlike the corners, which
        // run clockwise.
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    // Take the quarter turn: the texture's top left goes to (100,20), so red shows at the top
    // right. Its bottom left goes to (20,20), so blue shows at the top left. A new case is worked
    // out the same way, by following each texture corner to its screen position.
    const Case cases[] = {
        {"upright", {{20, 20}, {100, 20}, {100, 100}, {20, 100}}, red, green, blue, white},
        {"mirrored in x", {{100, 20}, {20, 20}, {20, 100}, {100, 100}}, green, red, white, blue},
        {"mirrored in y", {{20, 100}, {100, 100}, {100, 20}, {20, 20}}, blue, white, red, green},
        {"turned half a turn", {{100, 100}, {20, 100}, {20, 20}, {100, 20}}, white, blue, green, red},
        {"turned a quarter", {{100, 20}, {100, 100}, {20, 100}, {20, 20}}, blue, red, white, green},
    };
    // The same for every case, so the corner positions alone make the mirroring or turning.
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        DrawList list;
        list.AddQuad(texture, c.corners, uvs, Color{});
        device->Present(list);
        const PixelImage frame = device->ReadPixels();
        EXPECT_TRUE(Near(frame, 30, 30, c.topLeft)) << c.what;
        EXPECT_TRUE(Near(frame, 90, 30, c.topRight)) << c.what;
        EXPECT_TRUE(Near(frame, 30, 90, c.bottomLeft)) << c.what;
        EXPECT_TRUE(Near(frame, 90, 90, c.bottomRight)) << c.what;
    }
}

TEST_F(OffscreenDevice, ClipsNestAndPopBackToTheOuterRectangle) {
    DrawList list;
    list.PushClip({0, 0}, {80, 120});
    list.PushClip({40, 0}, {160, 60}); // the inner clip is the overlap: x 40..80, y 0..60
    list.AddRect({0, 0}, {160, 120}, Color::FromBytes(255, 0, 0));
    list.PopClip();
    // The outer clip is in force again, so this bar is cut at x 80: (20,110) turns green and
    // (120,110) stays black.
    list.AddRect({0, 100}, {160, 120}, Color::FromBytes(0, 255, 0));
    list.PopClip();
    // Both clips are gone by now; a leftover one would hide this corner at x 150.
    list.AddRect({150, 0}, {160, 10}, Color::FromBytes(0, 0, 255));
    device->Present(list);
    const PixelImage frame = device->ReadPixels();
    EXPECT_TRUE(Near(frame, 60, 30, {255, 0, 0, 255}));
    // This point lies in the outer clip alone, the next in the inner rectangle alone, and (60,80)
    // below the inner one. A device that replaced the outer clip instead of intersecting it would
    // paint (100,30) red.
    EXPECT_TRUE(Near(frame, 20, 30, {0, 0, 0, 255}));
    EXPECT_TRUE(Near(frame, 100, 30, {0, 0, 0, 255}));
    EXPECT_TRUE(Near(frame, 60, 80, {0, 0, 0, 255}));
    EXPECT_TRUE(Near(frame, 20, 110, {0, 255, 0, 255}));
    EXPECT_TRUE(Near(frame, 120, 110, {0, 0, 0, 255}));
    EXPECT_TRUE(Near(frame, 155, 5, {0, 0, 255, 255}));
}

TEST_F(OffscreenDevice, SvgRasterisesAtEachSizeAndRepeatsComeFromMemory) {
    WriteText(dir / "assets/art/square.svg", SquareSvg("#3fb8a6"));
    const TextureId small = device->ArtTexture("art/square.svg", 16, 16);
    // Path and size together identify a texture, so this is a second rasterising and not a memory
    // hit.
    const TextureId large = device->ArtTexture("art/square.svg", 64, 48);
    EXPECT_NE(small, large);
    EXPECT_EQ(device->TextureSize(small), Vec2(16, 16));
    EXPECT_EQ(device->TextureSize(large), Vec2(64, 48));
    EXPECT_EQ(device->ArtStats().loads.rasterised, 2);
    EXPECT_EQ(device->ArtStats().memoryHits, 0);

    // The same path and size give back the same id; the hit counter rises and the load counter
    // does not.
    EXPECT_EQ(device->ArtTexture("art/square.svg", 16, 16), small);
    EXPECT_EQ(device->ArtStats().memoryHits, 1);
    EXPECT_EQ(device->ArtStats().loads.rasterised, 2);
    EXPECT_FALSE(device->IsPlaceholder(small));
    EXPECT_TRUE(Warnings().empty());

    const PixelImage pixels = device->ArtPixels("art/square.svg", 24, 12);
    ASSERT_EQ(pixels.width, 24);
    ASSERT_EQ(pixels.height, 12);
    EXPECT_TRUE(Near(pixels, 12, 6, {0x3f, 0xb8, 0xa6, 255}));
}

// A level seen at another density than its intro asks for its art at new sizes: the old sizes go,
// unless the frame being built still draws them.
TEST_F(OffscreenDevice, ArtWantedAtANewSizeLetsGoOfSizesTheFrameDoesNotDraw) {
    WriteText(dir / "assets/art/square.svg", SquareSvg("#3fb8a6"));
    WriteText(dir / "assets/art/other.svg", SquareSvg("#e0b64a"));
    const TextureId intro = device->ArtTexture("art/square.svg", 16, 16);
    const TextureId other = device->ArtTexture("art/other.svg", 16, 16);
    // Ends the frame. Art asked for before this point no longer counts as used by the frame being
    // built, even though the list is empty.
    device->Present(DrawList{});

    const TextureId level = device->ArtTexture("art/square.svg", 64, 64);
    // A texture that was let go reports the size (0,0), which is how the checks here recognise
    // one.
    EXPECT_EQ(device->TextureSize(intro), Vec2(0, 0)) << "the intro's size is let go";
    EXPECT_EQ(device->TextureSize(level), Vec2(64, 64));
    EXPECT_EQ(device->TextureSize(other), Vec2(16, 16)) << "other files keep their sizes";

    // The 64-pixel size was asked for after the last Present, so it belongs to the same frame as
    // this request and must survive it.
    const TextureId half = device->ArtTexture("art/square.svg", 32, 32);
    EXPECT_EQ(device->TextureSize(level), Vec2(64, 64)) << "drawn in this frame too: kept";
    EXPECT_EQ(device->TextureSize(half), Vec2(32, 32));
    device->Present(DrawList{});

    // Asked for again after it went: made again, from the disk cache, and drawn.
    const TextureId back = device->ArtTexture("art/square.svg", 16, 16);
    EXPECT_EQ(device->TextureSize(back), Vec2(16, 16));
    EXPECT_EQ(device->ArtStats().loads.diskHits, 1);
    EXPECT_EQ(device->TextureSize(level), Vec2(0, 0));
    EXPECT_EQ(device->TextureSize(half), Vec2(0, 0));
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(back, corners, uvs, Color{});
    device->Present(list);
    EXPECT_TRUE(Near(device->ReadPixels(), 20, 20, {0x3f, 0xb8, 0xa6, 255}));
    EXPECT_TRUE(Warnings().empty());
}

// Rasterised art already in the device's format and size is handed on itself, not copied: a
// backdrop's raster is megabytes. Any other format or size gives a converted copy.
TEST(SizedSurface, IsTheSurfaceItselfWhenItIsRgba32AtTheSizeElseAConvertedCopy) {
    // Declared before the surfaces below, so SDL is still up when they are freed. No device is
    // needed.
    SdlLibraries libraries{0};
    struct Case {
        const char* name;
        std::uint32_t format;
        int w, h;
        bool same;
    };
    const Case cases[] = {{"RGBA32 at the size", SDL_PIXELFORMAT_RGBA32, 8, 4, true},
                          {"RGBA32 at another size", SDL_PIXELFORMAT_RGBA32, 16, 8, false},
                          {"ARGB8888 at the size", SDL_PIXELFORMAT_ARGB8888, 8, 4, false}};
    for (const Case& c : cases) {
        SurfaceHandle source(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, c.format));
        ASSERT_NE(source, nullptr) << c.name;
        // The colour is mapped through the surface's own format, so every case holds the same
        // colour whatever its byte layout.
        SDL_FillRect(source.get(), nullptr, SDL_MapRGBA(source->format, 200, 40, 10, 255));
        // Taken before the move, since the handle is empty afterwards. The address is just
        // compared, not read through.
        const SDL_Surface* before = source.get();
        const SurfaceHandle sized = Sized(std::move(source), c.w, c.h);
        ASSERT_NE(sized, nullptr) << c.name;
        EXPECT_EQ(sized.get() == before, c.same) << c.name;
        EXPECT_EQ(sized->format->format, SDL_PIXELFORMAT_RGBA32) << c.name;
        EXPECT_EQ(sized->w, c.w) << c.name;
        EXPECT_EQ(sized->h, c.h) << c.name;
        // RGBA32 means the bytes R, G, B, A in memory on either endianness, so the four can be
        // read in that order.
        const auto* pixel = static_cast<const std::uint8_t*>(sized->pixels);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]}),
                  (std::array<int, 4>{200, 40, 10, 255}))
            << c.name;
    }
}

TEST_F(OffscreenDevice, ASecondStartReadsRasterisedSvgsFromTheDiskCache) {
    WriteText(dir / "assets/art/square.svg", SquareSvg("#e0b64a"));
    // The returned id is not needed: the call is made to put the raster into the cache folder.
    device->ArtTexture("art/square.svg", 40, 40);
    ASSERT_EQ(device->ArtStats().loads.rasterised, 1);

    // Shares the cache folder with the first device but starts with nothing in memory and with
    // counters of its own, so a disk hit here can only come from the file written above.
    auto again = Make(dir.Path() / "cache");
    const TextureId id = again->ArtTexture("art/square.svg", 40, 40);
    EXPECT_EQ(again->ArtStats().loads.rasterised, 0);
    EXPECT_EQ(again->ArtStats().loads.diskHits, 1);
    EXPECT_EQ(again->TextureSize(id), Vec2(40, 40));

    // Changed art has another content hash: rasterised afresh, never the stale picture.
    WriteText(dir / "assets/art/square.svg", SquareSvg("#ff0000"));
    // Another new device, so that the picture cannot come from a texture already in memory. The
    // path and size are the same as before; the content alone differs.
    auto changed = Make(dir.Path() / "cache");
    const PixelImage pixels = changed->ArtPixels("art/square.svg", 40, 40);
    EXPECT_EQ(changed->ArtStats().loads.rasterised, 1);
    EXPECT_TRUE(Near(pixels, 20, 20, {255, 0, 0, 255}));
}

TEST_F(OffscreenDevice, PngIsScaledToTheSizeAsked) {
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 200, 30, 60, 255));
    // IMG_SavePNG does not create folders, so the target must exist first.
    std::filesystem::create_directories(dir / "assets/art");
    ASSERT_EQ(IMG_SavePNG(png, (dir / "assets/art/tile.png").c_str()), 0);
    SDL_FreeSurface(png);
    // Scaled from 8x8 to 32x16, so the result takes the size asked for even where the proportions
    // differ. One flat colour keeps the expected value independent of the scaling filter.
    const PixelImage pixels = device->ArtPixels("art/tile.png", 32, 16);
    ASSERT_EQ(pixels.width, 32);
    ASSERT_EQ(pixels.height, 16);
    EXPECT_TRUE(Near(pixels, 16, 8, {200, 30, 60, 255}));
    // A PNG is counted as decoded, apart from the SVGs that are rasterised.
    EXPECT_EQ(device->ArtStats().loads.decoded, 1);
}

TEST_F(OffscreenDevice, MissingOrBrokenArtGivesAVisiblePlaceholderAndOneLogLine) {
    WriteText(dir / "assets/art/broken.svg", "this is not an svg");
    struct Case {
        const char* path;
        const char* why;
    };
    // The third path leaves the asset folder through "..". Nothing exists there either, yet the
    // message must name the location and not a failed read.
    for (const Case c :
         {Case{"art/missing.svg", "cannot be read"}, Case{"art/broken.svg", "not a readable SVG"},
          Case{"../outside.svg", "outside the asset folder"}}) {
        // Emptied per case, so the count below concerns this path alone.
        sink->Clear();
        const TextureId id = device->ArtTexture(c.path, 32, 32);
        ASSERT_NE(id, 0u) << c.path;
        EXPECT_TRUE(device->IsPlaceholder(id)) << c.path;
        // Neither a repeat at the same size nor one at another size may log again: the message is
        // given once per path.
        device->ArtTexture(c.path, 32, 32);
        device->ArtTexture(c.path, 64, 64);
        const auto lines = Warnings();
        ASSERT_EQ(lines.size(), 1u) << c.path;
        EXPECT_NE(lines[0].find(c.path), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }

    // The placeholder is the magenta and black checker, drawn where the art would be.
    const TextureId missing = device->ArtTexture("art/missing.svg", 32, 32);
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Green is neither of the checker's colours, so background and placeholder cannot be confused.
    list.clearColor = Color::FromBytes(0, 255, 0);
    list.AddQuad(missing, corners, uvs, Color{});
    device->Present(list);
    const PixelImage frame = device->ReadPixels();
    // The 16-pixel texture is stretched over 64, so x 8 falls on texel 2 and x 24 on texel 6, in
    // neighbouring cells.
    EXPECT_TRUE(Near(frame, 8, 8, {255, 0, 255, 255}));   // first cell of the 16-px checker, 4x scaled
    EXPECT_TRUE(Near(frame, 24, 8, {0, 0, 0, 255}));      // its neighbour
    EXPECT_TRUE(Near(frame, 100, 100, {0, 255, 0, 255})); // outside the quad

    // Asked for pixels instead of a texture, the device returns an empty image and no placeholder,
    // so callers have to check for that.
    EXPECT_TRUE(device->ArtPixels("art/missing.svg", 8, 8).rgba.empty());
}

TEST_F(OffscreenDevice, CyrillicTextMeasuresWiderWhenLongerAndBolderWhenBold) {
    const float short_ = device->MeasureText("Привет", 28, false);
    const float longer = device->MeasureText("Привет, эльф", 28, false);
    const float larger = device->MeasureText("Привет", 56, false);
    const float bold = device->MeasureText("Привет", 28, true);
    EXPECT_GT(short_, 0);
    EXPECT_GT(longer, short_);
    // Twice the size should be about twice as wide; 1.8 leaves room for hinting and whole-pixel
    // advances.
    EXPECT_GT(larger, short_ * 1.8f);
    // Bold may come out equally wide, hence not a strict comparison.
    EXPECT_GE(bold, short_);
    EXPECT_EQ(device->MeasureText("", 28, false), 0);
    EXPECT_GT(device->LineHeight(28), 28 * 0.9f);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(OffscreenDevice, TextIsDrawnInItsColourAndRunsAreCachedWithABound) {
    DrawList list;
    DrawText text;
    text.text = "ЖЖЖ";
    text.pixelSize = 40;
    text.color = Color::FromBytes(255, 200, 0);
    text.position = {10, 10};
    list.AddText(text);
    device->Present(list);
    const PixelImage frame = device->ReadPixels();
    int lit = 0;
    int wrongColour = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Rgba p = At(frame, x, y);
            // Fainter edge pixels are left out, because rounding weighs too heavily on their
            // colour ratio.
            if (p.r > 64) {
                // Over black, a glyph's coverage scales the colour: green stays 200/255 of red.
                ++lit;
                // For example, a pixel with red 128 should have green 128 * 200 / 255 = 100, give
                // or take 3, and almost no blue.
                wrongColour += (std::abs(p.g - p.r * 200 / 255) > 3 || p.b > 3) ? 1 : 0;
            }
            // Compared with 0 instead of 64, so that even a faint edge left of the start position
            // is caught.
            EXPECT_FALSE(x < 10 && p.r > 0) << "text drawn left of its position at " << x << "," << y;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(wrongColour, 0);

    // The same text in a second frame must come from the cache, so the count of rendered runs
    // stays at 1.
    device->Present(list);
    EXPECT_EQ(device->Text().RunsRendered(), 1);

    // The last option bounds the cache to 3 text runs.
    SdlRenderDeviceOptions options{dir.Path() / "assets", {}, ELLOR_FONT_PATH, 3};
    auto small = SdlRenderDevice::CreateOffscreen(64, 64, options, log);
    // Size and colour stay the same, so the string alone tells the runs apart. "a", "b" and "c"
    // fill the cache, "d" pushes out "a", and the second "a" pushes out "b": five runs rendered,
    // three kept.
    for (const char* run : {"a", "b", "c", "d", "a"}) {
        DrawList one;
        text.text = run;
        one.AddText(text);
        small->Present(one);
    }
    EXPECT_EQ(small->Text().CachedRuns(), 3u);
    EXPECT_EQ(small->Text().RunsRendered(), 5); // "a" was dropped when "d" came, so drawn again
}

TEST_F(OffscreenDevice, DrawingWithAReleasedTextureIsSkippedAndLoggedOnce) {
    const TextureId texture = device->CreateTexture(PixelImage{1, 1, {255, 255, 255, 255}}, false);
    device->ReleaseTexture(texture);
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(texture, corners, uvs, Color{});
    // Presented twice to show that the message does not repeat with every frame.
    device->Present(list);
    device->Present(list);
    // The texture was white, so black here means the quad was left out and the clear colour
    // remained.
    EXPECT_TRUE(Near(device->ReadPixels(), 5, 5, {0, 0, 0, 255}));
    EXPECT_EQ(Warnings().size(), 1u);
}

} // namespace
