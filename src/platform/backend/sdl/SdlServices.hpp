#pragma once
// The outside world through SDL: quitting, the browser and the device's language.
#include "platform/core/Services.hpp"

namespace platform {

class Log;

class SdlServices final : public Services {
public:
    // `language` is what SystemLanguage() reports for the whole run: --lang, a replay's recorded
    // locale, or PreferredLanguage(). Headless runs pass `openBrowser` false: URLs are only logged.
    SdlServices(std::string language, bool openBrowser, Log& log);

    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    std::string SystemLanguage() const override { return language; }

    // The first of the user's preferred languages as a lower-case code ("ru", "en"), "" if unknown.
    static std::string PreferredLanguage();

protected:
    bool OpenWebUrl(std::string_view url) override;

private:
    std::string language;
    bool openBrowser;
    Log& log;
    bool quit = false;
};

} // namespace platform
