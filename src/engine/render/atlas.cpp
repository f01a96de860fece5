/*
 * Packs images into one GL texture and remembers where each went. Find looks an image up by sprite
 * and look; on a miss it prepares the image, reserves a place and uploads the texels. The skyline,
 * a row of stretches with the height taken in each, decides the places and has to cover the full
 * width from left to right without gaps. When no place is left, or assets were unloaded, the batch
 * is flushed and both map and skyline start over.
 */
#include "engine/render/atlas.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/assets/assets.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"

namespace qv {

Atlas::Atlas(Batch& batch) : _batch(batch), _assetUnloads(AssetUnloads()) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSize.x, kSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

Atlas::~Atlas() {
    glDeleteTextures(1, &_texture);
}

void Atlas::BeginFrame() {
    if (_assetUnloads != AssetUnloads()) {
        _assetUnloads = AssetUnloads();
        StartAgain();
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
}

const AtlasImage& Atlas::Find(const Sprite& sprite, Look look) {
    if (sprite.Layout().isSmooth) look.halvings = static_cast<std::uint8_t>(Renderer::TextureLimit);
    // The sprite's id fills the upper 32 bits and the look the lower 32, so Look must stay four
    // bytes in size.
    const std::uint64_t key = std::uint64_t{sprite.Id()} << 32 | std::bit_cast<std::uint32_t>(look);
    if (const auto found = _images.find(key); found != _images.end()) return found->second;
    return _images.emplace(key, Upload(Prepare(sprite, look))).first->second;
}

AtlasImage Atlas::Upload(PreparedImage prepared) {
    const glm::ivec2 size = prepared.texels.size;
    auto corner = Reserve(size);
    if (!corner) {
        StartAgain();
        // The second try has the whole texture, so an image with its gutter must not exceed kSize.
        corner = Reserve(size);
    }
    // Writes to whichever texture is bound, so the binding from BeginFrame must still hold.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    prepared.texels.texels.data());
    prepared.image.place = {*corner + PreparedImage::kGutter, *corner + size - PreparedImage::kGutter};
    return std::move(prepared.image);
}

// The lowest place where the image fits, and of those the leftmost.
std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    std::optional<glm::ivec2> best;
    std::size_t bestFirst = 0;
    for (std::size_t first = 0; first < _skyline.size(); ++first) {
        const int x = _skyline[first].x;
        // Stretches run left to right, so those further on would stick out too.
        if (x + size.x > kSize.x) break;
        int y = 0;
        for (std::size_t i = first; i < _skyline.size() && _skyline[i].x < x + size.x; ++i) {
            // The image rests on the highest stretch below it.
            y = std::max(y, _skyline[i].y);
        }
        if (y + size.y <= kSize.y && (!best || y < best->y)) {
            best = glm::ivec2(x, y);
            bestFirst = first;
        }
    }
    if (best) Take(bestFirst, *best, size);
    return best;
}

// Raises the skyline over the image's columns, from the stretch where it starts.
void Atlas::Take(std::size_t first, glm::ivec2 corner, glm::ivec2 size) {
    const int right = corner.x + size.x;
    std::size_t last = first;
    while (last < _skyline.size() && _skyline[last].x + _skyline[last].width <= right) ++last;
    // A stretch only partly covered keeps its right end: a 100 by 50 image in the corner of an
    // empty skyline leaves {0, 50, 100} and {100, 0, 1948}.
    if (last < _skyline.size() && _skyline[last].x < right) {
        _skyline[last].width -= right - _skyline[last].x;
        _skyline[last].x = right;
    }
    _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(first),
                   _skyline.begin() + static_cast<std::ptrdiff_t>(last));
    _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(first), {corner.x, corner.y + size.y, size.x});
}

// Drops every image. The batch refers to some, so it is drawn first.
void Atlas::StartAgain() {
    _batch.Flush();
    _images.clear();
    _skyline = {{0, 0, kSize.x}};
}

}  // namespace qv
