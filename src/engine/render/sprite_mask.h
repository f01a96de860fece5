#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace qv {

// The solid part of its sprite hides or reveals the sprite renderers that ask for masking. It is meant to stay upright.
class SpriteMask final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::SpriteMask;

    explicit SpriteMask(SpritePtr sprite = nullptr) : Component(kKind), Sprite(std::move(sprite)) {}

    SpritePtr Sprite;

    // The shape, as rectangles in the object's own space.
    const std::vector<Rect>& Shape();

private:
    SpritePtr _traced;
    std::vector<Rect> _shape;
};

}  // namespace qv
