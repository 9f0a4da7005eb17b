/*
 * Starts the requested SDL subsystems, then PNG support, then the font library, and throws at the
 * first that fails; started gathers the flags, later additions included, that the destructor hands
 * back to SDL.
 */
#include "platform/backend/sdl/SdlLibraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdexcept>

namespace platform {

SdlLibraries::SdlLibraries(std::uint32_t subsystems) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    started = subsystems;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        // A constructor that throws never gets its destructor run, so the subsystems are handed
        // back here.
        SDL_QuitSubSystem(started);
        throw std::runtime_error(std::string("SDL_image could not start: ") + IMG_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(started);
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    SDL_QuitSubSystem(started);
}

bool SdlLibraries::Add(std::uint32_t subsystem, std::string& error) {
    if (SDL_InitSubSystem(subsystem) != 0) {
        error = SDL_GetError();
        return false;
    }
    started |= subsystem;
    return true;
}

} // namespace platform
