/*
 * Draws a sprite into its object's box in the way the image type asks. OverrideSprite goes before
 * Sprite, and with neither set the box is filled plainly.
 */
#include "engine/widgets/image.h"

#include "engine/assets/sprite.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace qv {

namespace {

// A 200 by 100 picture in a 100 by 100 box has room for 0.5 by 1 of itself; the smaller share
// gives 100 by 50 about the middle.
Rect FitInside(const Rect& box, Vec2 size) {
    const Vec2 room = box.Size() / size;
    const Vec2 half = size * std::min(room.x, room.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

Image::Image(SpritePtr sprite) {
    // Has to look at the sprite before the next line moves it away.
    if (sprite && sprite->HasBorder()) Type = ImageType::Sliced;
    Sprite = std::move(sprite);
}

void Image::SetNativeSize() {
    if (Sprite) Self().SetSize(Sprite->PixelSize());
}

void Image::Draw(Painter& painter) {
    const SpritePtr& shown = OverrideSprite ? OverrideSprite : Sprite;
    const Rect box = Self().LocalRect();
    if (!shown) {
        painter.Fill(box, OwnPaint());
    } else if (Type == ImageType::Sliced) {
        painter.DrawSliced(*shown, box, shown->Layout().zoom, OwnPaint());
    } else if (Type == ImageType::Tiled) {
        painter.DrawTiled(*shown, box, shown->PixelSize(), OwnPaint());
    } else {
        painter.Draw(*shown, KeepsAspect ? FitInside(box, shown->PixelSize()) : box, OwnPaint());
    }
}

}  // namespace qv
