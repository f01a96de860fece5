#pragma once

#include "content/theme/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"

namespace qv::theme {

// A tick box at the left of its place (64 x 64 unless sized), and a label in the rest, all of which takes the tap.
Toggle& AddToggle(Object& parent, std::string name, const Place& place, std::string_view text = {});

// 280 x 64 unless sized. Its `Handle` carries an image of the sprite, at the sprite's own size.
Slider& AddSlider(Object& parent, std::string name, const Place& place, SpritePtr handle = nullptr);
// A slider of two positions, 160 x 64 unless sized.
Slider& AddSwitch(Object& parent, std::string name, const Place& place, SpritePtr handle = nullptr);

// 280 x 64 unless sized.
TextInput& AddTextInput(Object& parent, std::string name, const Place& place, std::string_view placeholder = {});

// A clipped view without a background, with a bar in its right 24 units. Fill its `Content` from the Top.
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, float contentHeight);

}  // namespace qv::theme
