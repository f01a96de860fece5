#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/text/face.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/canvas.h"

namespace qv {

namespace {

// Draws symbols in the units of the font size. On a canvas, glyphs are made for the screen's own pixels and set on
// them, at the scale of the text's own object; the scales of its parents, which tweens move, stretch them like any
// picture. In the world, where sizes are tweened freely, they come in two sizes and are scaled like any sprite.
class SymbolPainter {
public:
    SymbolPainter(Painter& painter, const Canvas* canvas, float ownScale)
        : _painter(painter),
          _isOnCanvas(canvas != nullptr),
          _pixelsPerUnit(canvas ? canvas->ScaleFactor() * ownScale : glm::length(painter.State.matrix.y)) {}

    void DrawEdge(const PlacedSymbol& placed, TextEdge edge, const Paint& paint) const {
        constexpr int kSizeToEdge = 16;
        const int width = std::max(1, (Pixels(placed) + kSizeToEdge / 2) / kSizeToEdge);
        if (edge == TextEdge::Rim) DrawGlyph(placed, width, Vec2(0), paint);
        if (edge == TextEdge::Shadow) DrawGlyph(placed, 0, Vec2(width, -width), paint);
    }

    void DrawFill(const PlacedSymbol& placed, const Paint& paint) const {
        if (!placed.sprite) return DrawGlyph(placed, 0, Vec2(0), paint);
        const Vec2 corner = Snapped(placed.pen + Vec2(0, (TextLayout::kAscent - 1) * placed.size));
        const Vec2 size(placed.advance - placed.size * TextLayout::kSpriteGap, placed.size);
        _painter.Draw(*placed.sprite, {corner, corner + size}, paint);
    }

private:
    int Pixels(const PlacedSymbol& placed) const {
        constexpr int kSmall = 16;
        constexpr int kLarge = 32;
        constexpr int kLargest = 512;
        const int pixels = static_cast<int>(std::lround(placed.size * _pixelsPerUnit));
        if (_isOnCanvas) return std::clamp(pixels, 1, kLargest);
        return pixels < kLarge ? kSmall : kLarge;
    }

    Vec2 Snapped(Vec2 point) const {
        return _isOnCanvas ? glm::floor(point * _pixelsPerUnit + 0.5f) / _pixelsPerUnit : point;
    }

    void DrawGlyph(const PlacedSymbol& placed, int rim, Vec2 shift, const Paint& paint) const {
        if (!placed.face) return;
        const int pixels = Pixels(placed);
        const Glyph& glyph = placed.face->GlyphOf(placed.symbol.character, pixels, rim);
        if (!glyph.sprite) return;
        const float texel = _isOnCanvas ? 1 / _pixelsPerUnit : placed.size / static_cast<float>(pixels);
        const Vec2 pen = Snapped(placed.pen) + shift * texel;
        _painter.Draw(*glyph.sprite, {pen + glyph.rect.min * texel, pen + glyph.rect.max * texel}, paint);
    }

    Painter& _painter;
    bool _isOnCanvas;
    float _pixelsPerUnit;
};

}  // namespace

void Text::Draw(Painter& painter) {
    const float ownScale = std::abs(Self().LocalScale().y);
    if (_text.empty() || Tint.a <= 0 || ownScale == 0) return;
    const Canvas* canvas = Canvas::Of(Self());
    const float unit = canvas ? 1 : WorldUnit;
    const auto& symbols = LaidOut(unit).Symbols();

    const Painter::Saved saved(painter);
    Affine& matrix = painter.State.matrix;
    matrix = matrix * Affine{{unit, 0}, {0, unit}, Self().LocalRect().min};
    if (canvas) matrix.origin = glm::round(matrix.origin);
    const SymbolPainter symbolPainter(painter, canvas, ownScale);

    Paint paint = OwnPaint();
    // All edges go first, or each would bite into the glyph before it.
    for (const PlacedSymbol& placed : symbols) {
        paint.color = WithAlpha(EdgeColor, EdgeColor.a * Tint.a * placed.symbol.color.value_or(kWhite).a);
        symbolPainter.DrawEdge(placed, Edge, paint);
    }
    for (const PlacedSymbol& placed : symbols) {
        paint.color = placed.symbol.color.value_or(placed.sprite ? kWhite : WithAlpha(Tint, 1));
        paint.color.a *= Tint.a;
        symbolPainter.DrawFill(placed, paint);
    }
}

}  // namespace qv
