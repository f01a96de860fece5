#pragma once

#include "engine/assets/material.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace qv {

inline Color Premultiplied(Color color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    return {Vec3(color) * color.a, color.a};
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
    switch (paint.material ? paint.material->shader : Shader::Default) {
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
