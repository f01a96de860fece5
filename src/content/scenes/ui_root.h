#pragma once

#include <string>

#include "engine/scene/object.h"

namespace qv {

class Image;
class Ui_Popup;
class UiManager;

inline constexpr int kScreenSortingOrder = 100;

struct UiRoot {
    UiManager& manager;
    // The screen canvas, whose group the scene changes fade. Everything of the interface goes under it.
    Object& canvas;
};
UiRoot AddUiRoot(Object& scene);

// A hidden message window in the middle of its parent. Add it last, so that it lies on top.
Ui_Popup& AddMessagePopup(Object& parent, std::string name, Vec2 size = {600, 240});

// The scrolling stars. They outlive the scene, so only the first call makes them.
void AddBackdrop();

// Still stars that fill their parent, for a screen that hides the world or comes before there is one.
Image& AddStillSky(Object& parent, std::string name);

}  // namespace qv
