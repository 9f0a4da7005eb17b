// The touch layout of the level canvas, laid out on screens of every usual shape (16:9 to 21:9,
// 4:3, phone and tablet sizes): every button at least 12 % of the screen's height (and 96 px at
// 1080p), on the screen, in a bottom corner within a thumb's reach, none over another or over the
// hearts, the coin count, the key slots, the pause button and the story's dialogue box; for each staff's
// buttons, all three attacks shown. With ELLOR_SCREENSHOTS=DIR the three aspects are kept as
// DIR/touch_<aspect>.png (docs/ holds them).
#include "game/support/IntroSkip.hpp"
#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/Screenshot.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "story/TextWriter.hpp"
#include "support/Harness.hpp"
#include "support/ScreenPointer.hpp"
#include "ui/PressButton.hpp"
#include "ui/TouchControlsOption.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

struct Screen {
    const char* name;
    int width, height;
    bool kept; // one of the pictures in docs/
};

const Screen kScreens[] = {
    {"16x9", 1920, 1080, true},       {"21x9", 2520, 1080, true},   {"4x3", 1440, 1080, true},
    {"ultrawide", 2560, 1080, false}, {"phone", 2340, 1080, false}, {"tablet", 2048, 1536, false},
    {"small", 1280, 720, false},      {"4k", 3840, 2160, false},
};

const char* const kStaffs[] = {"Poison", "Ice", "Wind", "Fire", "Abyss"};
const char* const kTouch = "/AllCanvas/MobileCanvas/Touch";

// Level 1 drawn on an off-screen screen of that size, the touch controls turned on, past its story.
class DrawnLevel {
public:
    explicit DrawnLevel(const Screen& screen) : screen(screen) {
        ellor::TouchControlsOption::Store(game.Context(), true);
        device = SdlRenderDevice::CreateOffscreen(screen.width, screen.height,
                                                  {ELLOR_ASSET_DIR, {}, ELLOR_FONT_PATH}, game.Context().log);
        AttachRenderDevice(*game.engine, *device);
        DrawOnlyWhen(*game.engine, [this] { return drawNext; });
        game.LoadSceneFile("scenes/level01.json");
        game.Frames(3);
        ellor::testing::SkipIntro(game);
    }
    ~DrawnLevel() { DetachRenderDevice(*game.engine); }

    // Shows that staff's three attack buttons (as after both of its scrolls) and no other staff's.
    void Equip(const std::string& staff) {
        for (const char* s : kStaffs) {
            game.Object(std::string(kTouch) + "/Attack_" + s).SetActive(s == staff);
        }
        for (const char* skill : {"SkillJ", "SkillL"}) {
            game.Object(std::string(kTouch) + "/Attack_" + staff + "/" + skill).SetActive(true);
        }
        game.Frame();
    }

    void KeepIfAsked(const std::string& name) {
        const char* dir = std::getenv("ELLOR_SCREENSHOTS");
        if (!dir) {
            return;
        }
        drawNext = true;
        game.Frame();
        drawNext = false;
        std::filesystem::create_directories(dir);
        std::string error;
        if (!SavePng(device->ReadPixels(), std::filesystem::path(dir) / (name + ".png"), error)) {
            ADD_FAILURE() << error;
        }
    }

    // The active touch buttons: everything under the layout that takes a press.
    std::vector<std::string> Buttons() {
        std::vector<std::string> out;
        game.Object(kTouch).VisitPreOrder([&](SceneObject& o) {
            if (!o.ActiveInHierarchy()) {
                return false;
            }
            if (o.GetComponent<PointerEvents>() || o.GetComponent<ellor::PressButton>()) {
                out.push_back(o.Path());
            }
            return true;
        });
        return out;
    }

    SdlLibraries libraries{0};
    Harness game;
    Screen screen;
    std::unique_ptr<SdlRenderDevice> device;
    bool drawNext = false;
};

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class TouchLayoutOn : public ::testing::TestWithParam<Screen> {};

} // namespace

TEST_P(TouchLayoutOn, ButtonsAreLargeInTheBottomCornersAndCoverNothing) {
    const Screen& screen = GetParam();
    DrawnLevel level(screen);
    Harness& game = level.game;
    ASSERT_TRUE(game.Object(kTouch).ActiveInHierarchy()) << "the option shows the touch layout";
    EXPECT_FALSE(game.Object("/AllCanvas/MobileCanvas/AbilityIcons").ActiveInHierarchy())
        << "the keyboard's icons give way";
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const ScreenBox hud[] = {
        BoxOf(game, "/AllCanvas/MobileCanvas/Hearts"), BoxOf(game, "/AllCanvas/MobileCanvas/CoinBox"),
        BoxOf(game, "/AllCanvas/MobileCanvas/KeySlots"), BoxOf(game, "/AllCanvas/MobileCanvas/PauseButton")};
    // The story's dialogue boxes (level 1 starts with a hint typed in one) sit between the corners.
    std::vector<ScreenBox> covered(std::begin(hud), std::end(hud));
    game.GetScene().VisitAll([&](SceneObject& object) {
        if (object.name == "Panel" && object.Parent() && object.Parent()->GetComponent<ellor::TextWriter>() &&
            object.ActiveInHierarchy()) {
            covered.push_back(BoxOf(game, object.Path()));
        }
        return true;
    });
    ASSERT_GT(covered.size(), std::size(hud)) << "no dialogue box shown to check";
    for (const char* staff : kStaffs) {
        SCOPED_TRACE(staff);
        level.Equip(staff);
        const std::vector<std::string> buttons = level.Buttons();
        ASSERT_EQ(buttons.size(), 7u) << "four to move, three to attack";
        std::vector<ScreenBox> boxes;
        for (const std::string& path : buttons) {
            SCOPED_TRACE(path);
            const ScreenBox box = BoxOf(game, path);
            const Vec2 size = box.Size();
            EXPECT_GE(size.y, 0.12f * h) << "at least 12 % of the screen's height";
            EXPECT_GE(size.y * 1080 / h, 96.0f) << "at least 96 px at 1080p";
            EXPECT_GE(box.min.x, 0);
            EXPECT_GE(box.min.y, 0);
            EXPECT_LE(box.max.x, w);
            EXPECT_LE(box.max.y, h);
            EXPECT_GT(box.Centre().y, 0.55f * h) << "within reach of a thumb from the bottom";
            const bool leftCorner = box.max.x <= 0.4f * w;
            const bool rightCorner = box.min.x >= 0.6f * w;
            EXPECT_TRUE(leftCorner || rightCorner) << "in a bottom corner";
            for (const ScreenBox& shown : covered) {
                EXPECT_FALSE(Overlap(box, shown))
                    << "covers the hearts, the coins, the key slots, the pause button or a dialogue box";
            }
            for (const ScreenBox& other : boxes) {
                EXPECT_FALSE(Overlap(box, other)) << "over another button";
            }
            boxes.push_back(box);
        }
    }
    if (screen.kept) {
        level.Equip("Poison");
        level.KeepIfAsked(std::string("touch_") + screen.name);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TouchLayoutOn, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });
