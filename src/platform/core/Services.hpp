#pragma once
// The outside world the game touches: browser, quitting, the device language, advertising.
// Backends implement it; tests use the recording fake in tests/support.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Services {
public:
    virtual ~Services() = default;

    // Opens an http or https address in the system browser. Any other scheme is refused (false),
    // so data can never make the game launch a program or open a local file.
    bool OpenUrl(std::string_view url);
    static bool IsWebUrl(std::string_view url);

    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // The device's preferred language as a lower-case ISO code ("ru", "en", ...); "" if unknown.
    virtual std::string SystemLanguage() const = 0;

protected:
    virtual bool OpenWebUrl(std::string_view url) = 0;
};

// Interstitial advertising, as the game uses it.
class AdService {
public:
    virtual ~AdService() = default;
    // Runs `done` once initialisation finishes; repeated calls are harmless.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void LoadInterstitial(std::string_view unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The desktop build has no advertising: nothing ever loads.
class NoAds final : public AdService {
public:
    void Initialize(std::function<void()> done) override;
    void LoadInterstitial(std::string_view) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}

private:
    bool initialized = false;
};

} // namespace platform
