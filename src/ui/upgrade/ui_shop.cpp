/*
 * Runs the shop, where a reward video pays money and starts a wait of 60 seconds before the next.
 * While _isAdsCoolTimeUpdate is set, each frame works out the time left and writes it on the
 * advert button; the frame that finds none left loads a video, frees the button and clears the
 * flag. The wait is measured from the time stored in UserData, not counted in memory. The wallet
 * text follows the money through a watch, so code that changes the money need not refresh it.
 */
#include "ui/upgrade/ui_shop.h"

#include <fmt/format.h>
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "services/ads/ads_manager.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"
#include "ui/panels/ui_popup.h"
#include "ui/screen_input.h"
#include "ui/upgrade/reward_time.h"
#include "ui/upgrade/upgrade_screen.h"

namespace qv {
namespace {

constexpr std::chrono::seconds kCoolDown{60};

void StampRewardTime() {
    UserData.AdsCoolTime = FormatRewardTime(Device().clock.LocalNow());
}

// A reward time that is unreadable, or lies ahead because the clock was put back, counts as now.
std::chrono::seconds RemainingCoolDown() {
    const LocalTime now = Device().clock.LocalNow();
    const std::optional<LocalTime> rewarded = ParseRewardTime(UserData.AdsCoolTime);
    // Rounded down, so 12.3 seconds after a reward 47 remain, and the last fraction of a second
    // already counts as zero.
    if (rewarded && *rewarded <= now) return std::chrono::floor<std::chrono::seconds>(kCoolDown - (now - *rewarded));
    // Without a new stamp, an unreadable time would give the full 60 seconds on each call and the
    // wait would never end.
    StampRewardTime();
    return kCoolDown;
}

}  // namespace

void Ui_Shop::OnStart() {
    // Read before the watch below writes to the label, because this text is the prefix of the
    // amount.
    _moneyText = MoneyText->GetText();
    ShopElementBtn = ContentObj->FindAllInChildren<Button>(Search::All);
    for (const auto& button : ShopElementBtn) {
        // Texts are collected in the order of the buttons, so the front of both lists belongs to
        // the advert button.
        ShopElementText.emplace_back(button->Self().FindInChildren<Text>(Search::All));
    }
    OnClickInScene(*ShopElementBtn.front(), this, [this] { AskForAdvert(); });
    ListenToAdverts();
    OnClickInScene(*BackBtn, this, [this] {
        PlayClickSound();
        CloseShop();
    });
    Watch(
        this, [] { return UserData.Money; }, [this](int money) { ShowWallet(money); });
    AdsCoolTimeUpdate();
    BackKeyUpdate();
}

void Ui_Shop::AskForAdvert() {
    // A failed or skipped advert must not lock the button for good.
    constexpr float kFallbackSeconds = 5;
    ShopElementBtn.front()->SetInteractable(false);
    AdsManager::GetInstance().ShowRewardVideoAds(AdsTag::Shop);
    After(this, kFallbackSeconds, [this] {
        // If the reward has come by now, the countdown controls the button and it must stay
        // locked.
        if (!_isAdsCoolTimeUpdate) ShopElementBtn.front()->SetInteractable(true);
    });
}

void Ui_Shop::ListenToAdverts() {
    constexpr float kMessageSeconds = 1;
    Event_Default& rewarded = AdsManager::GetInstance().OnGetRewardVideo[Index(AdsTag::Shop)];
    // The events belong to AdsManager, so listeners from an earlier visit are cleared; otherwise
    // one advert could pay twice.
    rewarded.RemoveAllListeners();
    rewarded.AddListener(this, [this] { GrantReward(); });

    Event_Default& failed = AdsManager::GetInstance().OnFailedAds[Index(AdsTag::Shop)];
    failed.RemoveAllListeners();
    failed.AddListener(this, [this] {
        MessagePopup->SetText(Localized(0, "ads"));
        MessagePopup->ShowPopup(kMessageSeconds);
    });
}

void Ui_Shop::GrantReward() {
    UserData.AddMoney(kReward);
    // Stamped before the flag is set and the data saved, so the countdown starts from this reward
    // and the save includes it.
    StampRewardTime();
    _isAdsCoolTimeUpdate = true;
    Device().analytics.LogEvent("ad_reward", {{"reward", "gold1000"}});
    ResourceManager::GetInstance().SaveUserData();
}

void Ui_Shop::ShowWallet(int money) const {
    constexpr int kMillion = 1'000'000;
    MoneyText->SetText(_moneyText + std::to_string(money));
    // Applied at each update with a million or more, not just when the line is crossed.
    if (money >= kMillion) AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_16);
}

void Ui_Shop::AdsCoolTimeUpdate() {
    EveryFrame([this] {
        if (_isAdsCoolTimeUpdate) CountDown();
    });
}

void Ui_Shop::CountDown() {
    const auto seconds = RemainingCoolDown().count();
    // Shown as minutes and seconds: 60 gives 1:00 and 7 gives 0:07.
    if (seconds > 0) return ShowAdvertButton(false, fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    AdsManager::GetInstance().LoadRewardVideo();
    ShowAdvertButton(true, "ADS");
    _isAdsCoolTimeUpdate = false;
}

void Ui_Shop::ShowAdvertButton(bool isReady, std::string_view label) const {
    ShopElementBtn.front()->SetInteractable(isReady);
    ShopElementText.front()->SetText(fmt::format("<size=16><sprite=0></size>{}", label));
}

void Ui_Shop::BackKeyUpdate() {
    OnBackKeyInScene(*this, [this] { CloseShop(); });
}

void Ui_Shop::CloseShop() {
    // An open message takes the first press; only the next one leaves the shop.
    if (MessagePopup->IsActiveSelf()) return MessagePopup->ClosePopup(0);
    LeaveUpgradeScreen(OnClickBackBtnOrEscKeyInPlay, Globals.ShopPrevScene);
}

}  // namespace qv
