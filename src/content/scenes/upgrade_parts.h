#pragma once

#include "content/theme/theme.h"

// What the fighter screen, the skill screen and the shop are all built with.
namespace qv {

struct UpgradeFrame {
    Button& back;
    Text& money;
};

// The title bar, and the wallet under it.
UpgradeFrame AddUpgradeFrame(Object& screen, std::string_view title, std::string backName, std::string moneyName);
Button& AddGoldButton(Object& screen, std::string name);
Button& AddLevelupButton(Object& screen, std::string name);
Text& AddLevelupNote(Object& screen, std::string name);
// Both start hidden.
Text& AddLevelupEffectText(Object& screen, std::string name);
Object& AddCoinNotice(Object& screen);

}  // namespace qv
