#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace qv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// Straight (not premultiplied) red, green, blue and alpha, each 0 to 1.
using Color = glm::vec4;

inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kTransparent{0, 0, 0, 0};

inline Color Rgb(int red, int green, int blue, int alpha = 255) {
    return Color(red, green, blue, alpha) / 255.0f;
}

inline Color HexColor(std::uint32_t rgb) {
    return Rgb(static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff), static_cast<int>(rgb & 0xff));
}

inline Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

// Degrees anticlockwise from the positive x axis, -180 to 180.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(glm::atan(direction.y, direction.x));
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

// A transform of the plane, as the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    // A transform that flattens the plane has no inverse; this one then sends every point to zero.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The upright box around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Point(rect.Center());
        const Vec2 half = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
        return {center - half, center + half};
    }
};

}  // namespace qv
