// Tracks on the UI folder's components: the loading slider's value, image and label colours, image
// sprite frames.
#include "AnimFixture.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace platform;
using namespace platform::testing;

namespace {

class UiTracks : public AnimFixture {};

// Reads a clip file from the game's own assets. A file that cannot be opened gives an empty string
// here, without an error of its own.
std::string GameFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(ELLOR_ASSET_DIR) / "animations" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST_F(UiTracks, TheGamesLoadingBarTakesTheSliderToExactlyPointNineAndHoldsIt) {
    // The game's own controller is used in place of one written for the test, so a change to that
    // file can break this: the bar has to be under way at 0.5 s and finished by 2 s.
    WriteController("loading_bar", GameFile("loading_bar"));
    auto game = Start(R"({"format":1,"objects":[{"name":"Loading","components":[
        {"type":"Animator","controller":"loading_bar"}],
        "children":[{"name":"Bar","components":[{"type":"RectTransform"},{"type":"Slider"}]}]}]})");
    auto& slider = game->Find<Slider>("/Loading/Bar");
    game->Frame(0.5f);
    EXPECT_GT(slider.Value(), 0.0f);
    EXPECT_LT(slider.Value(), 0.9f);
    game->RunFor(1.5f);
    // Exact equality: the slider must hand back the last key unchanged, at the end and ten frames
    // on.
    EXPECT_EQ(slider.Value(), 0.9f);
    game->Frames(10);
    EXPECT_EQ(slider.Value(), 0.9f);
}

// Both carries an Image listed before its SpriteRenderer, so it is the component type that
// decides, not the order in the scene.
TEST_F(UiTracks, ColourGoesToTheSpriteRendererFirstThenToUiGraphics) {
    WriteController("fade", R"({"format":1,"clips":[{"name":"Fade","length":1,"tracks":[
        {"target":"Both","property":"color.a","keys":[{"t":0,"v":1},{"t":1,"v":0}]},
        {"target":"Panel","property":"color.a","keys":[{"t":0,"v":1},{"t":1,"v":0}]},
        {"target":"Label","property":"color.r","keys":[{"t":0,"v":0.25}]}]}],
        "states":[{"name":"Fade","clip":"Fade"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Fx","components":[{"type":"Animator","controller":"fade"}],
        "children":[{"name":"Both","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"SpriteRenderer"}]},
                    {"name":"Panel","components":[{"type":"RectTransform"},{"type":"Image","color":"#202020FF"}]},
                    {"name":"Label","components":[{"type":"RectTransform"},{"type":"Text","color":"#FFFFFFFF"}]}]}]})");
    // A quarter of the clip brings alpha from 1 to 0.75, while the Image on Both, which the track
    // passes over, keeps an alpha of 1.
    game->Frame(0.25f);
    EXPECT_EQ(game->Find<SpriteRenderer>("/Fx/Both").color.a, 0.75f);
    EXPECT_EQ(game->Find<Image>("/Fx/Both").color.a, 1.0f)
        << "the renderer is the target when both are there";
    const auto& panel = game->Find<Image>("/Fx/Panel").color;
    EXPECT_EQ(panel.a, 0.75f);
    EXPECT_FLOAT_EQ(panel.r, 0x20 / 255.0f) << "the other channels are kept";
    EXPECT_EQ(game->Find<Text>("/Fx/Label").color.r, 0.25f);
}

TEST_F(UiTracks, SpriteFramesSwitchAnImagesSprite) {
    WriteController("icon", R"({"format":1,"clips":[{"name":"Blink","length":0.5,"tracks":[
        {"target":"Icon","property":"sprite","keys":[{"t":0,"v":"art/test/open.svg"},{"t":0.25,"v":"art/test/shut.svg"}]}]}],
        "states":[{"name":"Blink","clip":"Blink"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Hud","components":[{"type":"Animator","controller":"icon"}],
        "children":[{"name":"Icon","components":[{"type":"RectTransform"},{"type":"Image"}]}]}]})");
    auto& image = game->Find<Image>("/Hud/Icon");
    // The Image is given no sprite in the scene, so the key at 0 has to supply the first one. The
    // frames land at 0.1 s and 0.35 s, either side of the switch at 0.25 s.
    game->Frame(0.1f);
    EXPECT_EQ(image.GetSprite().art, "art/test/open.svg");
    game->Frame(0.25f);
    EXPECT_EQ(image.GetSprite().art, "art/test/shut.svg");
}
