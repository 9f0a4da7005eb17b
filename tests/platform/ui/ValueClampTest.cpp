/*
 * Writes values inside and outside the allowed range, NaN among them, to image fills and sliders
 * and checks what reads back. The writes come by each route a value can take here: the setter,
 * scene data, the registry's accessor and a dragging pointer. SliderScene ties onValueChanged to
 * the probe's Amount, so the run's list tells which slider writes counted as changes and with what
 * value they were reported.
 */
#include "UiProbe.hpp"
#include "UiTestKit.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;

// The Amount call has no "arg", so the probe receives the slider's new value. fillRect and
// handleRect paths start from the slider's own object, while the probe's path starts with a slash
// at the scene root. sliderFields is appended last, without a leading comma.
std::string SliderScene(const std::string& sliderFields) {
    return CanvasScene(R"({"name":"Bar","components":[{"type":"RectTransform","sizeDelta":[400,40]},
            {"type":"Slider","fillRect":{"path":"Fill Area/Fill","type":"RectTransform"},
             "handleRect":{"path":"Fill Area/Handle","type":"RectTransform"},
             "onValueChanged":[{"target":{"path":"/Probe","type":"UiProbe"},"operation":"Amount"}])" +
                       (sliderFields.empty() ? "" : "," + sliderFields) + R"(}],
        "children":[{"name":"Background","components":[
                {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
                {"type":"Image","color":"#00000080"}]},
            {"name":"Fill Area","components":[
                {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]}],
            "children":[
                {"name":"Fill","components":[{"type":"RectTransform","sizeDelta":[0,0]},{"type":"Image"}]},
                {"name":"Handle","components":[{"type":"RectTransform","sizeDelta":[20,40]},{"type":"Image"}]}]}]})");
}

} // namespace

