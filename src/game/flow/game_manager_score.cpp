/*
 * Feeds Globals with points from kills, merges and combos. The kill listener is attached to each
 * enemy as it is created, so AddScoreEvent must run before StageSetup or the first enemies score
 * nothing.
 */
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "shooter/field/enemy.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"

namespace qv {
namespace {

// The bonus is 50 at combo 5, (60 - 40) * 6 = 120 at 6, 450 at 9, 1000 at 10 and 2200 at 11.
int ComboBonus(int combo) {
    if (combo <= 5) return 10 * combo;
    if (combo <= 9) return (10 * combo - 40) * combo;
    return combo == 10 ? 1000 : 200 * combo;
}

}  // namespace

void GameManager::AddScoreEvent() {
    Formation().OnCreateEnemy.AddListener(Game_SkarnMgr, [this](Enemy& enemy) {
        enemy.OnEnemyDie.AddListener(Game_SkarnMgr, [this, &data = enemy.EnemyCharacteristic] {
            Globals.AddScore(Formation().GetEnemyScore(data.Hp, data));
        });
    });
    Game_QuarnMgr->OnDuplicateBlock.AddListener(Game_SkarnMgr, [](const std::vector<Ref<Block>>& merged) {
        for (const Ref<Block>& block : merged) Globals.AddScore(block->BlockData.Number);
    });
    OnIncreaseCombo.AddListener(Game_SkarnMgr, [](int combo) { Globals.AddScore(ComboBonus(combo)); });
}

}  // namespace qv
