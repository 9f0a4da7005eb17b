#pragma once
// Writing a frame's pixels as a PNG file.
#include "platform/render/RenderDevice.hpp"

#include <filesystem>
#include <string>

namespace platform {

// False, with the reason in `error`, when the image is empty or the file cannot be written.
bool SavePng(const PixelImage& image, const std::filesystem::path& file, std::string& error);

} // namespace platform
