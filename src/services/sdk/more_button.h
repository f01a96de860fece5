#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qv {
class Image;
}  // namespace qv

namespace qv::QZ {

// A button of the more-games screen.
class MoreButton : public Component {
public:
    enum class Type { GAME, MORE, START };

    Type _type = Type::GAME;
    std::string packageInfo;
    Ref<Image> _imgShadow;
    Ref<Image> _imgIcon;
    Ref<Image> _imgGotIt;

    void OnClick() const;

private:
    void OnStart() override;
};

// Back to where the player came from; ignored while a scene change runs.
void LeaveMoreGames();

}  // namespace qv::QZ
