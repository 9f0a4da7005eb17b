// A loading screen opened from a menu: the menu's focus lets go, so the game sees keys and taps
// again from the next frame on, and a scene opens its loading screen once.
#include "ui/LoadingScreenFromMenu.hpp"

#include "platform/input/InputState.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Two focus panels (a menu and a sub-panel over it) and two hidden loading screens.
constexpr const char* kMenu = R"({"format":1,"objects":[
    {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"name":"Menu","components":[{"type":"RectTransform"},{"type":"MenuFocus"}],"children":[
            {"name":"Levels","components":[{"type":"RectTransform"},{"type":"MenuFocus"}]}]},
        {"name":"LevelScreen","active":false},
        {"name":"TravelScreen","active":false}]}]})";

bool Shown(Harness& game, const char* path) {
    return game.Object(path).ActiveSelf();
}

TEST(LoadingScreenFromMenu, TheMenuFocusLetsGoAndKeysReachTheGameFromTheNextFrame) {
    Harness game(kMenu);
    game.Frame();
    game.input.Tap(Key::Space);
    game.Frame();
    ASSERT_TRUE(game.Context().Input().GameKeysBlocked());
    ASSERT_FALSE(game.Context().Input().AnyKeyDown()) << "a focus panel hides the key";

    game.input.Tap(Key::Enter);
    game.Frame();
    ASSERT_TRUE(ellor::OpenLoadingScreen(game.Object("/Canvas/LevelScreen")));
    EXPECT_TRUE(Shown(game, "/Canvas/LevelScreen"));
    EXPECT_FALSE(game.Context().Input().AnyKeyDown()) << "the key of this frame stays with the menu";
    EXPECT_FALSE(game.Find<MenuFocus>("/Canvas/Menu").Enabled());
    EXPECT_FALSE(game.Find<MenuFocus>("/Canvas/Menu/Levels").Enabled());

    game.input.MouseDown(0);
    game.Frame();
    EXPECT_FALSE(game.Context().Input().GameKeysBlocked());
    EXPECT_TRUE(game.Context().Input().AnyKeyDown());
}

TEST(LoadingScreenFromMenu, ASceneOpensOneLoadingScreen) {
    Harness game(kMenu);
    game.Frame();
    ASSERT_TRUE(ellor::OpenLoadingScreen(game.Object("/Canvas/LevelScreen")));
    game.Frame();
    EXPECT_FALSE(ellor::OpenLoadingScreen(game.Object("/Canvas/LevelScreen")));
    EXPECT_FALSE(ellor::OpenLoadingScreen(game.Object("/Canvas/TravelScreen")));
    EXPECT_FALSE(Shown(game, "/Canvas/TravelScreen"));

    // A new scene opens its own.
    game.LoadSceneJson(kMenu);
    game.Frame();
    EXPECT_TRUE(ellor::OpenLoadingScreen(game.Object("/Canvas/TravelScreen")));
}

} // namespace
