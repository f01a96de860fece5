#pragma once

namespace qv {

// The main menu's buttons, in the order of its scene. The pause page names its overlays with the same values.
enum class MainUiBtnType { EasyBtn, NormalBtn, HardBtn, FighterBtns, SkillBtn, ShopBtn, OptionBtn, MoreGamesBtn, End };

}  // namespace qv
