/*
 * Writes the outline to the sprite renderer on each late frame, so a field changed by DOColor's
 * tween or by other code shows without a further call.
 */
#include "shooter/effects/sprite_out_line.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace qv {

void SpriteOutLine::OnCreate() {
    Self().LateFrames().Subscribe(this, [this] { UpdateOutline(true); });
}

void SpriteOutLine::OnEnable() {
    _spriteRenderer = Self().Get<SpriteRenderer>();
    UpdateOutline(true);
}

void SpriteOutLine::UpdateOutline(bool outline) {
    // The renderer is fetched in OnEnable, not in OnCreate where the frame hook is set, so it may
    // still be null.
    if (_spriteRenderer) _spriteRenderer->Outline = {outline, OutLineColor, outlineSize};
}

Tween SpriteOutLine::DOColor(Color color, float duration) {
    return TweenField(*this, OutLineColor, color, duration);
}

}  // namespace qv
