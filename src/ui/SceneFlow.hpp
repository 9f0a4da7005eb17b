#pragma once
// Where the game's scenes lead. Index 0 is the first scene of the build and the main menu is the
// scene named "MainMenu"; a build whose scene 0 is "MainMenu" makes both the same:
//   - "MainMenu", at once by name: the pause menu's exit, the language buttons, the reset;
//   - index 0, at once: the game-over screen's exit;
//   - index 0 in the background behind the loading screen: the finish of the last level;
//   - level n (build index n) in the background: the level buttons and the level finish;
//   - the current scene again, at once by its own name: restart from pause and from game over;
//   - a build index or a scene name in the background: the travel components (LoadingScreenTravel).
#include <string_view>

namespace platform {
class RunContext;
}

namespace ellor {

inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr int kFirstScene = 0;

// Each switches at the end of this frame.
void LoadMainMenu(platform::RunContext& context);
void LoadFirstScene(platform::RunContext& context);
void ReloadActiveScene(platform::RunContext& context);

} // namespace ellor
