#pragma once

// The pieces that every screen is built of. Each Add function makes a named child and returns its component:
//
//     Object& screen = AddCanvas(scene, "Canvas").Self();
//     const Popup popup = AddPopup(screen, "QuitPopup", {600, 360});
//     panel.Question = AddLabel(popup.window, "Question", Top(0, 120, {520, 120}), "Quit the game?");
//     panel.YesBtn = AddButton(popup.window, "YesBtn", Bottom(0, 92), "YES", ButtonColor::Green);

#include "content/theme/buttons.h"
#include "content/theme/controls.h"
#include "content/theme/labels.h"
#include "content/theme/layout.h"
#include "content/theme/palette.h"
#include "content/theme/panels.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/clip_mask.h"
