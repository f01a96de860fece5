#include "bake/pixels/export.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/pixels/library.h"
#include "bake/store/store.h"

namespace qv::bake {
namespace {

std::string Name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

bool IsPart(const std::string& path) {
    return Name(path).starts_with('_');
}

std::string IndexEntry(const std::string& path, const Sprite& sprite) {
    return fmt::format(
        R"(  {:?}: {{"width":{},"height":{},"ppu":{},"zoom":{},"pivot":[{},{}],"border":[{},{},{},{}],"repeat":{}}})",
        path, sprite.picture.Width(), sprite.picture.Height(), sprite.ppu, sprite.zoom, sprite.pivot.x, sprite.pivot.y,
        sprite.border[0], sprite.border[1], sprite.border[2], sprite.border[3], sprite.repeat);
}

}  // namespace

std::string EncodePng(const Picture& picture) {
    constexpr int kHeadroom = 4096;
    std::vector<Colour> pixels = picture.Pixels();
    std::string bytes(pixels.size() * sizeof(Colour) * 2 + kHeadroom, '\0');
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.Width(), picture.Height(), 32,
                                           picture.Width() * sizeof(Colour), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void ExportSprites(Library& library, Store& store) {
    std::vector<std::string> entries;
    for (const auto& [path, recipe] : library.Declarations().recipes) {
        const Sprite& sprite = library.Get(path);
        if (IsPart(path)) continue;
        store.Write(path + ".png", EncodePng(sprite.picture));
        entries.push_back(IndexEntry(path, sprite));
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
    std::vector<std::pair<const Picture*, glm::ivec2>> placed;
    glm::ivec2 pen(kGap);
    glm::ivec2 extent(kGap);
    for (const auto& [path, recipe] : library.Declarations().recipes) {
        const auto matches = [&name = path](const std::string& prefix) { return name.starts_with(prefix); };
        if (IsPart(path) || std::ranges::none_of(prefixes, matches)) continue;
        const Picture& picture = library.Get(path).picture;
        if (pen.x > kGap && (pen.x + picture.Width()) * scale > kSheetPixels) {
            pen = {kGap, extent.y};
            fmt::print("\n");
        }
        fmt::print("{} ", Name(path));
        placed.emplace_back(&picture, pen);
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
