/*
 * Draws shapes into a Picture by passing pixel coordinates to Plot. Rect and Line work out their
 * pixels directly, while Stroke, Ring and Polygon give FillWhere a box to scan and a test to run
 * on each pixel centre. Disc is a Stroke of no length.
 */
#include <algorithm>

#include "bake/pixels/picture.h"

namespace qv::bake {
namespace {

template <class Inside>
void FillWhere(Picture& picture, glm::vec2 low, glm::vec2 high, Colour colour, Inside inside) {
    // Clamping to 0 before the cut to int makes it round down: 2.7 starts at pixel 2.
    const glm::ivec2 first(glm::max(low, 0.0f));
    const glm::ivec2 last(glm::min(high, picture.Size()));
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (inside(PixelCentre(x, y))) picture.Plot(x, y, colour);
}

}  // namespace

void Picture::Rect(int x, int y, int width, int height, Colour colour) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) Plot(column, row, colour);
}

void Picture::Line(glm::ivec2 from, glm::ivec2 to, Colour colour) {
    // One step per pixel of the longer axis leaves no gaps: (0,0) to (3,1) plots (0,0), (1,0),
    // (2,1) and (3,1).
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 0; step <= steps; ++step) {
        const float along = static_cast<float>(step) / std::max(steps, 1);
        const glm::ivec2 point(glm::round(glm::mix(glm::vec2(from), glm::vec2(to), along)));
        Plot(point.x, point.y, colour);
    }
}

void Picture::Stroke(glm::vec2 from, glm::vec2 to, float fromRadius, float toRadius, Colour colour) {
    const float reach = std::max(fromRadius, toRadius);
    const glm::vec2 span = to - from;
    // The floor avoids 0/0 when both ends coincide, as they do for Disc.
    const float lengthSquared = std::max(glm::dot(span, span), 1e-6f);
    FillWhere(*this, glm::min(from, to) - reach, glm::max(from, to) + reach, colour, [&](glm::vec2 point) {
        // Clamping measures points beyond an end from that end, which gives round caps.
        const float along = std::clamp(glm::dot(point - from, span) / lengthSquared, 0.0f, 1.0f);
        return glm::distance(point, from + span * along) <= glm::mix(fromRadius, toRadius, along);
    });
}

void Picture::Disc(glm::vec2 centre, float radius, Colour colour) {
    Stroke(centre, centre, radius, radius, colour);
}

void Picture::Ring(glm::vec2 centre, float radius, float thickness, Colour colour) {
    FillWhere(*this, centre - radius, centre + radius, colour, [&](glm::vec2 point) {
        const float distance = glm::distance(point, centre);
        // Radius 5 and thickness 1 keep distances above 4 and up to 5.
        return distance <= radius && distance > radius - thickness;
    });
}

void Picture::Polygon(const std::vector<glm::vec2>& corners, Colour colour) {
    FillWhere(*this, {}, Size(), colour, [&](glm::vec2 point) {
        bool inside = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 a = corners[i];
            const glm::vec2 b = corners[(i + 1) % corners.size()];
            // Even-odd rule: each edge crossed to the right of the point flips `inside`, so areas
            // covered twice stay empty. Counting just one end as above gives a corner shared by
            // two edges a single crossing, and skips level edges, whose height would divide by
            // zero below.
            if ((a.y > point.y) == (b.y > point.y)) continue;
            if (point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
        }
        return inside;
    });
}

}  // namespace qv::bake
