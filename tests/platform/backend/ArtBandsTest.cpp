// Art handed on in bands of rows: the bands add up to exactly the image a whole load gives, on a
// first start (rasterised into the disk cache, then read back) and a second (from the cache), and
// a device's texture made from them shows the art from its top to its bottom.
#include "BackendTestSupport.hpp"
#include "platform/backend/sdl/ArtRasterizer.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/base/Log.hpp"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;
using backend_test::TempDir;
using backend_test::WriteText;

namespace {

// Three stripes from top to bottom, so a band put at the wrong rows shows.
constexpr const char* kStripes =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="30" viewBox="0 0 20 30">)"
    R"(<rect x="0" y="0" width="20" height="10" fill="#ff0000"/>)"
    R"(<rect x="0" y="10" width="20" height="10" fill="#00ff00"/>)"
    R"(<rect x="0" y="20" width="20" height="10" fill="#0000ff"/></svg>)";

// What the band callback gathers over one load: the image put together again, tightly packed at
// four bytes a pixel, and how it arrived. nextRow is the row the next band has to start at, so
// after a full load it equals the height. inOrder stays false once any band has started elsewhere.
struct Assembled {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    int bands = 0;
    int nextRow = 0;
    bool inOrder = true;
};

// Loads the art through LoadInBands and copies each band into one buffer, so a test can compare
// the result byte for byte with a whole load. The text LoadInBands returns goes to error and is
// empty on success; a load that hands on no band leaves bands at 0 and rgba empty.
Assembled LoadBands(ArtRasterizer& art, const std::string& path, int w, int h, int bandRows,
                    std::string& error) {
    Assembled out;
    error = art.LoadInBands(
        path, w, h, bandRows, [&](int width, int height, int y, int rows, const void* pixels, int pitch) {
            // The first band sizes the buffer for the whole image, not just for its own rows;
            // later bands only fill in theirs.
            if (out.rgba.empty()) {
                out.width = width;
                out.height = height;
                out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
            }
            // A band has to go on where the last one ended: 150 rows in bands of 64 start at 0, 64
            // and 128.
            out.inOrder = out.inOrder && y == out.nextRow;
            out.nextRow = y + rows;
            // Copied row by row, because pitch is the source's step in bytes from one row to the
            // next and may be larger than the width * 4 kept here.
            for (int r = 0; r < rows; ++r) {
                std::memcpy(out.rgba.data() + static_cast<std::size_t>(y + r) * width * 4,
                            static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(r) * pitch,
                            static_cast<std::size_t>(width) * 4);
            }
            ++out.bands;
            return true;
        });
    return out;
}

// Packs a surface the way LoadBands packs its bands, without any padding at the row ends, so the
// two buffers can be compared with ==. The surface must have four bytes a pixel.
std::vector<std::uint8_t> Rows(SDL_Surface* surface) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(surface->w) * surface->h * 4);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * surface->w * 4,
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    return rgba;
}

TEST(ArtBands, AddUpToTheWholeImageOnAFirstAndASecondStart) {
    SdlLibraries libraries{0};
    TempDir dir;
    WriteText(dir / "assets/art/stripes.svg", kStripes);
    Log log(std::make_shared<MemoryLogSink>());
    // No cache folder here, so the reference image cannot come from a file that the cached
    // rasteriser wrote.
    ArtRasterizer whole(dir.Path() / "assets", {}, log);
    const ArtImage reference = whole.Load("art/stripes.svg", 40, 150);
    ASSERT_NE(reference.surface, nullptr);
    const std::vector<std::uint8_t> expected = Rows(reference.surface.get());

    struct Case {
        const char* name;
        int bandRows;
        int bands;
        int rasterised;
        int diskHits;
    };
    // One rasteriser over one cache: the first load rasterises into it, the rest read it back.
    ArtRasterizer cached(dir.Path() / "assets", dir.Path() / "cache", log);
    // The counters run on from case to case, so the order matters: the first case rasterises, and
    // each later one adds a disk hit and no rasterising. At 64 rows a band the 150 rows split into
    // 64 + 64 + 22, which is three bands.
    const Case cases[] = {{"first start, bands of 64", 64, 3, 1, 0},
                          {"from the cache, bands of 64", 64, 3, 1, 1},
                          {"from the cache, one row a band", 1, 150, 1, 2},
                          {"from the cache, a band taller than the art", 400, 1, 1, 3}};
    for (const Case& c : cases) {
        std::string error;
        const Assembled got = LoadBands(cached, "art/stripes.svg", 40, 150, c.bandRows, error);
        EXPECT_EQ(error, "") << c.name;
        EXPECT_EQ(got.width, 40) << c.name;
        EXPECT_EQ(got.height, 150) << c.name;
        EXPECT_EQ(got.bands, c.bands) << c.name;
        EXPECT_TRUE(got.inOrder) << c.name;
        EXPECT_EQ(got.nextRow, 150) << c.name;
        EXPECT_TRUE(got.rgba == expected) << c.name << ": the pixels differ from a whole load";
        EXPECT_EQ(cached.Stats().rasterised, c.rasterised) << c.name;
        EXPECT_EQ(cached.Stats().diskHits, c.diskHits) << c.name;
    }

    // Without a cache, and for art of its natural size, the whole image is one band.
    std::string error;
    // The limit of 64 is still passed, and with a cache it would give three bands.
    const Assembled uncached = LoadBands(whole, "art/stripes.svg", 40, 150, 64, error);
    EXPECT_EQ(uncached.bands, 1);
    EXPECT_TRUE(uncached.rgba == expected);
    // Missing art hands on no band at all, and the error names the path that was asked for.
    EXPECT_FALSE(LoadBands(cached, "art/missing.svg", 40, 150, 64, error).bands > 0);
    EXPECT_NE(error.find("art/missing.svg"), std::string::npos) << error;
}

