#pragma once

#include <string_view>

namespace qv {

class Playtest;

// Ways to a sight that honest play reaches late or never. Each throws PlaytestError when it cannot get there.

// Until a tap would reach the control of that name, or a visible text contains the word.
void WaitUntilSeen(Playtest& game, std::string_view word);

// Destroys the first enemy with that ability, by its EnemyAbility name.
void SlayEnemy(std::string_view ability);

// "UnlockPanel" on the skill screen, "FighterInfo" on the fighter screen; "DamagedSave" and "NoAdverts" anywhere.
void ShowRareSight(Playtest& game, std::string_view name);

}  // namespace qv
