// Renders an SVG into the square PNG icons desktops look for, with the game's own art rasteriser:
//   ellor_icons ART.svg OUT_DIR NAME SIZE...
// writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each size (the hicolor theme's layout). Exit 1,
// naming the file, when the art cannot be drawn or a PNG cannot be written.
#include "platform/backend/sdl/ArtRasterizer.hpp"
#include "platform/base/Log.hpp"

#include <SDL_image.h>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

bool ReadSize(std::string_view text, int& size) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc() && end == text.data() + text.size() && size > 0 && size <= 4096;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: ellor_icons ART.svg OUT_DIR NAME SIZE...\n";
        return 2;
    }
    const std::filesystem::path art = argv[1];
    const std::filesystem::path out = argv[2];
    const std::string name = argv[3];
    platform::Log log; // the console
    platform::ArtRasterizer rasterizer(art.parent_path(), {}, log);
    for (int i = 4; i < argc; ++i) {
        int size = 0;
        if (!ReadSize(argv[i], size)) {
            std::cerr << "ellor_icons: not a size: " << argv[i] << "\n";
            return 2;
        }
        const platform::ArtImage image = rasterizer.Load(art.filename().string(), size, size);
        if (!image.surface) {
            std::cerr << "ellor_icons: " << image.error << "\n";
            return 1;
        }
        const std::filesystem::path file = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                                           (name + ".png");
        std::error_code code;
        std::filesystem::create_directories(file.parent_path(), code);
        if (IMG_SavePNG(image.surface.get(), file.c_str()) != 0) {
            std::cerr << "ellor_icons: " << file.string() << " not written: " << IMG_GetError() << "\n";
            return 1;
        }
    }
    return 0;
}
