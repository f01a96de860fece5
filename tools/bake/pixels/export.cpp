/*
 * Writes the library's sprites to a store as PNG files with a JSON index, and lays chosen ones out
 * on a single sheet for viewing. A path ending in '@' and a number is a finer picture of the
 * sprite before the mark. ExportSprites first gathers those numbers for each base, then checks
 * each finer picture against its base and gives it the base's settings, scaled to match. Sprites
 * are drawn by the library as they are asked for, so a mistake in a recipe can surface halfway
 * through an export.
 */
#include "bake/pixels/export.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <map>

#include "bake/pixels/library.h"
#include "bake/store/store.h"

namespace qv::bake {
namespace {

std::string Name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Only the last part of the path counts, so a folder that starts with '_' does not hide its
// sprites.
bool IsPart(const std::string& path) {
    return Name(path).starts_with('_');
}

constexpr char kDetailMark = '@';

// The detail fields appear only when there are finer pictures: factors 2 and 4 with a scale of 1
// add "detailScale":1,"details":[2,4]. Doubled braces in the format string are literal ones.
std::string IndexEntry(const std::string& path, const Sprite& sprite, const std::vector<int>& details) {
    const std::string detailed = details.empty() ? ""
                                                 : fmt::format(R"(,"detailScale":{},"details":[{}])",
                                                               sprite.detailScale, fmt::join(details, ","));
    return fmt::format(
        R"(  {:?}: {{"width":{},"height":{},"ppu":{},"zoom":{},"pivot":[{},{}],"border":[{},{},{},{}],"repeat":{}{}}})",
        path, sprite.picture.Width(), sprite.picture.Height(), sprite.ppu, sprite.zoom, sprite.pivot.x, sprite.pivot.y,
        sprite.border[0], sprite.border[1], sprite.border[2], sprite.border[3], sprite.repeat, detailed);
}

/// A finer picture of the sprite before its mark: the factor times as many texels each way, over the same extent.
Sprite Detail(Library& library, const std::string& base, int factor, const Sprite& drawn) {
    // The reference stays good while other sprites are drawn, since the library keeps them in a
    // std::map, whose elements do not move.
    const Sprite& coarse = library.Get(base);
    if (factor < 2 || drawn.picture.Size() != coarse.picture.Size() * static_cast<float>(factor))
        throw std::runtime_error(
            fmt::format("{}{}{} is not {} times the size of {}", base, kDetailMark, factor, factor, base));
    // Only the pixels come from the finer recipe; its own pivot, zoom and other settings are
    // dropped. Scaling ppu with the texels keeps the extent: 16 texels at 32 ppu and 32 texels at
    // 64 ppu both span half a unit. The border is counted in texels, so it grows too.
    Sprite detail = coarse;
    detail.picture = drawn.picture;
    detail.ppu = coarse.ppu * static_cast<float>(factor);
    detail.border *= factor;
    return detail;
}

/// The base of each finer picture, with its factors in order.
std::map<std::string, std::vector<int>> DetailsOf(const Script& script) {
    std::map<std::string, std::vector<int>> details;
    for (const auto& [path, recipe] : script.recipes) {
        const std::size_t mark = path.rfind(kDetailMark);
        if (mark == std::string::npos) continue;
        details[path.substr(0, mark)].push_back(std::stoi(path.substr(mark + 1)));
    }
    // Sorted as numbers, because text order would put @10 before @2.
    for (auto& [base, factors] : details) std::ranges::sort(factors);
    return details;
}

}  // namespace

std::string EncodePng(const Picture& picture) {
    constexpr int kHeadroom = 4096;
    // SDL takes a pointer to mutable pixels, hence the copy. The surface only borrows them, so the
    // vector is declared first and outlives it.
    std::vector<Colour> pixels = picture.Pixels();
    // The memory stream cannot grow, so the buffer must hold the whole file from the start. It has
    // twice the raw size plus the headroom: 16 x 16 pixels are 1024 raw bytes and get 6144.
    std::string bytes(pixels.size() * sizeof(Colour) * 2 + kHeadroom, '\0');
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.Width(), picture.Height(), 32,
                                           picture.Width() * sizeof(Colour), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The 0 leaves the stream open, as its position is still needed below and its unique_ptr
    // closes it.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    // The stream's position after saving is the length of the file; the rest of the buffer is cut
    // off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void ExportSprites(Library& library, Store& store) {
    const auto details = DetailsOf(library.Declarations());
    std::vector<std::string> entries;
    for (const auto& [path, recipe] : library.Declarations().recipes) {
        if (IsPart(path)) continue;
        const std::size_t mark = path.rfind(kDetailMark);
        const Sprite sprite = mark == std::string::npos ? library.Get(path)
                                                        : Detail(library, path.substr(0, mark),
                                                                 std::stoi(path.substr(mark + 1)), library.Get(path));
        store.Write(path + ".png", EncodePng(sprite.picture));
        const auto found = details.find(path);
        entries.push_back(IndexEntry(path, sprite, found == details.end() ? std::vector<int>{} : found->second));
    }
    store.Write("sprites.json", fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
    for (const auto& [path, clip] : library.Declarations().clips)
        store.Write(path + ".clip.json",
                    fmt::format(R"({{"frames":{},"fps":{},"loop":{}}})", clip.frames, clip.fps, clip.loop));
}

Picture ContactSheet(Library& library, const std::vector<std::string>& prefixes, int scale) {
    constexpr int kSheetPixels = 1400;
    constexpr int kGap = 3;
    constexpr Colour kSky{0x1a, 0x1c, 0x48, 0xff};
    // These pointers into the library stay valid while later sprites are drawn, so the sheet can
    // be sized before anything is copied.
    std::vector<std::pair<const Picture*, glm::ivec2>> placed;
    glm::ivec2 pen(kGap);
    glm::ivec2 extent(kGap);
    for (const auto& [path, recipe] : library.Declarations().recipes) {
        const auto matches = [&name = path](const std::string& prefix) { return name.starts_with(prefix); };
        if (IsPart(path) || std::ranges::none_of(prefixes, matches)) continue;
        const Picture& picture = library.Get(path).picture;
        // The first test lets a sprite wider than the sheet have a row to itself instead of
        // wrapping for ever onto empty ones. At scale 4 a row holds up to 350 unscaled pixels.
        if (pen.x > kGap && (pen.x + picture.Width()) * scale > kSheetPixels) {
            pen = {kGap, extent.y};
            fmt::print("\n");
        }
        fmt::print("{} ", Name(path));
        placed.emplace_back(&picture, pen);
        // The extent includes the gap after the sprite, so it serves as the top of the next row:
        // 16 x 16 at (3, 3) gives 22 both ways.
        extent = glm::max(extent, pen + glm::ivec2(picture.Size()) + kGap);
        pen.x += picture.Width() + kGap;
    }
    if (placed.empty()) throw std::runtime_error("no sprite has such a path");
    fmt::print("\n");

    Picture sheet(extent.x, extent.y);
    sheet.Rect(0, 0, extent.x, extent.y, kSky);
    for (const auto& [picture, at] : placed) sheet.Blit(*picture, at.x, at.y);
    return sheet.Scaled(scale);
}

}  // namespace qv::bake
