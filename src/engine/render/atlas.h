#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/atlas_image.h"

namespace qv {

class Batch;

// The one texture. Images enter it when first drawn, each as low as it fits. When it is full it starts again empty,
// so memory stays flat; it also starts again when assets are unloaded, which drops the pictures of what went.
class Atlas {
public:
    static constexpr glm::ivec2 kSize{2048, 1024};

    explicit Atlas(Batch& batch);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Valid until the next call.
    const AtlasImage& Find(const Sprite& sprite, Look look);
    const Sprite& White() const { return _white; }
    // Binds the texture, after starting again if assets have been unloaded since the last frame.
    void BeginFrame();

private:
    // The top of what is taken, over one stretch of columns.
    struct Skyline {
        int x;
        int y;
        int width;
    };

    AtlasImage Upload(PreparedImage prepared);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void Take(std::size_t first, glm::ivec2 corner, glm::ivec2 size);
    void StartAgain();

    Batch& _batch;
    unsigned _texture = 0;
    int _assetUnloads = 0;
    const Sprite _white{Bitmap({1, 1}, Texel(255)), {}};
    std::vector<Skyline> _skyline{{0, 0, kSize.x}};
    std::unordered_map<std::uint64_t, AtlasImage> _images;
};

}  // namespace qv
