#pragma once

#include <optional>
#include <string>

// The rich texts of the fighter's status bars. `next` is the value of the next level, where there is one.
namespace qv {

// The glyphs of "Glyphs/Status".
enum class StatusSpriteAssetTag {
    LeftArrow,
    LeftArrow2,
    LeftArrowX2,
    UpArrow,
    UpArrow2,
    UpArrowX2,
    WhiteBlank,
    GreenBlank,
    GrayBlank,
    BlueLaser,
    RedLaser,
    BlueLaser_Thick
};

std::string StatusGlyph(StatusSpriteAssetTag glyph);

// Ten glyphs to a line.
std::string DamageBar(float current, std::optional<float> next, int length);
// For what grows one at a time.
std::string CountBar(int current, std::optional<int> next, int length);
std::string LaserBar(int level);

}  // namespace qv
