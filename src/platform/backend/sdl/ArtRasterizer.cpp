/*
 * Turns an art file into RGBA32 pixels, returned as one surface by Load or handed to a sink by
 * LoadInBands. SVG goes through LoadSvg and its disk cache, anything else through LoadBitmap. A
 * cache file's name comes from the art's bytes and the size asked for, so edited art misses the
 * old entry. StoreInCache, ReadCached and ReadCachedInBands must agree on the layout: magic, two
 * 32-bit sizes, then rows without padding.
 */
#include "platform/backend/sdl/ArtRasterizer.hpp"

#include "platform/base/Log.hpp"
#include "platform/render/ArtSize.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform {

namespace {

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    // Binary mode matters: newline translation would change the bytes that are hashed and decoded.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string LowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The unsigned parameter is needed because tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Judges the path by its parts, without touching the disk: "a/../b.png" is refused although it
// would end up inside, while "a..b.png" passes.
bool LeavesFolder(const std::filesystem::path& relative) {
    if (relative.is_absolute()) {
        return true;
    }
    return std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

// The size to scale to when only one side (or none) was asked for.
void FillMissingSide(const SDL_Surface& s, int& w, int& h) {
    // Both callers have already turned away surfaces with an empty side, so the divisions below
    // are never by zero.
    if (w <= 0 && h <= 0) {
        w = s.w;
        h = s.h;
    } else if (w <= 0) {
        // Adding half the divisor rounds to the nearest pixel: 100 x 30 art asked for at height 20
        // gives (2000 + 15) / 30 = 67. The minimum of 1 keeps very thin art from losing a side.
        w = std::max(1, (s.w * h + s.h / 2) / s.h);
    } else if (h <= 0) {
        h = std::max(1, (s.h * w + s.w / 2) / s.w);
    }
}

} // namespace

std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Reading each byte as unsigned keeps values above 127 from being sign-extended into the upper
    // bits, which would make the keys depend on the platform's char.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

SurfaceHandle ResizedCopy(SDL_Surface* source, int w, int h) {
    // Conversion comes before scaling because SDL's linear stretch wants both surfaces in the same
    // 32-bit format.
    SurfaceHandle rgba = ToRgba32(source);
    if (!rgba || (rgba->w == w && rgba->h == h)) {
        return rgba;
    }
    SurfaceHandle out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out || SDL_SoftStretchLinear(rgba.get(), nullptr, out.get(), nullptr) != 0) {
        return nullptr;
    }
    return out;
}

SurfaceHandle Sized(SurfaceHandle surface, int w, int h) {
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->w == w && surface->h == h) {
        return surface;
    }
    return ResizedCopy(surface.get(), w, h);
}

SurfaceHandle MakePlaceholderSurface(int size, int cell) {
    SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        return nullptr;
    }
    SDL_LockSurface(s.get());
    for (int y = 0; y < size; ++y) {
        // Rows are found by pitch, as SDL may pad them beyond size * 4 bytes.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < size; ++x) {
            // With cell 4, the pixel at x 5, y 2 sums to 1 + 0, which is odd and so black. A cell
            // of 0 would divide by zero.
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            row[x * 4 + 0] = magenta ? 255 : 0;
            row[x * 4 + 1] = 0;
            row[x * 4 + 2] = magenta ? 255 : 0;
            row[x * 4 + 3] = 255;
        }
    }
    SDL_UnlockSurface(s.get());
    return s;
}

ArtRasterizer::ArtRasterizer(std::filesystem::path assetRoot, std::filesystem::path cacheDir, Log& log)
    : root(std::move(assetRoot)), cacheDir(std::move(cacheDir)), log(log) {}

// The name carries the size as asked, so art with an open height ends in "-256x0.rgba"; the real
// size stands in the file's header. The longest name fits well within the buffer.
std::filesystem::path ArtRasterizer::CacheFile(std::string_view svgBytes, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba",
                  static_cast<unsigned long long>(ContentHash(svgBytes)), w, h);
    return cacheDir / name;
}

ArtImage ArtRasterizer::Load(const std::string& assetPath, int pixelWidth, int pixelHeight) {
    // Must come before the join below: joining an absolute path to root would drop root
    // altogether.
    if (LeavesFolder(assetPath)) {
        return {nullptr, "art " + assetPath + " is outside the asset folder"};
    }
    const auto bytes = ReadBytes(root / assetPath);
    if (!bytes) {
        return {nullptr, "art " + assetPath + " cannot be read"};
    }
    if (LowerExtension(assetPath) == ".svg") {
        return LoadSvg(assetPath, *bytes, pixelWidth, pixelHeight);
    }
    return LoadBitmap(assetPath, *bytes, pixelWidth, pixelHeight);
}

