#pragma once

#include <algorithm>

#include "engine/assets/material.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace qv {

inline Color Premultiplied(Color color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    return {Vec3(color) * color.a, color.a};
}

// The hue at full strength, so that a dark colour lights as much as a bright one.
inline Color AtFullStrength(Color color) {
    constexpr float kFaintest = 1.0f / 255;
    const float strongest = std::max({color.r, color.g, color.b});
    if (strongest < kFaintest) return WithAlpha(kWhite, color.a);
    return {Vec3(color) / strongest, color.a};
}

// Every shader is the sprite, and perhaps its white silhouette on top.
template <class PutLayer>
void Painter::ForEachLayer(const Sprite& sprite, Look look, const Paint& paint, PutLayer put) {
    const auto putLayer = [&](Look::Kind kind, Color color, bool isAdded) {
        color = Premultiplied(color * paint.materialTint * WithAlpha(kWhite, State.alpha));
        if (color.a == 0) return;
        look.kind = kind;
        put(Layer{_atlas.Find(sprite, look), isAdded ? WithAlpha(color, 0) : color});
    };
    const Shader shader = paint.material ? paint.material->shader : Shader::Default;
    if (paint.isLit && (shader == Shader::Default || shader == Shader::GrayScale)) {
        // About half the hue over the lifted picture keeps its shading and rim and some of its own colours, in one
        // layer, so that a flickering backdrop costs no more than a still one. A grey picture stays grey.
        constexpr float kHueShare = 0.55f;
        const Color hue = AtFullStrength(paint.color);
        const Look::Kind lifted = shader == Shader::GrayScale ? Look::Kind::LiftedGray : Look::Kind::Lifted;
        return putLayer(lifted, WithAlpha(glm::mix(kWhite, hue, kHueShare), hue.a), false);
    }
    switch (shader) {
        case Shader::Default: return putLayer(look.kind, paint.color, false);
        case Shader::Additive: return putLayer(Look::Kind::Plain, paint.color, true);
        case Shader::GrayScale: return putLayer(Look::Kind::Gray, paint.color, false);
        case Shader::ColorTint:
            putLayer(Look::Kind::Plain, kWhite, false);
            return putLayer(Look::Kind::Silhouette, paint.color, true);
        case Shader::Flash:
            putLayer(Look::Kind::Plain, paint.color, false);
            return putLayer(Look::Kind::Silhouette, WithAlpha(kWhite, paint.material->flashAmount * paint.color.a),
                            false);
    }
}

}  // namespace qv
