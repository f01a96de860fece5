/*
 * Fills the page that describes one skill and reports through Info.IsShow whether it is wanted.
 * SetSkillInfo reads the level from UserData and sets the flag once the texts are in place, and
 * the OK button clears it. The page never hides its own object; Ui_Skill watches the flag and
 * fades it out.
 */
#include "ui/upgrade/ui_skill_info.h"

#include <fmt/format.h>
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"

namespace qv {

void Ui_SkillInfo::OnCreate() {
    _skillSprite = ResourceManager::GetInstance().LoadSkillShopSprite();
    _nonSprite = ResourceManager::GetInstance().LoadShopSprite().at(0);
    for (const auto& text : {_skillNameAndLevel, _skillLevel, _skillTarget, _skillNowLevelInfo, _skillNextLevelInfo}) {
        text->Font = TextManager::GetInstance().GetFontToDeviceLanguage();
    }
    _okBtn->OnClick.AddListener(this, [this] {
        Info.IsShow = false;
        PlayClickSound();
    });
}

void Ui_SkillInfo::SetSkillInfo(int idx) {
    // Level 0 means the skill is not owned yet, so question marks stand in for its name and
    // present effect.
    if (const int level = UserData.SkillLevel[idx]; level != 0) {
        Describe(idx, level);
    } else {
        SkillInfoImg->Sprite = _nonSprite;
        for (const auto& text : {_skillNameAndLevel, _skillLevel, _skillNowLevelInfo}) text->SetText("???");
    }
    Info.IsShow = true;
}

void Ui_SkillInfo::Describe(int skill, int level) const {
    const auto detail = [](int row, const std::string& value) {
        // The rows are 0 for the target, 1 for this level and 2 for the next. A label "A:" with
        // the value "5" gives "A: 5", while one ending in a full-width colon gets no space.
        const std::string label = Localized(row, "skill_detail");
        // A full-width colon holds its own space.
        return WithLineBreaks(label + (label.ends_with("：") ? "" : " ") + value);
    };
    const TextManager& texts = TextManager::GetInstance();
    SkillInfoImg->Sprite = _skillSprite.at(skill);
    _skillNameAndLevel->SetText(
        fmt::format("<color=#FFDE00>{}</color> | LEVEL : {}", Localized(skill, "skill_name"), level));
    _skillTarget->SetText(detail(0, Localized(skill, "skill_target")));
    _skillNowLevelInfo->SetText(detail(1, texts.GetSkillInfoText(skill, level)));
    _skillNextLevelInfo->SetText(detail(2, texts.GetSkillInfoText(skill, level + 1)));
}

}  // namespace qv
