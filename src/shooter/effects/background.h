#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qv {

class FlashSpriteEffect;

// One of a pair of backdrop tiles that scroll down and leapfrog each other.
class Background : public Component {
public:
    // Units a second.
    float MoveSpeed = 0;
    float DefaultMoveSpeed = 0;
    // The distance between the two tiles.
    float ScrollY = 0;

    void SetFlashSprite(bool isFlash);
    void SetSpeed(float speed) { MoveSpeed = speed; }
    void ResetSpeed() { MoveSpeed = DefaultMoveSpeed; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Scroll() const;

    std::vector<Ref<FlashSpriteEffect>> _flashEffect;
};

}  // namespace qv
