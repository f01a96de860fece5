/*
 * Makes the widgets that the upgrade screens share, at fixed places, so that the screens look
 * alike. The caller chooses the object names, except for the coin notice, and keeps the returned
 * references to fill in texts, add listeners and show what starts hidden.
 */
#include "content/scenes/upgrade_parts.h"

#include "ui/panels/multi_image_button.h"

namespace qv {

using namespace theme;

namespace {

// The wallet and the gold button both use this drop, which keeps them on one row beneath the title
// bar.
constexpr float kWalletDrop = kTitleBarHeight + 48;

}  // namespace

UpgradeFrame AddUpgradeFrame(Object& screen, std::string_view title, std::string backName, std::string moneyName) {
    const TitleBar bar = AddTitleBar(screen, "TitleBar", title, std::move(backName));
    Text& money = AddWallet(screen, std::move(moneyName), Top(0, kWalletDrop, {304, 64}));
    // Clears the wallet, so no amount shows until the screen sets one.
    money.SetText("");
    return {bar.back, money};
}

Button& AddGoldButton(Object& screen, std::string name) {
    return AddIconButton(screen, std::move(name), Top(200, kWalletDrop, {80, 72}), Icon("plus"), ButtonColor::Amber);
}

Button& AddLevelupButton(Object& screen, std::string name) {
    auto& button = AddBox(screen, std::move(name), Center(0, -556, {560, 112})).Add<MultiImageButton>();
    DressButton(button, ButtonColor::Green);
    // These settings come after DressButton so that they have the last word over the button's
    // look.
    button.Transition = Button::TransitionMode::ColorTint;
    button.SinkDepth = 4;
    button.Colors.disabledColor = Rgb(200, 200, 200);
    AddLabel(*button.Face, "Price", Fill({16, 4}), "LEVEL UP <sprite=0>", kHeading);
    return button;
}

Text& AddLevelupNote(Object& screen, std::string name) {
    // The note is centred at -432 and 84 high, so it ends at -474. The level-up button, centred at
    // -556 and 112 high, starts at -500, which leaves a gap of 26.
    return AddLabel(screen, std::move(name), Center(0, -432, {672, 84}), "", kBody.Colored(kSilver));
}

Text& AddLevelupEffectText(Object& screen, std::string name) {
    Text& text = AddLabel(screen, std::move(name), Center(0, 0), "LEVEL UP!", kHeading.Colored(kLime));
    text.SetActive(false);
    return text;
}

// Any press hides it, so it lets presses through.
Object& AddCoinNotice(Object& screen) {
    Object& notice = AddImage(screen, "NotHaveCoinPanel", Center(0, 0, {600, 176}), ThemeSprite("popup")).Self();
    AddImage(notice, "Coin", Left(80, 0), Icon("coin"));
    AddLabel(notice, "Notice", Center(32, 0, {440, 96}), "");
    notice.SetActive(false);
    return notice;
}

}  // namespace qv
