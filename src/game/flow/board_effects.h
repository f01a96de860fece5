#pragma once

#include "foundation/core/events.h"

namespace qv {

class Game_QuarnManager;
class Ui_BonusStage;

// What the player sees of the game manager's decisions. Nothing here changes the state of a game.

// Returns the event of the sparkle's arrival.
Event_Default& LaunchSparkle(Vec3 from, Vec3 to);
// The fireball follows the block, which may slide meanwhile.
void LaunchFireball(Vec3 from, Block& ironBlock);
// Between the rows, clear of the numbers, the frame and the combo popups still shown.
void ShowComboStep(const Game_QuarnManager& board, const Block& tile, int combo);
void ShowHammerStrike(Vec3 position, bool isSuccess);
void FollowUfoWithSparkle(Ui_BonusStage& page);

void ShowAmmunitionGain(const Game_QuarnManager& board, int units);
void ShowLargeMerge(const Block& block);
void ShowHammerVerdict(Vec3 position, bool isSuccess);
// Each goes in the first frame in which `isDue` fails.
void ShowStuckNotice(const Game_QuarnManager& board, const Condition& isDue);
void ShowEmptyNotice(const Game_QuarnManager& board, const Condition& isDue);

}  // namespace qv