namespace {
// Hands over the surface as a single band. The pixel pointer is good only during the sink's call,
// while the surface is locked.
bool WholeImage(SDL_Surface* surface, const ArtRasterizer::RowSink& sink) {
    SDL_LockSurface(surface);
    const bool taken = sink(surface->w, surface->h, 0, surface->h, surface->pixels, surface->pitch);
    SDL_UnlockSurface(surface);
    return taken;
}
} // namespace

std::string ArtRasterizer::LoadInBands(const std::string& assetPath, int w, int h, int bandRows,
                                       const RowSink& sink) {
    // Banding needs both sides given, because the cached header is compared with exactly w x h. A
    // path that leaves the folder skips this block so that Load words the error.
    if (!LeavesFolder(assetPath) && LowerExtension(assetPath) == ".svg" && !cacheDir.empty() && w > 0 &&
        h > 0) {
        const auto bytes = ReadBytes(root / assetPath);
        if (!bytes) {
            return "art " + assetPath + " cannot be read";
        }
        const auto cached = CacheFile(*bytes, w, h);
        std::error_code ec;
        if (std::filesystem::is_regular_file(cached, ec)) {
            // False means an unusable file or a sink that stopped. Either way control falls
            // through to Load, which offers the image again from row 0, so a sink has to accept
            // rows it has already seen.
            if (ReadCachedInBands(cached, w, h, bandRows, sink)) {
                ++stats.diskHits;
                return {};
            }
        } else {
            ArtImage art = LoadSvg(assetPath, *bytes, w, h); // rasterised into the cache
            if (!art.surface) {
                return art.error;
            }
            // Storing may have failed without an error reaching this point. The raster is still in
            // hand, so it goes out in one piece rather than being drawn again.
            if (!std::filesystem::is_regular_file(cached, ec)) {
                return WholeImage(art.surface.get(), sink) ? std::string()
                                                           : "art " + assetPath + " was refused";
            }
            art.surface.reset();
            if (ReadCachedInBands(cached, w, h, bandRows, sink)) {
                return {};
            }
        }
    }
    ArtImage art = Load(assetPath, w, h);
    if (!art.surface) {
        return art.error;
    }
    return WholeImage(art.surface.get(), sink) ? std::string() : "art " + assetPath + " was refused";
}

ArtImage ArtRasterizer::LoadSvg(const std::string& assetPath, const std::string& bytes, int w, int h) {
    // Taken before FillMissingSide changes w and h, so a later call with the same open side
    // arrives at the same file name.
    const auto cached = cacheDir.empty() ? std::filesystem::path() : CacheFile(bytes, w, h);
    std::error_code ec;
    if (!cached.empty() && std::filesystem::is_regular_file(cached, ec)) {
        SurfaceHandle fromDisk = ReadCached(cached);
        // A side left open accepts whatever the cached raster has; a given side must match.
        if (fromDisk && (w <= 0 || fromDisk->w == w) && (h <= 0 || fromDisk->h == h)) {
            ++stats.diskHits;
            return {std::move(fromDisk), {}};
        }
    }
    // SDL_image leaks the parsed document of an SVG without a size, and cannot draw it anyway.
    if (!SvgSize(bytes)) {
        return {nullptr, "art " + assetPath + " is not a readable SVG (no size or view box)"};
    }
    // The stream reads straight from `bytes` without copying, so the string has to outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfaceHandle raw(rw ? IMG_LoadSizedSVG_RW(rw, std::max(w, 0), std::max(h, 0)) : nullptr);
    // Closed by hand because the sized SVG loader leaves the stream to its caller. In LoadBitmap
    // the argument 1 makes IMG_Load_RW close it, and a second close there would be a double free.
    if (rw) {
        SDL_RWclose(rw);
    }
    if (!raw || raw->w <= 0 || raw->h <= 0) {
        return {nullptr, "art " + assetPath + " is not a readable SVG (" + IMG_GetError() + ")"};
    }
    ++stats.rasterised;
    // Sized needs two real sides, so an open one is filled in from the proportions of the surface
    // just drawn.
    FillMissingSide(*raw, w, h);
    SurfaceHandle sized = Sized(std::move(raw), w, h);
    if (!sized) {
        return {nullptr, "art " + assetPath + " could not be converted (" + SDL_GetError() + ")"};
    }
    if (!cached.empty()) {
        StoreInCache(sized.get(), cached);
    }
    return {std::move(sized), {}};
}

// Bitmaps bypass the disk cache: each call decodes the bytes again and then scales to the size
// asked for.
ArtImage ArtRasterizer::LoadBitmap(const std::string& assetPath, const std::string& bytes, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfaceHandle raw(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!raw || raw->w <= 0 || raw->h <= 0) {
        return {nullptr, "art " + assetPath + " is not a readable image (" + IMG_GetError() + ")"};
    }
    ++stats.decoded;
    FillMissingSide(*raw, w, h);
    SurfaceHandle sized = Sized(std::move(raw), w, h);
    if (!sized) {
        return {nullptr, "art " + assetPath + " could not be converted (" + SDL_GetError() + ")"};
    }
    return {std::move(sized), {}};
}

