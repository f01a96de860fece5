/*
 * Fills a popup with one fighter's details and lets OK make that fighter the player's choice.
 * SetFighterInfo describes a fighter that has a level and masks one at level 0, then raises
 * Info.IsShow. Both buttons lower it again through Close, so showing and hiding are left to
 * whoever follows that value.
 */
#include "ui/upgrade/ui_fighter_info.h"

#include <fmt/format.h>
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/core/strings.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"

namespace qv {
namespace {

std::string Detail(int row, int level) {
    // The placeholders take level + 9 and half the level rounded up: level 3 gives 12 and 2.
    const std::string text = Replace(Localized(row, "fighter_detail"), "{x}", std::to_string(level + 9));
    return Replace(text, "{y}", std::to_string((level + 1) / 2));
}

}  // namespace

void Ui_FighterInfo::OnCreate() {
    ResourceManager& resources = ResourceManager::GetInstance();
    _fighterSprite = resources.LoadFighter();
    _nonSprite = resources.LoadShopSprite().at(0);
    _fighterBackground = resources.LoadShopSprite().at(1);
    for (const auto& text : {_fighterNameAndLevel, _fighterInfo, _fighterDetailInfo, _fighterNextDetailInfo}) {
        text->Font = TextManager::GetInstance().GetFontToDeviceLanguage();
    }
    _okBtn->OnClick.AddListener(this, [this] {
        UserData.PlayerType = static_cast<PlayerType>(_selectFighter);
        // The choice goes to UserData in memory and to the device preferences, so the two agree.
        Device().preferences.SetInt("player_type", _selectFighter);
        Close();
    });
    _cancelBtn->OnClick.AddListener(this, [this] { Close(); });
}

void Ui_FighterInfo::SetFighterInfo(int idx) {
    const int level = UserData.PlayerLevel[idx];
    if (level != 0) {
        Describe(idx, level);
    } else {
        Conceal();
    }
    // Conceal leaves _selectFighter at the fighter described before, so OK must be off or it would
    // choose that one.
    _okBtn->SetInteractable(level != 0);
    // Raised last, so that a follower finds the contents already filled in.
    Info.IsShow = true;
}

void Ui_FighterInfo::Describe(int fighter, int level) {
    _fighterBackgroundImg->Sprite = _fighterBackground;
    _fighterInfoImg->Sprite = _fighterSprite.at(fighter);
    // Brings the picture back after Conceal has made it transparent.
    _fighterInfoImg->Tint = kWhite;
    _fighterNameAndLevel->SetText(
        fmt::format("<color=#FFDE00>{}</color> | LEVEL : {}", Localized(fighter, "fighter_name"), level));
    _fighterInfo->SetText(WithLineBreaks(Localized(fighter, "fighter_info")));
    _fighterDetailInfo->SetText(Detail(0, level));
    _fighterNextDetailInfo->SetText(Detail(1, level + 1));
    // At the highest level the text above describes a level that does not exist, so it is hidden.
    _fighterNextDetailInfo->SetActive(level != Globals.MaxFighterLevel);
    _selectFighter = fighter;
}

void Ui_FighterInfo::Conceal() const {
    _fighterBackgroundImg->Sprite = _nonSprite;
    _fighterInfoImg->Tint = kTransparent;
    for (const auto& text : {_fighterNameAndLevel, _fighterDetailInfo, _fighterInfo}) text->SetText("???");
}

void Ui_FighterInfo::Close() {
    Info.IsShow = false;
    PlayClickSound();
}

}  // namespace qv
