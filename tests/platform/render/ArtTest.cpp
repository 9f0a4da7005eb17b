// Art sizes read without rasterising, sprite references as scene data writes them, missing art, and
// the density buckets textures are made at.
#include "RenderFixture.hpp"
#include "platform/render/ArtSize.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureDensity.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Explicit lengths win over the viewBox, which fills in what is absent or unusable. With viewBox
// 0,0,40,20 and width 80 alone, the height keeps the aspect ratio: 80 * 20 / 40 = 40. A percentage
// counts as absent, while centimetres without a viewBox give no size at all. The text is matched
// by whole names, so a tag inside an XML comment, the element svgx and the attribute stroke-width
// must not be taken for the real thing.
TEST(ArtSize, SvgRootElementGivesTheSize) {
    struct Case {
        const char* text;
        std::optional<Vec2> size;
    };
    const Case cases[] = {
        {R"(<svg width="64" height="32">)", Vec2(64, 32)},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width='48px' height='16px' viewBox="0 0 1 1">)",
         Vec2(48, 16)},
        {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" -->\n<svg\n viewBox=\"0 0 96 48\">", Vec2(96, 48)},
        {R"(<svg viewBox="0,0,40,20" width="80">)", Vec2(80, 40)},
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 10">)", Vec2(30, 10)},
        {R"(<svg stroke-width="3" viewBox="0 0 8 4">)", Vec2(8, 4)},
        {R"(<svg width="2cm" height="1cm">)", std::nullopt},
        {R"(<svgx width="5" height="5"><svg width="6" height="7">)", Vec2(6, 7)},
        {"<html></html>", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SvgSize(c.text), c.size) << c.text;
    }
}

