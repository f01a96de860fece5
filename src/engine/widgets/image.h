#pragma once

#include "engine/render/graphic.h"

namespace qv {

enum class ImageType { Simple, Sliced, Tiled };

// A sprite that fills its object's box on a canvas; without a sprite, a plain rectangle of its tint.
class Image : public SpriteGraphic {
public:
    // A sprite with a border starts sliced.
    explicit Image(SpritePtr sprite = nullptr);

    ImageType Type = ImageType::Simple;
    // Of a simple image: the largest undistorted picture in the middle of the box.
    bool KeepsAspect = false;
    // A press on it reaches nothing behind it, only a widget on or above its object.
    bool BlocksPresses = false;
    // Shown in place of `Sprite` while it is set.
    SpritePtr OverrideSprite;

    // Gives the box the sprite's pixel size.
    void SetNativeSize();

    void Draw(Painter& painter) override;
};

}  // namespace qv
