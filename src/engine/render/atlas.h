#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/atlas_image.h"

namespace qv {

class Batch;

// The one texture. Images enter it when first drawn; when it is full it starts again empty, so memory stays flat.
class Atlas {
public:
    static constexpr int kSide = 2048;

    explicit Atlas(Batch& batch);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Valid until the next call.
    const AtlasImage& Find(const Sprite& sprite, Look look);
    const Sprite& White() const { return _white; }
    void Bind() const;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    AtlasImage Upload(PreparedImage prepared);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Batch& _batch;
    unsigned _texture = 0;
    const Sprite _white{Bitmap({1, 1}, Texel(255)), {}};
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, AtlasImage> _images;
};

}  // namespace qv
