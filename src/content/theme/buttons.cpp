/*
 * Builds the theme's buttons in layers. DressButton sets the sprites for a colour and makes sure
 * there is a Face, AddBlankButton does this on a new box, and the text, icon and tile variants add
 * their content under the Face. AddImageButton stands apart: it turns a bare picture into a button
 * without a Face, so IconOf has two ways to find the picture.
 */
#include "content/theme/buttons.h"

#include <fmt/format.h>

#include <array>

#include "content/theme/panels.h"

namespace qv::theme {

namespace {

// Indexed by ButtonColor, so the names must keep the enum's order: Amber is 3 and gives
// "button_amber". The assertion below checks only the count.
constexpr std::array kColorNames{"blue", "green", "red", "amber", "steel"};
static_assert(kColorNames.size() == static_cast<std::size_t>(ButtonColor::Steel) + 1);

// The top of a button, inside its bevel and above its thick lower edge.
const Rect kFaceOffsets{{8, 16}, {-8, -4}};

}  // namespace

void DressButton(Button& button, ButtonColor color) {
    const std::string sprite = fmt::format("button_{}", kColorNames[static_cast<std::size_t>(color)]);
    // Reuses an image the object already has, so a button can be dressed again in another colour.
    auto& image = button.Self().GetOrAdd<Image>();
    image.Sprite = ThemeSprite(sprite);
    image.Type = ImageType::Sliced;

    button.TargetGraphic = image;
    button.Transition = Button::TransitionMode::SpriteSwap;
    button.PressedSprite = ThemeSprite(sprite + "_pressed");
    button.DisabledSprite = ThemeSprite("button_disabled");
    // A second dressing keeps the existing face and whatever was put under it.
    if (button.Face) return;
    button.Face = AddBox(button.Self(), "Face");
    button.Face->SetOffsets(kFaceOffsets);
}

Button& AddBlankButton(Object& parent, std::string name, const Place& place, ButtonColor color) {
    auto& button = AddBox(parent, std::move(name), place).Add<Button>();
    DressButton(button, color);
    return button;
}

Button& AddButton(Object& parent, std::string name, const Place& place, std::string_view text, ButtonColor color) {
    Button& button = AddBlankButton(parent, std::move(name), place.OrSized({280, 88}), color);
    AddLabel(*button.Face, "Label", Fill({8, 4}), text, kHeading);
    return button;
}

Button& AddIconButton(Object& parent, std::string name, const Place& place, SpritePtr icon, ButtonColor color) {
    Button& button = AddBlankButton(parent, std::move(name), place.OrSized({80, 80}), color);
    AddImage(*button.Face, "Icon", Center(0, 0), std::move(icon));
    return button;
}

Button& AddTileButton(Object& parent, std::string name, const Place& place, SpritePtr icon, std::string_view text,
                      ButtonColor color) {
    Button& button = AddBlankButton(parent, std::move(name), place.OrSized({152, 136}), color);
    AddImage(*button.Face, "Icon", Center(0, 16), std::move(icon));
    Text& label = AddLabel(*button.Face, "Label", Fill(), text, kNumber);
    // Ties the label to the bottom edge of the face, from 8 to 40 units up: a strip 32 high, under
    // the icon that was lifted by 16.
    Stretch(label.Self(), {0, 0}, {1, 0}, {{4, 8}, {-4, 40}});
    return button;
}

Button& AddImageButton(Object& parent, std::string name, const Place& place, SpritePtr sprite) {
    Image& image = AddImage(parent, std::move(name), place, std::move(sprite));
    auto& button = image.Self().Add<Button>();
    button.TargetGraphic = image;
    return button;
}

Text& LabelOf(const Button& button) {
    return *Ref(button.Self().FindInChildren<Text>(Search::All));
}

Image& IconOf(const Button& button) {
    // A dressed button has a background Image of its own, so the search starts at the Face to pass
    // it by. Without a Face, the target graphic is the picture.
    return button.Face ? *Ref(button.Face->FindInChildren<Image>(Search::All)) : *button.TargetGraphic;
}

}  // namespace qv::theme
