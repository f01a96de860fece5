#pragma once

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace qv {

enum class Shader {
    // The sprite times the colour.
    Default,
    GrayScale,
    // The intact sprite plus the colour times its alpha: a transparent colour shows the plain sprite.
    ColorTint,
    // As the default, whitened by `flashAmount`.
    Flash,
    Additive,
};

// How something is drawn. A loaded material is shared: a change shows on all that use it.
struct Material {
    Shader shader = Shader::Default;
    // What lines and trails are drawn with.
    SpritePtr texture;
    // Scrolls lines, trails and tiled sprites; 1 is a whole picture.
    Vec2 textureOffset{0};
    // "_FlashAmount", 0 to 1.
    float flashAmount = 0;
};

inline MaterialPtr MakeMaterial(Shader shader = Shader::Default, SpritePtr texture = nullptr) {
    return std::make_shared<Material>(Material{shader, std::move(texture)});
}

}  // namespace qv
