/*
 * Sells skill level-ups on top of the shared item grid. A press goes through PressLevelupFor to
 * Buy, which draws the skill, raises it, charges for it and saves, all before the roulette has
 * finished. The animation only reveals the result: Celebrate updates the item's button and unlocks
 * the screen again. ShowLevels rebuilds the whole display from UserData, at the start and when the
 * screen is enabled again.
 */
#include "ui/upgrade/ui_skill.h"

#include <fmt/format.h>
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"
#include "ui/screen_input.h"
#include "ui/upgrade/ui_skill_info.h"
#include "ui/upgrade/upgrade_screen.h"

namespace qv {
namespace {

// For each level beyond the price table.
constexpr int kPriceIncrease = 400;

}  // namespace

void Ui_Skill::OnCreate() {
    // The weights below add up to 100, so a skill's weight is its chance in percent until some
    // skill is full. GetRandomItem uses the drawn index for the levels, so there must be one
    // weight for each skill.
    Ui_ShopModel1::OnCreate();
    // In the order of SkillType.
    _itemPercent = {15, 15, 15, 12, 12, 12, 8, 8, 3};
}

void Ui_Skill::OnStart() {
    Ui_ShopModel1::OnStart();
    // Sprites and prices must be loaded before ShowLevels, which uses both.
    _itemShopSprite = ResourceManager::GetInstance().LoadSkillShopSprite();
    _levelUpData = GetLevelupData("skill_levelup_money");

    OnClickItemBtns(SkillInfo->Self());
    OnClickInScene(*LevelupBtn, this, [this] { PressLevelup(); });
    // The OK button and the back key only clear the flag; both end up here for the fade.
    SkillInfo->Info.IsShow.Subscribe(this, [this](bool isShown) {
        if (!isShown) CloseInfoPage(SkillInfo->Self());
    });
    GoldAddBtn->OnClick.AddListener(this, [this] {
        if (CanLeave()) OpenShopFrom(GameSceneTag::Skill, OnClickGoldAddBtn);
    });
    EscapeKeyUpdate(SkillInfo->Info);
    ShowLevels();
}

// As an overlay it is shown again and again, and a cloud load may have replaced the levels in between.
void Ui_Skill::OnEnable() {
    // An enable before OnStart finds no prices, and GetLevelupMoney would throw. OnStart shows the
    // levels itself.
    if (!_levelUpData.empty()) ShowLevels();
}

void Ui_Skill::ShowLevels() {
    const int levelSum = UserData.GetAllSkillLevelSum();
    _levelNum = levelSum - Globals.DefaultSkillLevel;
    // Undoes an earlier LEVEL MAX, as the levels may have dropped since. CheckLevelupBtnActive
    // comes last to set it again if needed, over the price text.
    LevelupBtn->SetInteractable(true);
    SetItemBtnSpritesOfLevel(UserData.SkillLevel);
    SetItemLevelText(levelSum, kPriceIncrease);
    SetUpgradeText();
    CheckLevelupBtnActive();
}

void Ui_Skill::CheckLevelupBtnActive() {
    Ui_ShopModel1::CheckLevelupBtnActive();
    if (UserData.GetAllSkillLevelSum() >= Globals.MaxSkillLevel * kCountOf<SkillType>) {
        ShowLevelMax(*LevelupBtn, *ItemLevelupText);
    }
}

void Ui_Skill::SetInfoPage(int idx) {
    SkillInfo->SetSkillInfo(idx);
}

void Ui_Skill::SetText() {
    Ui_ShopModel1::SetText();
    SetParagraph(*SkillUpgradeInfoText, Localized(0, "skill_upgrade_info"));
}

void Ui_Skill::PressLevelup() {
    PressLevelupFor(_levelupMoney, *NotHaveCoinPanel, _disableCoinPanelDisposable, [this] { Buy(); });
    // Follows Buy, which has written a new price that LEVEL MAX may have to replace.
    CheckLevelupBtnActive();
}

void Ui_Skill::Buy() {
    AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_5);
    RandomSkillLevelup();
    SetItemLevelText(UserData.GetAllSkillLevelSum(), kPriceIncrease);
    SetUpgradeText();
    ResourceManager::GetInstance().SaveUserData();
}

void Ui_Skill::RandomSkillLevelup() {
    constexpr float kFirstStep = 0.01f;
    constexpr float kLastStep = 0.8f;
    constexpr int kHops = 20;

    const int skill = GetRandomItem(UserData.SkillLevel, UserData.GetAllSkillLevelSum(), Globals.MaxSkillLevel);
    // Nothing is charged when all skills are full.
    if (skill < 0) return;
    ++UserData.SkillLevel[skill];
    // Uses the price that was shown; Buy works out the next one only after this returns.
    PayFor(Purchase::Skill, _levelupMoney);
    Device().preferences.SetInt(fmt::format("skill_level_{}", skill), UserData.SkillLevel[skill]);
    ++_levelNum;
    // The delay is read at the landing, not now: 1 s after a full run, 0 after a skipped one.
    MoveSelectImgOfItem(skill, kFirstStep, kLastStep, kHops,
                        [this, skill] { After(this, _selectItemDelay, [this, skill] { Celebrate(skill); }); });
    _isPlayLevelupAnimation = true;
}

void Ui_Skill::Celebrate(int skill) {
    PlayLevelupSound();
    ThrowConfetti(*this, ItemBtns[skill]->Self());
    CreateLevelupEffect(ItemBtns[skill]->Position());
    // The new level appears only now, so the button does not give the result away during the
    // roulette.
    SetItemBtnSpriteOfLevel(UserData.SkillLevel, skill);
    SelectImg->SetActive(false);
    Background->SetActive(false);
    _isPlayLevelupAnimation = false;
}

}  // namespace qv