namespace {
// Cached rasters are raw RGBA rows after a small header: writing and reading them costs a copy,
// where PNG compression cost more than rasterising the SVG again.
constexpr char kCacheMagic[8] = {'E', 'L', 'R', 'G', 'B', 'A', '0', '1'};
} // namespace

SurfaceHandle ArtRasterizer::ReadCached(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    std::uint32_t size[2] = {0, 0};
    in.read(magic, sizeof magic);
    in.read(reinterpret_cast<char*>(size), sizeof size);
    // The sizes are checked before anything is allocated, so a damaged header cannot ask for an
    // enormous surface.
    if (!in || std::memcmp(magic, kCacheMagic, sizeof magic) != 0 || size[0] == 0 || size[1] == 0 ||
        size[0] > 16384 || size[1] > 16384) {
        return nullptr;
    }
    const int w = static_cast<int>(size[0]);
    const int h = static_cast<int>(size[1]);
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    SDL_LockSurface(surface.get());
    // A short read ends the loop and leaves the stream failed. The return below then gives null,
    // and LoadSvg rasterises afresh.
    for (int y = 0; y < h && in; ++y) {
        in.read(static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                static_cast<std::streamsize>(w) * 4);
    }
    SDL_UnlockSurface(surface.get());
    return in ? std::move(surface) : nullptr;
}

bool ArtRasterizer::ReadCachedInBands(const std::filesystem::path& file, int w, int h, int bandRows,
                                      const RowSink& sink) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    std::uint32_t size[2] = {0, 0};
    in.read(magic, sizeof magic);
    in.read(reinterpret_cast<char*>(size), sizeof size);
    if (!in || std::memcmp(magic, kCacheMagic, sizeof magic) != 0 || static_cast<int>(size[0]) != w ||
        static_cast<int>(size[1]) != h) {
        return false;
    }
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    const std::uintmax_t rowBytes = static_cast<std::uintmax_t>(w) * 4;
    // Checking the length up front turns a truncated file away before the sink has received a row.
    // A 10 x 4 raster must be 8 + 8 + 40 * 4 = 176 bytes.
    if (ec || bytes != sizeof magic + sizeof size + rowBytes * static_cast<std::uintmax_t>(h)) {
        return false; // cut short: rasterised again by the whole load
    }
    // At least one row, or the loop below would never advance.
    const int band = std::max(1, bandRows);
    std::vector<char> rows(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(std::min(band, h)));
    for (int y = 0; y < h; y += band) {
        // The last band may be shorter: 10 rows in bands of 4 go out as 4, 4 and 2.
        const int count = std::min(band, h - y);
        in.read(rows.data(), static_cast<std::streamsize>(rowBytes) * count);
        // The same buffer is refilled for the next band, so the sink must use or copy the rows
        // before it returns.
        if (!in || !sink(w, h, y, count, rows.data(), static_cast<int>(rowBytes))) {
            return false;
        }
    }
    return true;
}

// Works on a best-effort basis and returns nothing: a caller that depends on the file has to look
// for it afterwards, as LoadInBands does.
void ArtRasterizer::StoreInCache(SDL_Surface* surface, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(cacheDir, ec);
    // Written beside, then renamed: a crash never leaves a half-written file under the real name.
    const auto staging = std::filesystem::path(file).concat(".tmp");
    // Art is RGBA32 already: written as it is, without a second copy of a backdrop-sized raster.
    SurfaceHandle converted;
    SDL_Surface* rgba = surface;
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = ToRgba32(surface);
        rgba = converted.get();
    }
    bool written = false;
    if (!ec && rgba) {
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        const std::uint32_t size[2] = {static_cast<std::uint32_t>(rgba->w),
                                       static_cast<std::uint32_t>(rgba->h)};
        out.write(kCacheMagic, sizeof kCacheMagic);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        SDL_LockSurface(rgba);
        // Writing row by row leaves out any pitch padding, which keeps the file length at what
        // ReadCachedInBands works out from the size.
        for (int y = 0; y < rgba->h; ++y) {
            out.write(static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                      static_cast<std::streamsize>(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
        // The flush brings out write errors, such as a full disk, while they can still be noticed;
        // left to the destructor they would be lost.
        written = static_cast<bool>(out.flush());
    }
    if (!written) {
        // One warning per rasteriser, or each SVG drawn would repeat it.
        if (!cacheWarned) {
            cacheWarned = true;
            log.Warning("art cache " + cacheDir.string() +
                        " cannot be written; art is rasterised at every start");
        }
        std::filesystem::remove(staging, ec);
        return;
    }
    // The stream was closed at the end of its block, which Windows needs before a rename. A failed
    // rename goes unreported, and the caller still has its surface.
    std::filesystem::rename(staging, file, ec);
}

} // namespace platform
