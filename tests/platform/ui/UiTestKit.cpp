/*
 * Reaches the render module through the game's context to size the null device's output and to
 * read what was drawn, and puts scene JSON together from strings. CanvasScene wraps the children a
 * test hands it, such as those from ButtonJson, and sets a probe beside the canvas, so a click on
 * such a button ends as a line in the probe's list.
 */
#include "UiTestKit.hpp"

#include "platform/backend/null/NullRenderDevice.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiModule.hpp"

#include <stdexcept>

namespace platform::testing {

void SetScreenSize(Harness& game, Vec2 size) {
    RenderModule* render = RenderModule::Of(game.Context());
    if (!render) {
        throw std::runtime_error("no render module");
    }
    // Takes effect with the next Frame(), which lays out and draws at the new size.
    render->NullDevice().SetOutputSize(size);
}

const DrawList& LastFrame(Harness& game) {
    return RenderModule::Of(game.Context())->LastFrame();
}

// Keeps the draw list's order, so tests can pick runs by index.
std::vector<DrawText> TextItems(const DrawList& list) {
    std::vector<DrawText> out;
    for (const DrawItem& item : list.Items()) {
        if (item.kind == DrawItem::Kind::Text) {
            out.push_back(item.text);
        }
    }
    return out;
}

std::string CanvasScene(const std::string& children, const std::string& canvasFields) {
    return R"({"format":1,"objects":[
        {"name":"Probe","components":[{"type":"UiProbe","label":"p"}]},
        {"name":"Canvas","components":[{"type":"Canvas")" +
           (canvasFields.empty() ? std::string() : "," + canvasFields) + R"(}],"children":[)" + children +
           "]}]}";
}

// The name is both the object's name and the argument of Say: in a CanvasScene, clicking a button
// called "Door" notes "p:Say:Door".
std::string ButtonJson(const std::string& name, Vec2 position, const std::string& extraButtonFields) {
    return R"({"name":")" + name + R"(","components":[
        {"type":"RectTransform","anchoredPosition":[)" +
           std::to_string(position.x) + "," + std::to_string(position.y) + R"(],"sizeDelta":[200,100]},
        {"type":"Image"},
        {"type":"Button")" +
           (extraButtonFields.empty() ? std::string() : "," + extraButtonFields) +
           R"(,"onClick":[{"target":{"path":"/Probe","type":"UiProbe"},"operation":"Say","arg":")" + name +
           R"("}]}]})";
}

} // namespace platform::testing
