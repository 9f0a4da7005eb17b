#pragma once
// Reads art files under the asset folder into RGBA surfaces at a pixel size: SVG rasterised by
// SDL_image at that size, PNG decoded and scaled. Rasterised SVGs are also kept on disk, keyed by
// the file's content hash and the size, so a second start skips the rasteriser.
#include "platform/backend/sdl/SdlHandles.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;

struct ArtImage {
    SurfaceHandle surface; // RGBA32; null when the file is missing or broken
    std::string error;     // why, naming the file
};

struct ArtLoadStats {
    int rasterised = 0; // SVGs that went through the rasteriser
    int diskHits = 0;   // SVGs read back from the disk cache
    int decoded = 0;    // PNGs decoded
};

class ArtRasterizer {
public:
    // `cacheDir` empty: no disk cache. It is created when first written. `log` (engine channel)
    // must outlive the rasteriser.
    ArtRasterizer(std::filesystem::path assetRoot, std::filesystem::path cacheDir, Log& log);

    // A size of 0 on one side keeps the art's aspect; 0 on both gives its natural size.
    ArtImage Load(const std::string& assetPath, int pixelWidth, int pixelHeight);

    // Receives `rows` rows of RGBA32 pixels from row `y` on (`pitch` bytes apart) of an image of
    // width x height; false stops the load.
    using RowSink =
        std::function<bool(int width, int height, int y, int rows, const void* pixels, int pitch)>;
    // Like Load, but hands the pixels on in bands of `bandRows` rows. An SVG at a given size with a
    // disk cache is rasterised into the cache first (if it is not there yet) and its raster freed,
    // then read back band by band: the whole raster and what the bands go into (a texture) are
    // never held at once. Other art is handed on as one band. Returns the error, empty on success.
    std::string LoadInBands(const std::string& assetPath, int pixelWidth, int pixelHeight, int bandRows,
                            const RowSink& sink);

    const ArtLoadStats& Stats() const { return stats; }
    const std::filesystem::path& CacheDir() const { return cacheDir; }

    // The disk-cache file for these SVG bytes at this size.
    std::filesystem::path CacheFile(std::string_view svgBytes, int pixelWidth, int pixelHeight) const;

private:
    ArtImage LoadSvg(const std::string& assetPath, const std::string& bytes, int w, int h);
    ArtImage LoadBitmap(const std::string& assetPath, const std::string& bytes, int w, int h);
    static SurfaceHandle ReadCached(const std::filesystem::path& file);
    // False when the file is not a cached raster of w x h, or the sink stopped.
    static bool ReadCachedInBands(const std::filesystem::path& file, int w, int h, int bandRows,
                                  const RowSink& sink);
    void StoreInCache(SDL_Surface* surface, const std::filesystem::path& file);

    std::filesystem::path root;
    std::filesystem::path cacheDir;
    Log& log;
    bool cacheWarned = false;
    ArtLoadStats stats;
};

// 64-bit FNV-1a of the bytes: the disk cache's key.
std::uint64_t ContentHash(std::string_view bytes);

// The surface at exactly w x h (a copy when it already is). Null on failure.
SurfaceHandle ResizedCopy(SDL_Surface* source, int w, int h);
// The same, but a surface that already is RGBA32 at w x h is handed back itself: rasterised art is
// never held twice.
SurfaceHandle Sized(SurfaceHandle surface, int w, int h);

// A magenta and black checker board that stands for art that could not be loaded.
SurfaceHandle MakePlaceholderSurface(int size = 16, int cell = 4);

} // namespace platform