// A missing file yields nullopt rather than an exception, so callers can tell "no size" from a
// real one.
TEST(ArtSize, PngHeaderGivesTheSize) {
    const auto dir = RenderOptions().assets;
    EXPECT_EQ(ReadArtSize(dir / "art/hero.png"), Vec2(48, 16));
    EXPECT_EQ(ReadArtSize(dir / "art/box.svg"), Vec2(64, 32));
    EXPECT_EQ(ReadArtSize(dir / "art/none.png"), std::nullopt);
    // The 24 bytes are the shortest header that holds a size: 8 of signature, 4 of chunk length, 4
    // of chunk name, then width and height as big-endian 32-bit numbers. The length is passed
    // explicitly because the literal contains zero bytes, at which a plain string conversion would
    // stop.
    EXPECT_EQ(PngSize(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03", 24)), Vec2(2, 3));
    EXPECT_EQ(PngSize(std::string("GIF89a and then some more bytes.", 32)), std::nullopt);
}

// Splices `value` unquoted into the scene, so it must be complete JSON, with its own quotes when
// it is a string. The sprite is returned by value because the harness that owns the component dies
// with this function.
Sprite LoadedSprite(const std::string& value) {
    auto game = MakeRenderHarness(
        SceneWith(R"({"name": "S", "components": [{"type": "SpriteRenderer", "sprite": )" + value + "}]}"));
    return game->Find<SpriteRenderer>("S").sprite;
}

// Unless "size" is given, the size is the pixel rectangle divided by pixels per unit, 32 by
// default: box.svg is 64 x 32, so 2 x 1 units, or 1 x 0.5 at 64 per unit. An empty rectangle
// stands for the whole art. Cells can be picked by name or by index, and bring their own rectangle
// and pivot.
TEST(SpriteData, ReferencesResolveToSizesRectanglesAndPivots) {
    struct Case {
        const char* value;
        Vec2 size;
        PixelRect rect;
        Vec2 pivot;
    };
    const Case cases[] = {
        {R"("art/box.svg")", {2, 1}, {}, {0.5f, 0.5f}},
        {R"("art/viewbox_only.svg")", {3, 1.5f}, {}, {0.5f, 0.5f}},
        {R"("art/hero.png")", {1.5f, 0.5f}, {}, {0.5f, 0.5f}},
        {R"("art/sheet.svg#wide")", {2, 1}, {0, 32, 64, 32}, {0, 0.5f}},
        {R"("art/sheet.svg#2")", {1, 1}, {64, 0, 32, 32}, {0.5f, 0}},
        {R"({"art": "art/sheet.svg", "cell": 1})", {1, 1}, {32, 0, 32, 32}, {0.5f, 0}},
        {R"({"art": "art/box.svg", "pixelsPerUnit": 64})", {1, 0.5f}, {}, {0.5f, 0.5f}},
        {R"({"art": "art/box.svg", "rect": [0, 0, 16, 32], "pivot": [0, 1]})",
         {0.5f, 1},
         {0, 0, 16, 32},
         {0, 1}},
        {R"({"art": "art/box.svg", "size": [3, 4]})", {3, 4}, {}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const Sprite s = LoadedSprite(c.value);
        EXPECT_EQ(s.size, c.size) << c.value;
        EXPECT_EQ(s.rect, c.rect) << c.value;
        EXPECT_EQ(s.pivot, c.pivot) << c.value;
    }
    // Null is a valid way to write "no sprite", unlike the malformed values in the next test.
    EXPECT_TRUE(LoadedSprite("null").Empty());
}

// In order: an unknown cell name, an unknown member, no art, a cell asked of box.svg, a value of
// the wrong type, and a rectangle with zero width.
TEST(SpriteData, MalformedReferencesRefuseTheScene) {
    const char* bad[] = {R"("art/sheet.svg#jump")",
                         R"({"art": "art/box.svg", "tint": 1})",
                         R"({"size": [1, 1]})",
                         R"("art/box.svg#0")",
                         R"(12)",
                         R"({"art": "art/box.svg", "rect": [0, 0, 0, 4]})"};
    for (const char* value : bad) {
        // A new harness for each value keeps a half-finished load from influencing the next case.
        auto game = MakeRenderHarness();
        try {
            game->LoadSceneJson(
                SceneWith(R"({"name": "S", "components": [{"type": "SpriteRenderer", "sprite": )" +
                          std::string(value) + "}]}"));
            // Records the failure without leaving the test, so the remaining values are still
            // tried.
            ADD_FAILURE() << value << " loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("SpriteRenderer.sprite"), std::string::npos) << e.what();
        }
    }
}

TEST(SpriteData, FramesSwitchBetweenCellsAndFiles) {
    auto game = MakeRenderHarness(SceneWith(R"({"name": "S", "components": [{"type": "SpriteRenderer",
        "sprite": "art/sheet.svg#idle"}]})"));
    auto& renderer = game->Find<SpriteRenderer>("S");
    // A frame that starts with "#" keeps the current art and changes only the cell.
    renderer.SetSpriteFrame("#run");
    EXPECT_EQ(renderer.sprite.rect, (PixelRect{32, 0, 32, 32}));
    renderer.SetSpriteFrame("art/box.svg");
    EXPECT_EQ(renderer.sprite.art, "art/box.svg");
    // The size is worked out anew for the new art; the 1 x 1 of the previous cell must not linger.
    EXPECT_EQ(renderer.sprite.size, Vec2(2, 1));
    renderer.SetSpriteFrame("art/sheet.svg#wide");
    EXPECT_EQ(renderer.sprite.cell, "wide");
    // An unknown frame is logged once and changes nothing.
    renderer.SetSpriteFrame("#nothing");
    renderer.SetSpriteFrame("#nothing");
    EXPECT_EQ(renderer.sprite.cell, "wide");
    // Kept in a local so that both iterators below come from the same container.
    const auto lines = game->EngineLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("#nothing") != std::string::npos; }),
              1);
}

