#pragma once

#include "content/theme/labels.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace qv::theme {

// Of "Sprites/Ui/Theme" and "Sprites/Ui/Icon".
SpritePtr ThemeSprite(std::string_view name);
SpritePtr Icon(std::string_view name);

// Sliced if the sprite has a border, otherwise undistorted.
Image& AddImage(Object& parent, std::string name, const Place& place, SpritePtr sprite);
Image& AddColor(Object& parent, std::string name, const Place& place, Color color);

// A raised surface, which blocks presses, and a sunken one.
Image& AddPlate(Object& parent, std::string name, const Place& place);
Image& AddInset(Object& parent, std::string name, const Place& place);

// Darkens and blocks all of its parent.
Image& AddDimmer(Object& parent, std::string name);

struct Popup {
    // The dimmed backing: show and hide this. It starts active.
    Object& root;
    // The framed window in its middle, to fill; keep 40 units from its edge.
    Object& window;
};
Popup AddPopup(Object& parent, std::string name, Vec2 size);

inline constexpr float kTitleBarHeight = 112;
struct TitleBar {
    Object& root;
    Text& title;
    Button& back;
};
// Across the top of its parent.
TitleBar AddTitleBar(Object& parent, std::string name, std::string_view title, std::string backName = "BackBtn");

// A coin and an amount on an inset, 280 x 64 unless sized. The label, which is returned, gets the name.
Text& AddWallet(Object& parent, std::string name, const Place& place);

}  // namespace qv::theme
