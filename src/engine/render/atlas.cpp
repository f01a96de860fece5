#include "engine/render/atlas.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/batch.h"
#include "engine/render/renderer.h"

namespace qv {

Atlas::Atlas(Batch& batch) : _batch(batch) {
    glGenTextures(1, &_texture);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

Atlas::~Atlas() {
    glDeleteTextures(1, &_texture);
}

void Atlas::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _texture);
}

const AtlasImage& Atlas::Find(const Sprite& sprite, Look look) {
    if (sprite.Layout().isSmooth) look.halvings = static_cast<std::uint8_t>(Renderer::TextureLimit);
    const std::uint64_t key = std::uint64_t{sprite.Id()} << 32 | std::bit_cast<std::uint32_t>(look);
    if (const auto found = _images.find(key); found != _images.end()) return found->second;
    return _images.emplace(key, Upload(Prepare(sprite, look))).first->second;
}

AtlasImage Atlas::Upload(PreparedImage prepared) {
    const glm::ivec2 size = prepared.texels.size;
    auto corner = Reserve(size);
    if (!corner) {
        _batch.Flush();
        _images.clear();
        _shelves.clear();
        corner = Reserve(size);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    prepared.texels.texels.data());
    prepared.image.place = {*corner + PreparedImage::kGutter, *corner + size - PreparedImage::kGutter};
    return std::move(prepared.image);
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    for (Shelf& shelf : _shelves) {
        const bool isSnug = size.y <= shelf.height && 2 * size.y > shelf.height;
        if (!isSnug || shelf.used + size.x > kSide) continue;
        shelf.used += size.x;
        return glm::ivec2(shelf.used - size.x, shelf.y);
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (top + size.y > kSide) return std::nullopt;
    _shelves.push_back({top, size.y, size.x});
    return glm::ivec2(0, top);
}

}  // namespace qv
