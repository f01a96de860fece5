#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"

namespace qv {

struct SpriteLayout {
    glm::ivec2 texels{0};
    float texelsPerUnit = 32;
    // Canvas units to a texel.
    float zoom = 1;
    Vec2 pivot{0.5f};
    // The texels that slicing does not stretch: left, bottom, right, top.
    glm::ivec4 border{0};
    bool repeats = false;
    // A photograph rather than pixel art: filtered bilinearly, and subject to the texture limit.
    bool isSmooth = false;
    // The world scale that the texels are made for, and the finer pictures of the same shape for larger ones: each
    // factor gives one with that many times the texels along each side.
    float detailScale = 1;
    std::vector<int> details;
};

// The renderer halves a picture until neither side is longer, so that several of the largest fit its atlas together.
inline constexpr int kLargestDrawnSide = 1022;

// A picture and its measures. One from the store is not decoded until it is drawn.
class Sprite {
public:
    Sprite(std::string path, const SpriteLayout& layout, std::filesystem::path file);
    Sprite(Bitmap bitmap, const SpriteLayout& layout);

    const std::string& Path() const { return _path; }
    const SpriteLayout& Layout() const { return _layout; }
    Vec2 Texels() const { return _layout.texels; }
    bool HasBorder() const { return _layout.border != glm::ivec4(0); }

    // In canvas units.
    Vec2 PixelSize() const { return Texels() * _layout.zoom; }
    // In world units; the bounds lie around the pivot.
    Vec2 Size() const { return Texels() / _layout.texelsPerUnit; }
    Rect Bounds() const { return {-Size() * _layout.pivot, Size() * (1.0f - _layout.pivot)}; }

    // The finer pictures, coarsest first.
    const std::vector<SpritePtr>& Details() const { return _details; }
    void AddDetail(SpritePtr detail);
    // The picture whose texels, drawn at this world scale, come closest in size to this one's at its own.
    const Sprite& AtScale(float scale) const;

    // A damaged file is reported, and reads as a clear picture.
    Bitmap ReadBitmap() const;
    // Never used twice, unlike an address.
    std::uint32_t Id() const { return _id; }

private:
    static inline std::uint32_t _nextId = 0;
    std::uint32_t _id = _nextId++;
    std::string _path;
    SpriteLayout _layout;
    std::filesystem::path _file;
    Bitmap _bitmap;
    std::vector<SpritePtr> _details;
};

// A sprite made at run time, such as a glyph. The layout takes its size from the bitmap.
SpritePtr MakeSprite(Bitmap bitmap, const SpriteLayout& layout = {});

}  // namespace qv
