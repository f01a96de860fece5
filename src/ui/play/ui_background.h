#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

class Background;

// Holds the tiles of the scrolling backdrop, of which there is one for all scenes.
class Ui_Background : public Component {
public:
    // Three layers of two tiles: the holder's first six children.
    std::array<std::array<Ref<Background>, 2>, 3> BackgroundSprites;
    std::vector<Ref<Background>> FeverBacground;

    void SetFlashSprite(bool isFlash) const;
    void SetSpeed(float speed) const;
    void ResetSpeed() const;
    void SetActiveFeverBackground(bool isActive) const;
    // Of the six tiles; the holder stays active, so that it can be found.
    void SetActive(bool isActive) const;

private:
    void OnCreate() override;
    bool HasRival() const;
};

}  // namespace qv
