#include "engine/render/atlas_image.h"

#include <algorithm>

#include "engine/render/coverage.h"

namespace qv {
namespace {

// A picture this large both ways is a backdrop tile.
constexpr int kBackdropSide = 256;
// Setting up a quad costs about as much as filling this many texels.
constexpr float kQuadCost = 150;

Bitmap OutlineOf(const Bitmap& bitmap, int width) {
    Bitmap outline(bitmap.size + 2 * width);
    const auto isDrawn = [&](int x, int y) { return bitmap.Contains(x, y) && bitmap.At(x, y).a > 0; };
    const auto drawAround = [&](int x, int y) {
        for (int dy = -width; dy <= width; ++dy) {
            for (int reach = width - std::abs(dy), dx = -reach; dx <= reach; ++dx) {
                if (!isDrawn(x + dx, y + dy)) outline.At(x + dx + width, y + dy + width) = Texel(255);
            }
        }
    };
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (isDrawn(x, y)) drawAround(x, y);
        }
    }
    return outline;
}

Texel Shade(Texel texel, Look::Kind kind) {
    // An opaque texel of the plain look is premultiplied already: the most common case, and a large picture's whole.
    if (kind == Look::Kind::Plain && texel.a == 255) return texel;
    // Of the way to white, what a lifted texel of full brightness goes; a darker one goes less, so the rim stays dark.
    constexpr int kLiftPercent = 70;
    glm::ivec3 rgb(texel);
    const int luma = (30 * rgb.r + 59 * rgb.g + 11 * rgb.b) / 100;
    if (kind == Look::Kind::Gray || kind == Look::Kind::LiftedGray) rgb = glm::ivec3(luma);
    if (kind == Look::Kind::Silhouette) rgb = glm::ivec3(255);
    if (kind == Look::Kind::Lifted || kind == Look::Kind::LiftedGray)
        rgb += (255 - rgb) * luma * kLiftPercent / (255 * 100);
    return {(rgb * static_cast<int>(texel.a) + 127) / 255, texel.a};
}

Bitmap InGutter(const Bitmap& bitmap, Look look) {
    constexpr int kGutter = PreparedImage::kGutter;
    const auto source = [look](int place, int side) {
        if (look.edge == Look::Edge::Wrap) return (place + side) % side;
        return look.edge == Look::Edge::Clamp ? std::clamp(place, 0, side - 1) : place;
    };
    Bitmap padded(bitmap.size + 2 * kGutter);
    for (int row = 0; row < padded.size.y; ++row) {
        const int y = source(bitmap.size.y - 1 + kGutter - row, bitmap.size.y);
        for (int column = 0; column < padded.size.x; ++column) {
            // Inside the picture every edge reads the texel itself.
            const bool isInside = column >= kGutter && column < bitmap.size.x + kGutter;
            const int x = isInside ? column - kGutter : source(column - kGutter, bitmap.size.x);
            if (bitmap.Contains(x, y)) padded.At(column, row) = Shade(bitmap.At(x, y), look.kind);
        }
    }
    return padded;
}

float CostOf(const std::vector<Rect>& parts, Vec2 texels) {
    float cost = 0;
    for (const Rect& part : parts) cost += kQuadCost + part.Size().x * part.Size().y * texels.x * texels.y;
    return cost;
}

// The margin of one texel leaves room for the filter.
void FitMesh(AtlasImage& image, const Bitmap& bitmap) {
    const std::vector<Rect> finest = Cover(bitmap, {.cell = 2, .margin = 1});
    if (finest.empty()) return;
    image.trimmed = finest.front();
    for (const Rect& part : finest) {
        image.trimmed = {glm::min(image.trimmed.min, part.min), glm::max(image.trimmed.max, part.max)};
    }
    image.parts = {image.trimmed};
    for (const auto& parts : {finest, Cover(bitmap, {.cell = 8, .margin = 1})}) {
        if (CostOf(parts, bitmap.size) < CostOf(image.parts, bitmap.size)) image.parts = parts;
    }
}

bool IsHollow(const Bitmap& bitmap, glm::ivec4 border) {
    for (int y = border[3]; y < bitmap.size.y - border[1]; ++y) {
        for (int x = border[0]; x < bitmap.size.x - border[2]; ++x) {
            if (bitmap.At(x, y).a > 0) return false;
        }
    }
    return border[0] + border[2] < bitmap.size.x && border[1] + border[3] < bitmap.size.y;
}

// A clear edge fades out within half a texel of the picture.
void ReachIntoGutter(Rect& part, Vec2 texels) {
    part.min -= Vec2(glm::equal(part.min, Vec2(0))) * 0.5f / texels;
    part.max += Vec2(glm::equal(part.max, Vec2(1))) * 0.5f / texels;
}

}  // namespace

PreparedImage Prepare(const Sprite& sprite, Look look) {
    Bitmap bitmap = sprite.ReadBitmap();
    if (look.kind == Look::Kind::Outline) bitmap = OutlineOf(bitmap, look.outlineWidth);
    for (int i = 0; i < look.halvings || std::max(bitmap.size.x, bitmap.size.y) > kLargestDrawnSide; ++i) {
        bitmap = Halved(bitmap);
    }

    AtlasImage image{.trimmed = {Vec2(0), Vec2(1)}, .isSmooth = sprite.Layout().isSmooth};
    image.isOpaque = std::all_of(bitmap.texels.begin(), bitmap.texels.end(), [](Texel t) { return t.a == 255; });
    image.isHollow = sprite.HasBorder() && IsHollow(bitmap, sprite.Layout().border);
    const bool isBackdrop = std::min(bitmap.size.x, bitmap.size.y) >= kBackdropSide;
    if (look.edge == Look::Edge::Clear && (image.isOpaque || isBackdrop)) look.edge = Look::Edge::Clamp;

    if (image.isOpaque || image.isSmooth) {
        image.parts = {image.trimmed};
    } else {
        FitMesh(image, bitmap);
    }
    if (look.edge == Look::Edge::Clear) {
        ReachIntoGutter(image.trimmed, bitmap.size);
        for (Rect& part : image.parts) ReachIntoGutter(part, bitmap.size);
    }
    return {std::move(image), InGutter(bitmap, look)};
}

}  // namespace qv
