/*
 * Holds the steps that the upgrade screens have in common: leaving, wallet and price display,
 * notices, payment and the level-up effects. The functions keep no state of their own; they work
 * on UserData, Globals and the widgets passed in. PressLevelupFor is the centre of a purchase: it
 * compares the wallet with the price, then either flashes the notice or calls the screen's buy
 * function, which pays through PayFor. During play a screen is an overlay, so leaving it raises an
 * event instead of changing the scene.
 */
#include "ui/upgrade/upgrade_screen.h"

#include <numeric>
#include "engine/reactive/timers.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_router.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"
#include "shooter/effects/effect_base.h"
#include "shooter/effects/effect_manager.h"

namespace qv {

bool IsPlayScene() {
    return GameManager::GetInstance().CurrentSceneTag() == GameSceneTag::Play;
}

void LeaveUpgradeScreen(const Event_Default& inPlay, GameSceneTag scene) {
    if (IsPlayScene()) return inPlay.Invoke();
    GameManager::GetInstance().ChangeSceneNormal(scene);
}

void OpenShopFrom(GameSceneTag screen, const Event_Default& inPlay) {
    // Noted before the scene changes. During play the scene stays, so there is no previous one to
    // record.
    if (!IsPlayScene()) Globals.ShopPrevScene = screen;
    LeaveUpgradeScreen(inPlay, GameSceneTag::Shop);
}

void ShowWalletIn(Text& text, std::string prefix) {
    Watch(
        text, [] { return UserData.Money; },
        [&text, prefix = std::move(prefix)](int money) { text.SetText(prefix + std::to_string(money)); });
}

void TintByPrice(Button& button, int price) {
    ColorBlock colors = button.Colors;
    // Only the colour tells that coins are short. The button still takes presses, so that
    // PressLevelupFor can answer with the notice.
    colors.normalColor = UserData.Money < price ? Rgb(200, 200, 200, 128) : kWhite;
    colors.highlightedColor = colors.pressedColor = colors.normalColor;
    button.SetColors(colors);
}

void ShowLevelMax(Button& button, Text& priceText) {
    priceText.SetText("LEVEL MAX");
    button.SetInteractable(false);
}

void SetCoinNoticeText(const Object& notice) {
    Ref(notice.FindInChildren<Text>(Search::All))->SetText(Localized(0, "enough_coin"));
}

void FlashCoinNotice(Object& notice, Subscription& timer) {
    constexpr float kNoticeSeconds = 1;
    notice.SetActive(true);
    // Without this, a second press at 0.8 s would lose its notice at 1.0 s to the first timer; now
    // it stays until 1.8 s.
    timer.Cancel();
    timer = After(notice, kNoticeSeconds, [&notice] { notice.SetActive(false); });
}

void SetParagraph(Text& text, std::string paragraph) {
    text.Font = TextManager::GetInstance().GetFontToDeviceLanguage();
    text.SetText(WithLineBreaks(std::move(paragraph)));
}

void PayFor(Purchase item, int price) {
    // Neither checks the balance nor saves; the caller does both, as PressLevelupFor and
    // Ui_Skill::Buy do.
    UserData.AddMoney(-price);
    Device().analytics.LogEvent("spend_virtual_currency", {{"item_name", Index(item)}, {"value", price}});
}

void ReportIfAllMaxed() {
    const int fighterLevels = std::accumulate(UserData.PlayerLevel.begin(), UserData.PlayerLevel.end(), 0);
    // Compares sums, which equal these products when each level has reached its maximum and none
    // exceeds it.
    if (UserData.GetAllSkillLevelSum() >= Globals.MaxSkillLevel * kCountOf<SkillType> &&
        fighterLevels >= Globals.MaxFighterLevel * kPlayableFighters) {
        AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_7);
    }
}

void PressLevelupFor(int price, Object& notice, Subscription& noticeTimer, const std::function<void()>& buy) {
    PlayClickSound();
    if (UserData.Money < price) {
        FlashCoinNotice(notice, noticeTimer);
    } else {
        buy();
    }
    // After buy, so that the purchase of the very last level already counts.
    ReportIfAllMaxed();
}

Text& CopyLabel(const Text& original, Object& parent, Vec3 position) {
    Object& object = parent.AddChild(original.Self().Name);
    object.SetSize(original.Self().Size());
    object.SetPosition(position);
    // Only the text, font, size, tint and edge are carried over. Any other setting of the original
    // has to be copied here too if the effect needs it.
    auto& copy = object.Add<Text>(original.GetText(), original.Font, original.FontSize);
    copy.Tint = original.Tint;
    copy.Edge = original.Edge;
    return copy;
}

void PlayLevelupSound() {
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_BACKGROUND, AudioType::AUDIO_STAGE_CHANGE);
}

void ThrowConfetti(const Component& screen, const Object& over) {
    constexpr float kSeconds = 2;
    // The burst is placed in the world, so the middle of the widget is converted from screen
    // coordinates.
    const Vec3 position = Camera::Main().ScreenToWorld(ScreenRect(over).Center());
    EffectBase& burst =
        EffectManager::GetInstance().Burst(ParticleImpactType::ConfettiExplosion, position, kSeconds, Vec3(0.5f));
    // The burst is not part of the screen and would outlast it, so it is ended when the screen is
    // destroyed, hidden or about to change. Holding a Ref lets the test notice a destroyed screen.
    GlobalFrames().When(
        burst.Use(), [screen = Ref(screen)] { return !screen || !screen->IsActive() || Globals.IsChangeScene; },
        [&burst] { burst.Die(); });
}

}  // namespace qv
