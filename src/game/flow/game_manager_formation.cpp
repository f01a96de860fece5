/*
 * Fills the formation for a stage: StageSetup picks and reads the map, walks its cells row by row
 * and hands each entry to CreateEnemy, which derives the enemy's data and passes it to the
 * formation. The parsed map stays in _stage because CreateEnemy looks at neighbouring cells
 * through IsCreateBigEnemy.
 */
#include "foundation/data/csv_manager.h"
#include "game/flow/game_manager.h"
#include "platform/log.h"
#include "shooter/field/enemy_manager.h"

namespace qv {

void GameManager::StageSetup(int stage) {
    Globals.StageNumber = stage;
    // While a tutorial manager exists the ordinary maps are used, even for a 6x6 game.
    const bool isBoss = Globals.GameQuarnType == Game_QuarnTypeTag::Game_6x6 && !Game_TutorialMgr;
    const std::string path = StageMap::PathOf(stage, isBoss);
    _stage = StageMap(CsvManager::Read(path));
    for (int y = 0; y < Globals.EnemyY; ++y) {
        for (int x = 0; x < Globals.EnemyX; ++x) {
            if (const auto& entry = _stage.At(x, y)) CreateEnemy(x, y, *entry);
        }
    }
    if (!Formation().IsFinishStage()) return;

    // Only a kill ends a stage.
    LogError("{} holds no enemy; a single one stands in", path);
    // The default entry has type 0, hence size 1, and so skips the check for big enemies.
    CreateEnemy(Globals.EnemyX / 2, 0, {});
}

void GameManager::CreateEnemy(int x, int y, const StageMap::Entry& entry) {
    const int size = entry.Size();
    // The map repeats a big enemy's type in every cell of its box, yet the enemy must be created
    // once. With two 2x2 boxes of one type side by side, (0, 0) creates the first; at (1, 0) the
    // types still match, and only IsExist turns it away.
    if (size > 1 && !IsCreateBigEnemy(x, y, size, size)) return;

    EnemyData data;
    data.Type = static_cast<EnemyType>(entry.type);
    data.EnemyX = x;
    data.EnemyY = y;
    data.Size = size;
    data.Level = static_cast<EnemyLevel>(size - 1);
    data.Ability = entry.abilities;
    data.Color = EnemyManager::EnemyAbilityToColor(entry.abilities);
    data.Hp = EnemyManager::GetEnemyHp(Globals.StageNumber, size, entry.abilities);
    if (size == 1) {
        Formation().CreateEnemy(entry.type, EnemyMoveMent::EnemyDrop, x, y, data);
    } else {
        Formation().CreateBigEnemy(entry.type, EnemyMoveMent::EnemyFadeOut, x, y, data, size, size);
    }
}

bool GameManager::IsCreateBigEnemy(int x, int y, int sizeX, int sizeY) const {
    return _stage.IsOfOneType(x, y, sizeX, sizeY) && !Formation().IsExist(x, y);
}

}  // namespace qv
