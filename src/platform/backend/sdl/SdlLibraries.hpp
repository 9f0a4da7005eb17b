#pragma once
// SDL and its image and font libraries, started for as long as this object lives. Each subsystem
// is counted by SDL, so several owners (the app and a test's device) can coexist.
#include <cstdint>
#include <string>

namespace platform {

class SdlLibraries {
public:
    // `subsystems` are SDL_INIT_* flags; 0 starts only the image and font libraries. Throws
    // std::runtime_error naming what failed.
    explicit SdlLibraries(std::uint32_t subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // Starts one more subsystem later (the game controllers, once the window is up); false on
    // failure, with SDL's reason in `error`.
    bool Add(std::uint32_t subsystem, std::string& error);

private:
    std::uint32_t started = 0;
};

} // namespace platform
