#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "ui/upgrade/ui_info_base.h"

namespace qv {

class Button;
class Image;
class Text;

// The details of one fighter, which OK chooses. No screen opens it at present; one that does must follow `Info`.
class Ui_FighterInfo : public Component {
public:
    Ref<Text> _fighterNameAndLevel;
    Ref<Text> _fighterInfo;
    Ref<Text> _fighterDetailInfo;
    Ref<Text> _fighterNextDetailInfo;
    Ref<Button> _cancelBtn;
    Ref<Button> _okBtn;
    Ref<Image> _fighterBackgroundImg;
    Ref<Image> _fighterInfoImg;
    Ui_InfoBase Info;

    // The popup must have been shown.
    void SetFighterInfo(int idx);

private:
    void OnCreate() override;
    void Describe(int fighter, int level);
    void Conceal() const;
    void Close();

    std::vector<SpritePtr> _fighterSprite;
    SpritePtr _fighterBackground;
    SpritePtr _nonSprite;
    int _selectFighter = 0;
};

}  // namespace qv
