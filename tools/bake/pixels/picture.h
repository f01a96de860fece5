#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "bake/pixels/colour.h"

namespace qv::bake {

/// A grid of colours with (0, 0) at the top left. Drawing blends, and is clipped to the picture.
/// Shapes given in floats treat a pixel as the unit square, so the centre of pixel (0, 0) is (0.5, 0.5).
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::vec2 Size() const { return {_width, _height}; }
    glm::vec2 Centre() const { return Size() / 2.0f; }
    const std::vector<Colour>& Pixels() const { return _pixels; }

    /// Clear outside the picture.
    Colour Get(int x, int y) const;
    bool Covered(int x, int y) const { return Get(x, y).a != 0; }
    /// Replaces the pixel without blending.
    void Set(int x, int y, Colour colour);
    void Plot(int x, int y, Colour colour);

    /// Plots the colour that the function gives for each pixel.
    void Shade(const std::function<Colour(int x, int y)>& colourAt);
    void Rect(int x, int y, int width, int height, Colour colour);
    void Line(glm::ivec2 from, glm::ivec2 to, Colour colour);
    /// A line with round ends whose radius may taper.
    void Stroke(glm::vec2 from, glm::vec2 to, float fromRadius, float toRadius, Colour colour);
    void Disc(glm::vec2 centre, float radius, Colour colour);
    /// The thickness lies inside the radius.
    void Ring(glm::vec2 centre, float radius, float thickness, Colour colour);
    void Polygon(const std::vector<glm::vec2>& corners, Colour colour);
    void Blit(const Picture& other, int x, int y);
    /// Colours the clear pixels that share a side (or also a corner) with a covered one.
    void Outline(Colour colour, bool corners = false);

    /// The rectangle may reach outside the picture, which pads it.
    Picture Cropped(int x, int y, int width, int height) const;
    Picture Padded(int margin) const;
    Picture Scaled(int factor) const;
    Picture Flipped(bool horizontally) const;
    /// A quarter turn clockwise.
    Picture Turned() const;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    int _width = 0;
    int _height = 0;
    std::vector<Colour> _pixels;
};

inline glm::vec2 PixelCentre(int x, int y) {
    return {x + 0.5f, y + 0.5f};
}

}  // namespace qv::bake