TEST(MissingArt, DrawsAPlaceholderAndLogsOnce) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Lost", "components": [
        {"type": "SpriteRenderer", "sprite": "art/lost.svg"}]}, {"name": "Also", "position": [1, 0],
        "components": [{"type": "SpriteRenderer", "sprite": "art/lost.svg"}]})"));
    // Two objects over four frames meet the missing file eight times, yet the log may hold a
    // single line for it.
    game->Frames(4);
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_EQ(geometry.size(), 2u);
    // Texture 0 marks untextured geometry, so without this check the comparisons below could pass
    // with no placeholder at all.
    EXPECT_NE(Device(*game).PlaceholderTexture(), 0u);
    EXPECT_EQ(geometry[0]->texture, Device(*game).PlaceholderTexture());
    EXPECT_EQ(geometry[1]->texture, Device(*game).PlaceholderTexture());
    // Art that cannot be measured falls back to one unit square.
    EXPECT_EQ(game->Find<SpriteRenderer>("Lost").sprite.size, Vec2(1, 1));
    const auto lines = game->EngineLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("art/lost.svg") != std::string::npos; }),
              1);
}

TEST(Density, RoundsUpToAFewBuckets) {
    // 65.45, 98.18, 130.9 and 196.4 are a camera 11 units high at 720, 1080, 1440 and 2160 pixels.
    const std::pair<float, int> cases[] = {
        {1, 16},       {16, 16},      {16.5f, 32},   {47, 48},      {64, 64},   {65.45f, 80}, {96, 96},
        {98.18f, 112}, {112.5f, 128}, {130.9f, 160}, {196.4f, 224}, {255, 256}, {900, 256}};
    // The result is the smallest bucket not below the density, held between 16 and 256: 98.18 goes
    // to 112, 1 to 16 and 900 to 256.
    for (const auto& [density, bucket] : cases) {
        EXPECT_EQ(DensityBucket(density), bucket) << density;
    }
    // Density 98 is raised to bucket 112 first, then multiplied by the size in units: 1.5 * 112 =
    // 168 and 0.5 * 112 = 56.
    EXPECT_EQ(TextureSizeFor({1.5f, 0.5f}, 98), (TextureSize{168, 56}));
    // 0.001 * 16 is far below one pixel, so the width is held at 1; a texture never gets a zero
    // side here.
    EXPECT_EQ(TextureSizeFor({0.001f, 2}, 16), (TextureSize{1, 32}));
}

TEST(Density, ArtIsAskedForAtTheDensityItIsSeenAt) {
    // 100 pixels per unit through the camera; a 2 x 1 unit box.
    struct Case {
        const char* scale;
        float cameraSize;
        int width;
        int height;
    };
    // Density is 800 / (2 * camera size) times the larger absolute scale, and the bucket
    // multiplies the unscaled 2 x 1 size. Scale 2 at size 4 gives 200, bucket 224, so 448 x 224.
    // Scale [-1, 0.5] still counts as 1, giving bucket 112. Camera size 8 gives 50, bucket 64, so
    // 128 x 64.
    const Case cases[] = {{"1", 4, 224, 112},
                          {"[2, 2, 1]", 4, 448, 224},
                          {"[-1, 0.5, 1]", 4, 224, 112},
                          {"1", 8, 128, 64},
                          {"1", 40, 32, 16}};
    for (const Case& c : cases) {
        auto game = MakeRenderHarness(SceneWith(
            R"({"name": "Cam", "components": [{"type": "Camera", "size": )" + std::to_string(c.cameraSize) +
            R"(}]}, {"name": "Box", "scale": )" + c.scale + R"(, "components": [
            {"type": "SpriteRenderer", "sprite": "art/box.svg"}]})"));
        game->Frame();
        const auto& requests = Device(*game).ArtRequests();
        // Also guards the indexing below, and shows that one frame makes a single request for the
        // box.
        ASSERT_EQ(requests.size(), 1u) << c.scale;
        EXPECT_EQ(requests[0].width, c.width) << c.scale << " at size " << c.cameraSize;
        EXPECT_EQ(requests[0].height, c.height) << c.scale << " at size " << c.cameraSize;
    }
}

} // namespace
} // namespace platform::testing
