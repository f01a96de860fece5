#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qv {

class SpriteRenderer;

// Keeps the outline of the object's sprite in step with these fields.
class SpriteOutLine : public Component {
public:
    Color OutLineColor = kWhite;
    int outlineSize = 1;

    void UpdateOutline(bool outline);
    Tween DOColor(Color color, float duration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UpdateOutline(false); }

    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace qv
