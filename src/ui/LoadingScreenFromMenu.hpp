#pragma once
// Opening a loading screen from a menu. The menu's focus panels hide key and tap edges from the
// game while they are up, and the loading screen waits for exactly such an edge before its scene
// starts, so the focus must let go: every focus panel of the scene is switched off, and from the
// next frame on any key, button or tap reaches the prompt again. A scene opens one loading screen:
// a second Submit or click, on the same button or another, starts no second load.
namespace platform {
class SceneObject;
} // namespace platform

namespace ellor {

// Shows `loadingScreen` and releases the menu focus. False, changing nothing, when a loading
// screen of this scene has been opened already; the caller then starts nothing either.
bool OpenLoadingScreen(platform::SceneObject& loadingScreen);

} // namespace ellor
