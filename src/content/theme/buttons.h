#pragma once

#include "content/theme/labels.h"
#include "engine/widgets/button.h"

namespace qv::theme {

enum class ButtonColor { Blue, Green, Red, Amber, Steel };

// Makes a button, of any class, look like the theme's. Whatever it shows goes under its `Face`.
void DressButton(Button& button, ButtonColor color);

// With an empty face.
Button& AddBlankButton(Object& parent, std::string name, const Place& place, ButtonColor color = ButtonColor::Blue);

// 280 x 88 unless sized.
Button& AddButton(Object& parent, std::string name, const Place& place, std::string_view text,
                  ButtonColor color = ButtonColor::Blue);
// 80 x 80 unless sized.
Button& AddIconButton(Object& parent, std::string name, const Place& place, SpritePtr icon,
                      ButtonColor color = ButtonColor::Steel);
// An icon over a label, 152 x 136 unless sized.
Button& AddTileButton(Object& parent, std::string name, const Place& place, SpritePtr icon, std::string_view text,
                      ButtonColor color = ButtonColor::Steel);
// A bare picture that darkens when pressed.
Button& AddImageButton(Object& parent, std::string name, const Place& place, SpritePtr sprite);

// Of a button that has one.
Text& LabelOf(const Button& button);
Image& IconOf(const Button& button);

}  // namespace qv::theme
