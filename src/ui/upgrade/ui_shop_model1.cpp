/*
 * Runs what the item-grid upgrade screens share: the price of a level, the look of the item
 * buttons, the info page's fades and the ways out. OnCreate collects the buttons and keeps the
 * scene's label texts, and OnStart wires the wallet label and the input. A derived screen then
 * fills _itemShopSprite and _levelUpData before it shows any levels. SetItemLevelText leaves the
 * price in _levelupMoney, from which the button is tinted, and CanLeave holds back the exits
 * during a scene change or a level-up animation.
 */
#include "ui/upgrade/ui_shop_model1.h"

#include <fmt/format.h>
#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "foundation/core/strings.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "ui/screen_input.h"
#include "ui/ui_manager.h"
#include "ui/upgrade/ui_info_base.h"
#include "ui/upgrade/upgrade_screen.h"

namespace qv {
namespace {

constexpr float kInfoFadeSeconds = 0.3f;

}  // namespace

void Ui_ShopModel1::OnCreate() {
    ItemBtns = ItemBtnParentObject->FindAllInChildren<Button>(Search::All);
    ItemLevelupText = LevelupBtn->Self().FindInChildren<Text>(Search::All);
    _itemNonSprite = ResourceManager::GetInstance().LoadShopSprite().at(0);
    // Read before anything is appended; a later read would take an old amount into the prefix.
    _moneyText = MoneyText->GetText();
    _levelUpText = ItemLevelupText->GetText();
    SelectRandomTimer.TimerUpdate(Frames());
    // Virtual, so a derived override runs already here, and whatever it touches must be ready by
    // now.
    SetText();
}

void Ui_ShopModel1::OnStart() {
    ShowWalletIn(*MoneyText, _moneyText);
    BackBtn->OnClick.AddListener(this, [this] {
        if (!CanLeave()) return;
        PlayClickSound();
        NotHaveCoinPanel->SetActive(false);
        LeaveUpgradeScreen(OnClickBackBtnOrEscKeyInPlay);
    });
    EveryFrame([this] {
        if (!Input().IsPointerDown()) return;
        if (SelectRandomTimer.IsUpdate) SkipRoulette();
        NotHaveCoinPanel->SetActive(false);
    });
}

bool Ui_ShopModel1::CanLeave() const {
    return !Globals.IsChangeScene && !_isPlayLevelupAnimation;
}

void Ui_ShopModel1::EscapeKeyUpdate(Ui_InfoBase& info) {
    EveryFrame([this, &info] {
        // CanLeave is asked first, so a key pressed during the animation is not taken. One press
        // undoes one layer: the notice, then the info page, then the screen.
        if (!CanLeave() || !Input().TakeKeyDown(Key::Back)) return;
        if (NotHaveCoinPanel->IsActiveSelf()) {
            NotHaveCoinPanel->SetActive(false);
        } else if (info.IsShow) {
            // Only the flag changes here. The derived screen watches it and hides the page, as
            // Ui_Skill does through CloseInfoPage.
            info.IsShow = false;
        } else {
            LeaveUpgradeScreen(OnClickBackBtnOrEscKeyInPlay);
        }
    });
}

void Ui_ShopModel1::SetText() {
    SetCoinNoticeText(*NotHaveCoinPanel);
    _upgradeText = Localized(0, "total_levelup");
    SetUpgradeText();
}

void Ui_ShopModel1::SetUpgradeText() const {
    ItemUpgradeText->SetText(Replace(_upgradeText, "{x}", std::to_string(_levelNum)));
}

std::vector<int> Ui_ShopModel1::GetLevelupData(std::string_view dataKey) {
    const Table& table = TextManager::GetInstance().GameDataText;
    std::vector<int> prices;
    for (int row = 0; row < table.RowCount(); ++row) {
        // Rows without a value under this key are skipped, so an index into the result counts
        // prices, not table rows.
        if (table.Find(row, dataKey)) prices.push_back(table.Int(row, dataKey));
    }
    return prices;
}

// With prices 100, 200 and 300 and an increase of 400, level 1 costs 200 and level 5 costs 300 +
// (5 - 3) * 400 = 1100. An empty _levelUpData makes at() throw, so the prices must be loaded
// first.
int Ui_ShopModel1::GetLevelupMoney(int allItemLevel, int increaseMoney) const {
    const int count = static_cast<int>(_levelUpData.size());
    if (allItemLevel < count) return _levelUpData[allItemLevel];
    return _levelUpData.at(count - 1) + (allItemLevel - count) * increaseMoney;
}

void Ui_ShopModel1::SetItemLevelText(int allItemLevel, int increaseMoney) {
    _levelupMoney = GetLevelupMoney(allItemLevel, increaseMoney);
    ItemLevelupText->SetText(_levelUpText + std::to_string(_levelupMoney));
}

void Ui_ShopModel1::CheckLevelupBtnActive() {
    TintByPrice(*LevelupBtn, _levelupMoney);
}

void Ui_ShopModel1::SetItemBtnSpritesOfLevel(Levels itemArray) {
    // The buttons set the length of the loop, so itemArray needs at least as many entries; the
    // span does not check the index.
    for (int idx = 0; idx < std::ssize(ItemBtns); ++idx) SetItemBtnSpriteOfLevel(itemArray, idx);
}

void Ui_ShopModel1::SetItemBtnSpriteOfLevel(Levels itemLevelArray, int idx) {
    const int level = itemLevelArray[idx];
    Text& label = *Ref(ItemBtns[idx]->Self().FindInChildren<Text>(Search::All));
    // Level 0 takes the common picture and hides its label by tint. The item's own sprite is
    // looked up only above that.
    ItemBtns[idx]->TargetGraphic->Sprite = level == 0 ? _itemNonSprite : _itemShopSprite.at(idx);
    label.Tint = level == 0 ? kTransparent : kWhite;
    label.SetText(fmt::format("LV.{}", level));
}

void Ui_ShopModel1::OnClickItemBtns(Object& infoObj) {
    for (int idx = 0; idx < std::ssize(ItemBtns); ++idx) {
        OnClickInScene(*ItemBtns[idx], {this, infoObj}, [this, &infoObj, idx] {
            if (SelectRandomTimer.IsUpdate) return;
            PlayClickSound();
            auto& group = infoObj.GetOrAdd<CanvasGroup>();
            // A fade-out still under way would hide the page again.
            KillTweens(group);
            group.Alpha = 0;
            infoObj.SetActive(true);
            SetInfoPage(idx);
            UiManager::FadeCanvas(infoObj, 1, kInfoFadeSeconds);
        });
    }
}

void Ui_ShopModel1::CloseInfoPage(Object& infoObj) {
    // Deactivation waits for the end of the fade, or the page would vanish at once.
    UiManager::FadeCanvas(infoObj, 0, kInfoFadeSeconds).OnComplete(infoObj, [&infoObj] { infoObj.SetActive(false); });
}

void Ui_ShopModel1::CreateLevelupEffect(Vec3 position) const {
    Object& text = CopyLabel(*LevelupEffectText, Self(), position).Self();
    TweenMoveY(text, position.y + kLevelupTextRise, kLevelupTextSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete(text, [&text] { text.Destroy(); });
}

}  // namespace qv
