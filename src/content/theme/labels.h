#pragma once

#include "content/theme/layout.h"
#include "content/theme/palette.h"
#include "engine/text/text.h"

namespace qv::theme {

// Both are at their best in multiples of 8. Arcade letters are about 7/8 of the size wide, pixel letters 1/2, and
// Korean, Japanese and Chinese characters a whole size in either.
FontPtr ArcadeFont();
FontPtr PixelFont();

struct LabelStyle {
    FontPtr (*font)();
    float size;
    Color color;
    TextEdge edge;
    bool wraps = false;
    Align alignment = Align::Center;

    LabelStyle Sized(float newSize) const;
    LabelStyle Colored(Color newColor) const;
    LabelStyle Aligned(Align newAlignment) const;
};

inline const LabelStyle kTitle{ArcadeFont, 48, kGold, TextEdge::Rim};
inline const LabelStyle kHeading{ArcadeFont, 32, kSnow, TextEdge::Rim};
inline const LabelStyle kNumber{ArcadeFont, 24, kSnow, TextEdge::Rim};
inline const LabelStyle kCaption{ArcadeFont, 16, kSilver, TextEdge::Rim};
// Running text, which wraps.
inline const LabelStyle kBody{PixelFont, 32, kSnow, TextEdge::Shadow, true};
inline const LabelStyle kNote{PixelFont, 24, kSilver, TextEdge::Shadow, true};

// It shrinks to fit its box, and <sprite=0> is a coin.
Text& AddLabel(Object& parent, std::string name, const Place& place, std::string_view text,
               const LabelStyle& style = kBody);

}  // namespace qv::theme
