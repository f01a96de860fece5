/*
 * Recolours the sprite each frame while IsFlash is set, and turns it white on the first frame that
 * finds the flag cleared. _wasFlashing remembers the flag from the previous pass, so the return to
 * white runs once and later tints by other code are left alone.
 */
#include "shooter/effects/flash_sprite_effect.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "foundation/core/utilities.h"
#include "foundation/data/globals.h"

namespace qv {

void FlashSpriteEffect::OnCreate() {
    _sprite = Self().Get<SpriteRenderer>();
}

void FlashSpriteEffect::OnStart() {
    if (!IsFlash) Settle();
    EveryFrame([this] { Flicker(); });
}

void FlashSpriteEffect::OnRecycle() {
    IsFlash = false;
    // Run by hand so that a flicker cut short by recycling settles now and does not leak into the
    // next use.
    Flicker();
}

void FlashSpriteEffect::Flicker() {
    if (IsFlash && !Globals.IsPauseGame) Utilities::SetRandomColor(_sprite->Tint);
    // Multiplied, a dark colour would black the sprite out; a flicker must stay bright.
    _sprite->IsLitByTint = IsFlash;
    if (!IsFlash && _wasFlashing) Settle();
    _wasFlashing = IsFlash;
}

void FlashSpriteEffect::Settle() {
    // Only the colour is reset; the alpha is kept, so a fade is not undone.
    _sprite->Tint = WithAlpha(kWhite, _sprite->Tint.a);
    _sprite->IsLitByTint = false;
}

}  // namespace qv
