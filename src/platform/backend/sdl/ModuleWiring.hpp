#pragma once
// Where the SDL devices meet the engine's modules: the render device goes to the render module,
// the audio device to the audio module. Kept in one place so the app does not depend on how each
// module takes its device.
#include <filesystem>
#include <functional>

namespace platform {

class Engine;
class RenderDevice;

// True when the engine's render module now draws through `device`, which must outlive the engine
// (or be detached with DetachRenderDevice first); false when the engine has no render module.
bool AttachRenderDevice(Engine& engine, RenderDevice& device);
void DetachRenderDevice(Engine& engine);
// Draws only the frames `wanted` says yes to, asked in each frame's render phase.
void DrawOnlyWhen(Engine& engine, std::function<bool()> wanted);
// Draws the active scene as it stands, outside the frame loop. False when there is nothing to draw
// it with (no render module or no active scene).
bool DrawNow(Engine& engine);

// Gives the audio module the SDL mixer device, or a silent one (headless, or no sound hardware),
// keeping rendered clips in `renderCache` when one is given. False when the engine has no audio module.
bool AttachAudioDevice(Engine& engine, bool silent, const std::filesystem::path& renderCache = {});

} // namespace platform
