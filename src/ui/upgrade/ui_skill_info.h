#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "ui/upgrade/ui_info_base.h"

namespace qv {

class Button;
class Image;
class Text;

// What a skill does at its level and at the next. The skill screen shows and hides it.
class Ui_SkillInfo : public Component {
public:
    Ref<Text> _skillNameAndLevel;
    Ref<Text> _skillLevel;
    Ref<Text> _skillTarget;
    Ref<Text> _skillNowLevelInfo;
    Ref<Text> _skillNextLevelInfo;
    Ref<Button> _okBtn;
    Ref<Image> SkillInfoImg;
    Ui_InfoBase Info;

    void SetSkillInfo(int idx);

private:
    void OnCreate() override;
    void Describe(int skill, int level) const;

    std::vector<SpritePtr> _skillSprite;
    SpritePtr _nonSprite;
};

}  // namespace qv
