/*
 * Builds the theme's pictures and surfaces and combines them into popups, title bars and wallets.
 * Plates, insets and window frames go through AddImage, dimmers through AddColor. Neither of those
 * blocks presses, so the pieces that must shield what lies behind them set BlocksPresses
 * themselves.
 */
#include "content/theme/panels.h"

#include "content/theme/buttons.h"
#include "engine/assets/sprite.h"

namespace qv::theme {

SpritePtr ThemeSprite(std::string_view name) {
    return LoadSprite(std::string("Sprites/Ui/Theme/").append(name));
}

SpritePtr Icon(std::string_view name) {
    return LoadSprite(std::string("Sprites/Ui/Icon/").append(name));
}

Image& AddImage(Object& parent, std::string name, const Place& place, SpritePtr sprite) {
    // Read before the sprite is moved away below. A null sprite gives zero, which leaves an
    // unsized place unsized.
    const Vec2 ownSize = sprite ? sprite->PixelSize() : Vec2(0);
    auto& image = AddBox(parent, std::move(name), place.OrSized(ownSize)).Add<Image>(std::move(sprite));
    image.KeepsAspect = true;
    return image;
}

Image& AddColor(Object& parent, std::string name, const Place& place, Color color) {
    auto& image = AddBox(parent, std::move(name), place).Add<Image>();
    image.Tint = color;
    return image;
}

Image& AddPlate(Object& parent, std::string name, const Place& place) {
    Image& plate = AddImage(parent, std::move(name), place, ThemeSprite("plate"));
    plate.BlocksPresses = true;
    return plate;
}

Image& AddInset(Object& parent, std::string name, const Place& place) {
    return AddImage(parent, std::move(name), place, ThemeSprite("inset"));
}

Image& AddDimmer(Object& parent, std::string name) {
    Image& dimmer = AddColor(parent, std::move(name), Fill(), WithAlpha(kInk, 0.8f));
    dimmer.BlocksPresses = true;
    return dimmer;
}

Popup AddPopup(Object& parent, std::string name, Vec2 size) {
    Object& root = AddDimmer(parent, std::move(name)).Self();
    // The window is a child of the dimmer, so showing or hiding the root takes both along.
    return {root, AddImage(root, "Window", Center(0, 0, size), ThemeSprite("popup")).Self()};
}

TitleBar AddTitleBar(Object& parent, std::string name, std::string_view title, std::string backName) {
    // The bar's lower edge is a thick lip, so its contents sit above the middle.
    constexpr float kLift = 8;
    // Fill keeps AddImage from using the sprite's own size. Stretch then replaces it with a strip
    // 112 high along the parent's top.
    Image& bar = AddImage(parent, std::move(name), Fill(), ThemeSprite("title_bar"));
    bar.BlocksPresses = true;
    Object& root = bar.Self();
    Stretch(root, {0, 1}, {1, 1}, {{0, -kTitleBarHeight}, {0, 0}});
    // The back button is 80 wide by default, so a middle at 24 + 40 = 64 puts its left edge on the
    // margin.
    return {root, AddLabel(root, "Title", Center(0, kLift, {480, 64}), title, kTitle.Sized(40)),
            AddIconButton(root, std::move(backName), Left(kMargin + 40, kLift), Icon("back"))};
}

Text& AddWallet(Object& parent, std::string name, const Place& place) {
    Object& wallet = AddInset(parent, "Wallet", place.OrSized({280, 64})).Self();
    AddImage(wallet, "Coin", Left(36, 0), Icon("coin"));
    Text& amount = AddLabel(wallet, std::move(name), Fill(), "0", kNumber.Colored(kGold).Aligned(Align::Right));
    // The coin's middle is at 36, so a text starting at 68 clears a coin up to 64 wide. At the
    // usual 280 by 64 this leaves the amount a box of 196 by 48.
    amount.Self().SetOffsets({{68, 8}, {-16, -8}});
    return amount;
}

}  // namespace qv::theme
