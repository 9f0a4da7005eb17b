/*
 * Reads the user's locale and opens web pages through SDL, with a constructor flag that turns page
 * opening into a log line.
 */
#include "platform/backend/sdl/SdlServices.hpp"

#include "platform/base/Log.hpp"

#include <SDL.h>
#include <cctype>

namespace platform {

SdlServices::SdlServices(std::string language, bool openBrowser, Log& log)
    : language(std::move(language)), openBrowser(openBrowser), log(log) {}

std::string SdlServices::PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code;
    if (locales && locales[0].language) {
        for (const char* c = locales[0].language; *c; ++c) {
            // The cast to unsigned char is needed because std::tolower is undefined for the
            // negative values a plain char can hold.
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
    }
    // The code was copied out above, so the list can go; SDL_free accepts null.
    SDL_free(locales);
    return code;
}

bool SdlServices::OpenWebUrl(std::string_view url) {
    if (!openBrowser) {
        log.Info("headless: not opening " + std::string(url));
        return false;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        log.Warning("cannot open " + std::string(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
