#pragma once

#include "engine/scene/component.h"

namespace qv {

class SpriteRenderer;

// Makes the object's sprite flicker in random colours while the flag is set. A flicker always ends on white.
class FlashSpriteEffect : public Component {
public:
    bool IsFlash = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRecycle() override;
    void Flicker();
    void Settle();

    Ref<SpriteRenderer> _sprite;
    bool _wasFlashing = false;
};

}  // namespace qv
