#pragma once
// The game's screens drawn as a player sees them: the real scene on an off-screen software renderer
// (1920 x 1080, or another screen shape) with the game's font, so text is measured as it is drawn.
// A screen can be checked for text that does not fit its box or leaves the screen and for widgets
// that leave it, and kept as a PNG (ELLOR_SCREENSHOTS=DIR writes DIR/<name>.png).
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "support/Harness.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

// A screen size the screens are checked on; `name` is empty for the 1920 x 1080 reference.
struct ScreenShape {
    const char* name;
    int width, height;
};
// 16:9, and the widest and the squarest shapes a phone or tablet has.
inline constexpr ScreenShape kScreenShapes[] = {{"", 1920, 1080}, {"21x9", 2520, 1080}, {"4x3", 1440, 1080}};

// One screen drawn in one language on one shape.
template <class Screen> struct ScreenCase {
    int language; // 0 English, 1 Russian
    const Screen* screen;
    const ScreenShape* shape;
};

// Both languages at 16:9; English on the other shapes too, where labels and buttons must stay on
// the screen as well.
template <class Screen, std::size_t N>
std::vector<ScreenCase<Screen>> ScreenCases(const Screen (&screens)[N]) {
    std::vector<ScreenCase<Screen>> out;
    for (const ScreenShape& shape : kScreenShapes) {
        for (int language : {0, 1}) {
            if (language == 1 && shape.name[0] != 0) {
                continue;
            }
            for (const Screen& screen : screens) {
                out.push_back({language, &screen, &shape});
            }
        }
    }
    return out;
}

// "<screen>_en", "<screen>_ru", "<screen>_en_21x9", ...
template <class Screen> std::string ScreenCaseName(const ScreenCase<Screen>& c) {
    const std::string shape = c.shape->name[0] != 0 ? std::string("_") + c.shape->name : "";
    return std::string(c.screen->name) + (c.language == 0 ? "_en" : "_ru") + shape;
}

class DrawnGame {
public:
    // The game's project files and build list; `language` 0 or 1 stored as the player's choice.
    explicit DrawnGame(int language, const ScreenShape& shape = kScreenShapes[0]);
    ~DrawnGame();

    Harness& game() { return *harness; }
    // Runs `frames` frames, the last one drawn.
    void Draw(int frames = 2);

    // Every active label on a screen canvas whose text is wider or taller than its box, or whose
    // box is not wholly on the screen, and every widget a player can work (button, toggle, slider)
    // not wholly on the screen, described with its path; empty when all fit.
    std::vector<std::string> LayoutProblems() const;
    // With ELLOR_SCREENSHOTS set, writes the last drawn frame as <name>.png there.
    void KeepIfAsked(const std::string& name) const;

private:
    SdlLibraries libraries{0};
    std::unique_ptr<Harness> harness;
    std::unique_ptr<SdlRenderDevice> device;
    ScreenShape shape;
};

} // namespace platform::testing
