/*
 * Test doubles behind three engine interfaces: each records what the game asks of it in public
 * fields, and the same fields or the last value set answer the game's later queries. A test sets
 * the fields to steer the game before a frame and reads the records after it.
 */
#pragma once
// Recording fakes of the outside world, for tests: the browser, quitting, the device language,
// interstitial ads with a scripted loaded state, and the display.
#include "platform/core/DisplayService.hpp"
#include "platform/core/Services.hpp"

#include <string>
#include <vector>

namespace platform::testing {

class FakeServices final : public Services {
public:
    std::string language = "en";
    std::vector<std::string> opened;
    int quitCalls = 0;

    void Quit() override { ++quitCalls; }
    // Follows from the count, so it stays true after the first Quit unless the test sets quitCalls
    // back to 0.
    bool QuitRequested() const override { return quitCalls > 0; }
    std::string SystemLanguage() const override { return language; }

protected:
    bool OpenWebUrl(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
};

class ScriptedAds final : public AdService {
public:
    bool loaded = false;
    int initializeCalls = 0;
    int shows = 0;
    std::vector<std::string> requestedUnits;

    void Initialize(std::function<void()> done) override {
        // Only the very first call runs its callback, and does so before Initialize returns. Later
        // calls are counted but get no answer, even when the first one came with an empty
        // function.
        if (initializeCalls++ == 0 && done) {
            done();
        }
    }
    // Asking for an ad leaves `loaded` as it is; the test decides when one is ready.
    void LoadInterstitial(std::string_view unitId) override { requestedUnits.emplace_back(unitId); }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        // Showing uses the ad up: two calls in a row count as one show until the test sets
        // `loaded` again.
        if (loaded) {
            ++shows;
            loaded = false;
        }
    }
};

// A window that takes every request, kept in order.
class RecordingDisplay final : public DisplayService {
public:
    std::vector<WindowSize> screens = {{1920, 1080}};
    std::vector<bool> fullscreenRequests;
    std::vector<WindowSize> sizeRequests;

    bool IsFullscreen() const override { return fullscreen; }
    void SetFullscreen(bool value) override {
        // Repeats of the current value are recorded too, so the vector counts calls and not
        // changes.
        fullscreenRequests.push_back(value);
        fullscreen = value;
    }
    WindowSize WindowedSize() const override { return size; }
    void SetWindowedSize(WindowSize value) override {
        sizeRequests.push_back(value);
        size = value;
    }
    std::vector<WindowSize> ScreenSizes() const override { return screens; }
    bool PointerVisible() const override { return pointerVisible; }
    void SetPointerVisible(bool visible) override {
        pointerRequests.push_back(visible);
        pointerVisible = visible;
    }

    bool fullscreen = false;
    bool pointerVisible = true;
    std::vector<bool> pointerRequests;
    WindowSize size{1280, 720};
};

} // namespace platform::testing
