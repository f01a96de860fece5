/*
 * Caches metrics per character, and glyphs per character, size and rim, so Measure and Rasterise
 * run once for each key.
 */
#include "engine/text/face.h"

#include "engine/assets/sprite.h"

namespace qv {

const Face::Metrics& Face::MetricsOf(char32_t character) {
    const auto [entry, isNew] = _metrics.try_emplace(character);
    if (isNew) entry->second = Measure(character);
    return entry->second;
}

const Glyph& Face::GlyphOf(char32_t character, int pixels, int rim) {
    // Size 16 with rim 2 gives 4098 in the low half. The rim must stay below 256 or it runs into
    // the size.
    const auto key = std::uint64_t{character} << 32 | static_cast<std::uint32_t>(pixels << 8 | rim);
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (!isNew) return entry->second;

    GlyphPicture picture = Rasterise(character, pixels);
    // The blank entry stays cached.
    if (picture.bitmap.IsEmpty()) return entry->second;
    if (rim > 0) picture = Fattened(picture, rim);
    // A top of 10 and a height of 12 put the lower edge at -2, below the baseline.
    const Vec2 corner(picture.left, picture.top - picture.bitmap.size.y);
    const Rect rect{corner, corner + Vec2(picture.bitmap.size)};
    return entry->second = {MakeSprite(std::move(picture.bitmap)), rect};
}

}  // namespace qv