TEST(ImageFill, EveryWriteIsClampedToZeroOne) {
    struct Case {
        float written;
        float read;
    };
    // NaN needs its own case because comparisons with it are false, so a plain min/max clamp can
    // let it through. It comes right after 1.75, which leaves the image at 1, so reading 0 shows
    // that the NaN write set the fill to 0 and was not just ignored.
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {0.5f, 0.5f},
                          {1.0f, 1.0f},  {1.75f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    Image image;
    for (const Case& c : cases) {
        image.SetFillAmount(c.written);
        EXPECT_EQ(image.FillAmount(), c.read) << "written " << c.written;
    }
    image.SetFillAmount(1.75f);
    EXPECT_TRUE(image.FillAmount() == 1.0f) << "1.75 must read back as exactly 1";
}

TEST(ImageFill, SceneDataAndAnimationWritesAreClampedToo) {
    // No frame is run: the fill must already be clamped when the scene has loaded.
    Harness game(CanvasScene(R"({"name":"Xp","components":[{"type":"RectTransform"},
        {"type":"Image","imageType":"Filled","fillAmount":1.75}]})"));
    auto& image = game.Find<Image>("Xp");
    EXPECT_EQ(image.FillAmount(), 1.0f);
    // Clips key registered floats through the registry's accessors.
    const FieldInfo* field = TypeRegistry::Instance().Find("Image")->FindField("fillAmount");
    // Asserted, not expected, because the next line calls through the accessor and must not run
    // without it.
    ASSERT_TRUE(field && field->setFloat);
    field->setFloat(static_cast<Component*>(&image), -0.5f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    EXPECT_EQ(field->getFloat(static_cast<Component*>(&image)), 0.0f);
}

TEST(SliderValue, EveryWriteIsClampedToTheRange) {
    struct Case {
        float min, max;
        bool whole;
        float written, read;
    };
    // With whole numbers 42.6 rounds to 43 and is not cut to 42. The -1..1 range shows that the
    // lower bound is minValue and not a fixed 0: -0.5 stays as it is there but becomes 0 in 0..1.
    const Case cases[] = {
        {0, 1, false, -0.5f, 0},      {0, 1, false, 0.25f, 0.25f},
        {0, 1, false, 1.5f, 1},       {0, 1, false, -3.0f, 0},
        {0, 100, true, 42.6f, 43},    {0, 100, true, 140, 100},
        {-1, 1, false, -0.5f, -0.5f}, {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        Harness game(SliderScene(R"("minValue":)" + std::to_string(c.min) + R"(,"maxValue":)" +
                                 std::to_string(c.max) + R"(,"wholeNumbers":)" +
                                 (c.whole ? "true" : "false")));
        auto& slider = game.Find<Slider>("Bar");
        slider.SetValue(c.written);
        EXPECT_EQ(slider.Value(), c.read) << "range " << c.min << ".." << c.max << ", written " << c.written;
    }
}

TEST(SliderValue, SceneValueIsClampedOnceTheRangeIsKnown) {
    // The value stands before its range on purpose. Clamped as soon as it was read, 250 would be
    // cut to the default maximum of 1 and could not end at 100.
    Harness game(SliderScene(R"("value":250,"maxValue":100,"minValue":10)"));
    EXPECT_EQ(game.Find<Slider>("Bar").Value(), 100.0f);
    EXPECT_TRUE(UiProbeLines(game.Context()).empty()) << "loading is not a change";
}

TEST(SliderValue, ValueChangedRunsOnlyOnAChange) {
    Harness game(SliderScene(""));
    auto& slider = game.Find<Slider>("Bar");
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(2.0f);
    slider.SetValue(3.0f); // clamps to the 1 it already is
    // Stores 0.2 without a call. The SetValue(0.2f) after it then finds nothing to change, which
    // also proves that the silent write was stored.
    slider.SetValueWithoutNotify(0.2f);
    slider.SetValue(0.2f);
    // Six writes leave two lines: the first 0.5, and the 2.0 reported as the clamped 1.
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Amount:0.5", "p:Amount:1"}));
}

TEST(SliderValue, FillAndHandleFollowTheValue) {
    Harness game(SliderScene(""));
    // Set before the frame, so that frame's layout already places the fill and the handle.
    game.Find<Slider>("Bar").SetValue(0.25f);
    game.Frame();
    const ScreenBox track = BoxOf(game, "Fill Area");
    const ScreenBox fill = BoxOf(game, "Fill");
    const ScreenBox handle = BoxOf(game, "Handle");
    EXPECT_FLOAT_EQ(fill.min.x, track.min.x);
    EXPECT_FLOAT_EQ(fill.Size().x, track.Size().x * 0.25f);
    // The handle is placed by its centre: on the 400 pixel track it sits 100 from the left end, so
    // the 20 wide handle spans 90 to 110.
    EXPECT_FLOAT_EQ(handle.Centre().x, track.min.x + track.Size().x * 0.25f);
}

TEST(SliderValue, DraggingMovesTheValueAndReportsEachChange) {
    Harness game(SliderScene(""));
    game.Frame();
    const ScreenBox track = BoxOf(game, "Fill Area");
    const float y = track.Centre().y;
    // The press alone already moves the value to the pointer; no drag is needed first. Each input
    // is followed by a frame, which is when the slider takes it up.
    game.input.PointerDown(0, {track.min.x + track.Size().x * 0.5f, y});
    game.Frame();
    EXPECT_FLOAT_EQ(game.Find<Slider>("Bar").Value(), 0.5f);
    game.input.PointerMove(0, {track.min.x + track.Size().x * 0.75f, y});
    game.Frame();
    EXPECT_FLOAT_EQ(game.Find<Slider>("Bar").Value(), 0.75f);
    game.Frame();                                            // held still: no change, no call
    game.input.PointerMove(0, {track.max.x + 500, y + 300}); // far off the bar: still dragging it
    game.Frame();
    game.input.PointerUp(0, {track.max.x + 500, y + 300});
    game.Frame();
    EXPECT_EQ(game.Find<Slider>("Bar").Value(), 1.0f);
    // One line each for the press, the move and the drag past the end, which stops at 1. The frame
    // held still and the release add none.
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Amount:0.5", "p:Amount:0.75", "p:Amount:1"}));
}

TEST(SliderValue, AnimatedValueGoesThroughTheSetter) {
    Harness game(SliderScene(""));
    auto& slider = game.Find<Slider>("Bar");
    const FieldInfo* field = TypeRegistry::Instance().Find("Slider")->FindField("value");
    ASSERT_TRUE(field && field->setFloat);
    // A write straight to the stored value would leave 7 after the second call and note nothing;
    // going through the setter gives the clamp and the reports.
    field->setFloat(static_cast<Component*>(&slider), 0.9f);
    field->setFloat(static_cast<Component*>(&slider), 7.0f);
    EXPECT_EQ(slider.Value(), 1.0f);
    EXPECT_TRUE(slider.Value() == 1.0f);
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Amount:0.9", "p:Amount:1"}));
}
