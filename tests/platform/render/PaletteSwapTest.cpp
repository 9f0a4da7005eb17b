// The palette swap recolours a renderer's sprite on the CPU through its material's "_SwapTex": what a
// draw shows changes only when the swap texture is applied.
#include "platform/render/PaletteSwap.hpp"

#include "RenderFixture.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Exercises the swap at three levels: the pixel function on tiny images, the runtime texture's
// split between edited and applied pixels, and whole frames drawn through the null device. The
// frame tests share a fixture that loads one sprite with known pixels and reads back the texture
// used by the last frame. A frame therefore has to run after each change before its effect can be
// checked.
PixelImage Pixels(int width, int height, std::vector<std::uint8_t> rgba) {
    return PixelImage{width, height, std::move(rgba)};
}

TEST(PaletteSwapRule, RedPicksTheColumnAndAlphaDecides) {
    // Zero-filled, so columns without an entry have alpha 0 and replace nothing.
    PixelImage swap = Pixels(256, 1, std::vector<std::uint8_t>(256 * 4, 0));
    auto entry = [&](int column, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        // Four bytes per column and a single row, so column 10 starts at byte 40.
        std::uint8_t* p = &swap.rgba[static_cast<std::size_t>(column) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    };
    entry(10, 1, 2, 3, 255);
    entry(11, 4, 5, 6, 1); // any alpha at all replaces
    entry(12, 7, 8, 9, 0); // a transparent entry keeps the pixel
    entry(255, 90, 91, 92, 200);
    // The entry's alpha only decides; the result keeps the sprite's own. Red 10 with alpha 128
    // becomes 1, 2, 3, 128, and the last pixel is recoloured although its alpha is 0.
    const PixelImage sprite = Pixels(4, 1, {10, 99, 99, 128, 11, 50, 50, 255, 12, 60, 60, 77, 255, 0, 0, 0});
    const PixelImage out = ApplyPaletteSwap(sprite, swap);
    EXPECT_EQ(out.rgba,
              (std::vector<std::uint8_t>{1, 2, 3, 128, 4, 5, 6, 255, 12, 60, 60, 77, 90, 91, 92, 0}));
}

TEST(PaletteSwapRule, NarrowSwapTexturesSpreadRedOverTheirWidth) {
    // Two columns: red 0..127 reads column 0, 128..255 column 1.
    const PixelImage swap = Pixels(2, 1, {10, 10, 10, 255, 20, 20, 20, 255});
    // 127 and 128 lie on either side of the split, so a scaling error of one step shows up here.
    const PixelImage sprite = Pixels(2, 1, {127, 0, 0, 255, 128, 0, 0, 255});
    EXPECT_EQ(ApplyPaletteSwap(sprite, swap).rgba,
              (std::vector<std::uint8_t>{10, 10, 10, 255, 20, 20, 20, 255}));
}

TEST(RuntimeTextureTest, PixelsAreReadBackAndPublishedOnApply) {
    RuntimeTexture texture(256, 1);
    EXPECT_EQ(texture.GetPixel(3, 0), (Color{0, 0, 0, 0}));
    texture.SetPixel(3, 0, Color::FromBytes(10, 20, 30, 40));
    EXPECT_EQ(texture.GetPixel(3, 0), Color::FromBytes(10, 20, 30, 40));
    // Byte 12 is the red of column 3 (3 * 4). It is still 0 here although GetPixel already returns
    // the edit.
    EXPECT_EQ(texture.Applied().rgba[12], 0);
    const auto before = texture.Version();
    texture.Apply();
    EXPECT_NE(texture.Version(), before);
    EXPECT_EQ(texture.Applied().rgba[12], 10);
    texture.SetPixel(300, 0, Color{1, 1, 1, 1}); // outside: ignored
    EXPECT_EQ(texture.GetPixel(300, 0), (Color{0, 0, 0, 0}));
}

class PaletteSwapDraw : public ::testing::Test {
protected:
    void SetUp() override {
        game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Elf", "components": [
            {"type": "SpriteRenderer", "sprite": {"art": "art/box.svg", "size": [1, 0.5]}}]})"));
        // Left half red 10, right half red 11.
        Device(*game).SetArtPixels("art/box.svg", Pixels(2, 1, {10, 100, 100, 200, 11, 100, 100, 255}));
        renderer = &game->Find<SpriteRenderer>("Elf");
    }

    // Gives 0 when the last frame drew no geometry. Taking the first geometry is enough because
    // Elf is the scene's only sprite.
    TextureId DrawnTexture() {
        const auto geometry = Geometries(Device(*game).LastFrame());
        return geometry.empty() ? 0 : geometry[0]->texture;
    }

    // The drawn texture's pixel at the left or right half.
    std::vector<std::uint8_t> DrawnPixel(bool right) {
        const PixelImage* image = Device(*game).TexturePixels(DrawnTexture());
        // An empty result makes the caller's comparison fail instead of reading through null.
        if (!image) {
            return {};
        }
        // Reads the top row at its first or last column: in a 2-pixel image the right half is
        // bytes 4 to 7.
        const int x = right ? image->width - 1 : 0;
        const auto at = static_cast<std::ptrdiff_t>(x * 4);
        return {image->rgba.begin() + at, image->rgba.begin() + at + 4};
    }

    std::unique_ptr<Harness> game;
    // Points into the scene held by game, so it must not be used once Elf is destroyed.
    SpriteRenderer* renderer = nullptr;
};

