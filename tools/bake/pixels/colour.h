#pragma once

#include <cstdint>
#include <vector>

namespace qv::bake {

/// Straight alpha; the default is clear.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Colour&) const = default;
    Colour Faded(float opacity) const;
};

inline constexpr Colour kClear{};
inline constexpr Colour kWhite{255, 255, 255, 255};

Colour Over(Colour top, Colour bottom);
Colour Mix(Colour from, Colour to, float amount);

/// The tones of one material, darkest first.
struct Ramp {
    std::vector<Colour> tones;

    int Size() const { return static_cast<int>(tones.size()); }
    /// An index beyond either end gives that end.
    Colour operator[](int index) const;
    /// The nearest tone to a level from 0 to 1.
    Colour At(float level) const;
    /// As At, with an ordered dither over the given share of the way between two tones.
    Colour Dithered(float level, int x, int y, float spread = 1) const;
    /// The index of a tone, or -1.
    int Find(Colour colour) const;
};

/// The 4 x 4 ordered-dither threshold of a pixel, between 0 and 1.
float Bayer(int x, int y);

}  // namespace qv::bake
