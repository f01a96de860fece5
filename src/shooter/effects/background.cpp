/*
 * Scrolls a backdrop tile down and lifts it by two tile distances once it has left, while a fever
 * mode flashes it and triples its starting speed.
 */
#include "shooter/effects/background.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "shooter/effects/flash_sprite_effect.h"

namespace qv {

void Background::OnCreate() {
    DefaultMoveSpeed = MoveSpeed;
    _flashEffect = Self().FindAllInChildren<FlashSpriteEffect>();
}

void Background::OnStart() {
    if (Object* holder = Self().Parent()) holder->KeepAcrossScenes();
    EveryFrame([this] { Scroll(); });
}

void Background::SetFlashSprite(bool isFlash) {
    constexpr float kFeverPace = 3;
    for (const auto& effect : _flashEffect) effect->IsFlash = isFlash;
    MoveSpeed = isFlash ? DefaultMoveSpeed * kFeverPace : DefaultMoveSpeed;
}

void Background::Scroll() const {
    Vec3 position = Position();
    position.y -= MoveSpeed * Time::Delta();
    // With ScrollY 10, a tile at -10.2 goes to 9.8; adding the distance keeps the overshoot, so no
    // gap opens between the tiles.
    if (position.y < -std::abs(ScrollY)) position.y += 2 * std::abs(ScrollY);
    SetPosition(position);
}

}  // namespace qv