TEST_F(PaletteSwapDraw, ChangesShowOnlyAfterApply) {
    game->Frame();
    const TextureId plain = DrawnTexture();
    EXPECT_EQ(DrawnPixel(false), (std::vector<std::uint8_t>{10, 100, 100, 200}));

    auto swap = std::make_shared<RuntimeTexture>(256, 1);
    renderer->Material().SetTexture("_SwapTex", swap);
    swap->SetPixel(10, 0, Color::FromBytes(1, 2, 3, 255));
    game->Frame();
    EXPECT_NE(DrawnTexture(), plain); // the renderer's own texture now, still showing the old colours
    EXPECT_EQ(DrawnPixel(false), (std::vector<std::uint8_t>{10, 100, 100, 200}));

    swap->Apply();
    game->Frame();
    EXPECT_EQ(DrawnPixel(false), (std::vector<std::uint8_t>{1, 2, 3, 200}));
    // Column 11 is still transparent in the applied pixels, so the right half keeps its colour.
    EXPECT_EQ(DrawnPixel(true), (std::vector<std::uint8_t>{11, 100, 100, 255}));

    // An edit made after an earlier Apply is held back in the same way until the next one.
    swap->SetPixel(11, 0, Color::FromBytes(7, 8, 9, 255));
    game->Frame();
    EXPECT_EQ(DrawnPixel(true), (std::vector<std::uint8_t>{11, 100, 100, 255}));
    swap->Apply();
    game->Frame();
    EXPECT_EQ(DrawnPixel(true), (std::vector<std::uint8_t>{7, 8, 9, 255}));
}

TEST_F(PaletteSwapDraw, NothingIsRebuiltWhileNothingIsApplied) {
    auto swap = std::make_shared<RuntimeTexture>(256, 1);
    swap->SetPixel(10, 0, Color::FromBytes(1, 2, 3, 255));
    swap->Apply();
    renderer->Material().SetTexture("_SwapTex", swap);
    game->Frame();
    const TextureId own = DrawnTexture();
    // Counted after the first swapped frame, so that the work of building the texture is not part
    // of the comparison.
    const int updates = Device(*game).UpdateCount();
    game->Frames(5);
    EXPECT_EQ(DrawnTexture(), own);
    EXPECT_EQ(Device(*game).UpdateCount(), updates);
    // No pixel was edited since the last Apply, yet the call alone causes exactly one update.
    swap->Apply();
    game->Frame();
    EXPECT_EQ(DrawnTexture(), own); // updated in place
    EXPECT_EQ(Device(*game).UpdateCount(), updates + 1);
}

TEST_F(PaletteSwapDraw, RenderersKeepTheirOwnMaterialsAndTexturesAreReleasedWithThem) {
    auto swap = std::make_shared<RuntimeTexture>(256, 1);
    swap->SetPixel(10, 0, Color::FromBytes(1, 2, 3, 255));
    swap->Apply();
    renderer->Material().SetTexture("_SwapTex", swap);
    game->Frame();
    const TextureId own = DrawnTexture();
    // Proves the texture exists now, so the null at the end means it was released.
    ASSERT_NE(Device(*game).TexturePixels(own), nullptr);
    EXPECT_EQ(renderer->Material().GetTexture("_SwapTex"), swap);
    EXPECT_FALSE(renderer->Material().HasTexture("_MainTex"));

    // The test still holds the swap texture, so the release depends on the renderer going away and
    // not on the swap.
    game->GetScene().Destroy(game->Object("Elf"));
    game->Frame(); // purged at the end of this frame
    game->Frame();
    EXPECT_EQ(Device(*game).TexturePixels(own), nullptr);
}

} // namespace
} // namespace platform::testing
