/*
 * Checks the image, wraps its pixels in an SDL surface without copying them and has SDL_image
 * write that surface as a PNG, stopping at the first failure with its reason in `error`.
 */
#include "platform/backend/sdl/Screenshot.hpp"

#include "platform/backend/sdl/SdlHandles.hpp"

#include <SDL_image.h>

namespace platform {

bool SavePng(const PixelImage& image, const std::filesystem::path& file, std::string& error) {
    // SDL is given no buffer length, so the size must match four bytes per pixel exactly: 2 by 3
    // pixels need 24 bytes. Casting the width first makes the whole product a size_t.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no frame to save";
        return false;
    }
    // The surface borrows the pixels; it is freed before they are.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                             image.width, image.height, 32, image.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace platform