TEST(ArtBands, ACacheFileCutShortIsRasterisedAgain) {
    SdlLibraries libraries{0};
    TempDir dir;
    WriteText(dir / "assets/art/stripes.svg", kStripes);
    Log log(std::make_shared<MemoryLogSink>());
    ArtRasterizer art(dir.Path() / "assets", dir.Path() / "cache", log);
    std::string error;
    const Assembled first = LoadBands(art, "art/stripes.svg", 40, 150, 64, error);
    // The cache file is looked up by the SVG's text and the size in pixels, not by the art's path.
    const auto file = art.CacheFile(kStripes, 40, 150);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Half the bytes leave a file that exists but ends early, so its mere presence must not count
    // as a hit.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

    const Assembled again = LoadBands(art, "art/stripes.svg", 40, 150, 64, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(again.rgba == first.rgba);
    // One for the first load and one for the damaged file; had the half file been accepted, this
    // would still be 1.
    EXPECT_EQ(art.Stats().rasterised, 2);
}

} // namespace

namespace {

TEST(ArtBands, ATextureUploadedInBandsShowsTheArtFromTopToBottom) {
    SdlLibraries libraries{0};
    TempDir dir;
    WriteText(dir / "assets/art/stripes.svg", kStripes);
    Log log(std::make_shared<MemoryLogSink>());
    // Both rounds share the cache folder but make their own device, so the second finds the file
    // on disk while its counters start again from zero.
    for (const char* start : {"first start", "second start"}) {
        SdlRenderDeviceOptions options{dir.Path() / "assets", dir.Path() / "cache", ELLOR_FONT_PATH};
        auto device = SdlRenderDevice::CreateOffscreen(160, 120, options, log);
        const TextureId stripes = device->ArtTexture("art/stripes.svg", 40, 150);
        ASSERT_FALSE(device->IsPlaceholder(stripes)) << start;
        DrawList list;
        // The 150 rows of art are drawn 120 pixels high, so each stripe covers 40: red from 0,
        // green from 40, blue from 80. The rows read below, 15, 60 and 105, lie well inside their
        // stripes, away from blended edges.
        const Vec2 corners[4] = {{0, 0}, {40, 0}, {40, 120}, {0, 120}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(stripes, corners, uvs, Color{});
        device->Present(list);
        const PixelImage frame = device->ReadPixels();
        // Reads column 20, the middle of the 40 wide quad, at four bytes a pixel, and leaves alpha
        // out.
        const auto at = [&](int y) {
            const auto* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + 20) * 4];
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        EXPECT_EQ(at(15), (std::array<int, 3>{255, 0, 0})) << start;
        EXPECT_EQ(at(60), (std::array<int, 3>{0, 255, 0})) << start;
        EXPECT_EQ(at(105), (std::array<int, 3>{0, 0, 255})) << start;
        EXPECT_EQ(device->ArtStats().loads.rasterised, start == std::string("first start") ? 1 : 0);
    }
}

} // namespace
