/*
 * Builds the coin shop, a screen with one offer of free coins for an advert, either under a given
 * parent or as a scene of its own. BuildShopScreen takes the back button and money text from the
 * common upgrade frame, then adds the offer card and, last and so on top, the message popup. It
 * leaves the screen active; a caller that wants it hidden must do that itself.
 */
#include "content/scenes/upgrade_screens.h"

#include <fmt/format.h>
#include "content/scenes/ui_root.h"
#include "content/scenes/upgrade_parts.h"
#include "engine/text/font.h"
#include "ui/panels/ui_popup.h"
#include "ui/upgrade/ui_shop.h"

namespace qv {

using namespace theme;

namespace {

Object& AddOffer(Object& screen) {
    Object& card = AddImage(screen, "ContentObj", Center(0, -24, {576, 728}), ThemeSprite("popup")).Self();
    AddLabel(card, "Heading", Top(0, 88, {480, 48}), "FREE COINS", kHeading.Sized(40));
    AddImage(card, "Glow", Top(0, 300, {384, 384}), ThemeSprite("glow")).Tint = WithAlpha(kGold, 0.4f);
    AddImage(card, "Coins", Top(0, 296, {240, 240}), Icon("coin_pile"));
    // The amount is taken from the shop's own constant, so the card follows when the reward
    // changes.
    AddLabel(card, "Amount", Top(0, 496, {480, 64}), fmt::format("+{}", Ui_Shop::kReward), kTitle.Sized(56));

    Button& advert =
        AddButton(card, "AdsBtn", Bottom(0, 112, {400, 104}), "<size=16><sprite=0></size>ADS", ButtonColor::Green);
    // The label's sign is always written at size 16, so the letters match it and both are enlarged.
    Text& label = LabelOf(advert);
    label.Glyphs = LoadGlyphSet("Glyphs/Advert");
    label.FontSize = 16;
    // Size 16 enlarged 2.5 times looks like size 40. The two numbers belong together: changing the
    // font size alone would set the letters apart from the sign.
    label.Self().SetLocalScale(2.5f);
    return card;
}

}  // namespace

Ui_Shop& BuildShopScreen(Object& parent) {
    Object& screen = AddBox(parent, "ShopUi");
    auto& shop = screen.Add<Ui_Shop>();
    const UpgradeFrame frame = AddUpgradeFrame(screen, "SHOP", "BackBtn", "MoneyText");
    shop.BackBtn = frame.back;
    shop.MoneyText = frame.money;
    shop.ContentObj = AddOffer(screen);
    shop.MessagePopup = AddMessagePopup(screen, "MessagePopup", {672, 200});
    return shop;
}

void BuildShopScene(Object& scene) {
    // Only the separate scene adds a backdrop; the screen does not bring one when it is built
    // under another parent.
    AddBackdrop();
    BuildShopScreen(AddUiRoot(scene).canvas);
}

}  // namespace qv
