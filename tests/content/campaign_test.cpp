/*
 * Checks the stage maps and price tables as data, then has simulated players try chosen stages.
 * EnemiesOf turns a map into a list of enemies, HitPointsOf weighs that list at a given stage, and
 * Clears counts the wins over a run of seeds. The first two need just the tables, while Clears
 * plays in the game that the fixture has brought to the main scene.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "foundation/data/csv_manager.h"
#include "foundation/data/text_manager.h"
#include "game/flow/stage_map.h"
#include "playtest/trial.h"
#include "shooter/field/enemy_manager.h"
#include "support/game_test.h"

namespace qv {
namespace {

using enum EnemyAbility;
using enum Game_QuarnTypeTag;
using Enemies = std::vector<StageMap::Entry>;

constexpr int kMaps = 100;

// One entry for each enemy. A cell that belongs to no whole square fails the test.
Enemies EnemiesOf(int stage, bool isBoss = false) {
    const StageMap map(CsvManager::Read(StageMap::PathOf(stage, isBoss)));
    Enemies enemies;
    std::set<int> taken;
    for (int cell = 0; cell < Globals.EnemyX * Globals.EnemyY; ++cell) {
        const int x = cell % Globals.EnemyX;
        const int y = cell / Globals.EnemyX;
        // Cells are visited row by row, so the first cell of a square that is not yet taken is its
        // top left corner.
        if (!map.At(x, y) || taken.contains(cell)) continue;
        const int size = enemies.emplace_back(*map.At(x, y)).Size();
        bool isWhole = map.IsOfOneType(x, y, size, size);
        // Walks the square and claims its cells: at size 2, i = 3 is the cell one row down and one
        // to the right. A failed insert means that two enemies overlap.
        for (int i = 0; i < size * size; ++i)
            isWhole &= taken.insert(cell + i / size * Globals.EnemyX + i % size).second;
        EXPECT_TRUE(isWhole) << StageMap::PathOf(stage, isBoss) << " at " << x << "," << y;
    }
    return enemies;
}

// Of a normal map at the hit points of `atStage`, with the parts that enemies split into.
float HitPointsOf(int stage, int atStage) {
    float sum = 0;
    for (const auto& enemy : EnemiesOf(stage)) {
        // An enemy of size 2 that splits counts once whole and again as four enemies of size 1.
        const int parts = HasAbility(enemy.abilities, Seperate) ? enemy.Size() * enemy.Size() : 0;
        sum += EnemyManager::GetEnemyHp(atStage, enemy.Size(), enemy.abilities);
        sum += static_cast<float>(parts) * EnemyManager::GetEnemyHp(atStage, 1, enemy.abilities);
    }
    return sum;
}

class CampaignTest : public GameTest {
protected:
    CampaignTest() {
        options.fps = 30;
        Game().ChangeScene("Main");
    }

    int Clears(const Trial& trial, int tries) {
        int clears = 0;
        // The seeds are always 1 to `tries`, so a longer run repeats the shorter one and adds to
        // it.
        for (int seed = 1; seed <= tries; ++seed) clears += PlayTrial(Game(), trial, seed).isCleared ? 1 : 0;
        return clears;
    }
};

TEST_F(CampaignTest, EveryMapIsWholeAndUnlikeTheOthers) {
    std::map<std::string, std::string> pathByLayout;
    // The first hundred turns take the normal maps and the second hundred the boss maps: i = 100
    // is the boss map of stage 1.
    for (int i = 0; i < 2 * kMaps; ++i) {
        const bool isBoss = i >= kMaps;
        const std::string path = StageMap::PathOf(i % kMaps + 1, isBoss);
        SCOPED_TRACE(path);
        const Table table = CsvManager::Read(path);
        ASSERT_EQ(table.RowCount(), Globals.EnemyY);
        for (const Row& row : table.rows) ASSERT_EQ(std::ssize(row), Globals.EnemyX);

        const StageMap map(table);
        std::string layout;
        for (int cell = 0; cell < Globals.EnemyX * Globals.EnemyY; ++cell) {
            const auto& entry = map.At(cell % Globals.EnemyX, cell / Globals.EnemyX);
            // Only size and abilities go into the layout, so two maps that differ merely in the
            // enemies' type count as alike.
            layout += entry ? fmt::format("{}_{},", entry->Size(), Index(entry->abilities)) : ",";
        }
        // emplace leaves an existing entry as it is. A repeated layout therefore yields the path
        // of the earlier map, and the failure shows both paths.
        EXPECT_EQ(pathByLayout.emplace(layout, path).first->second, path);

        int largest = 0;
        for (const auto& enemy : EnemiesOf(i % kMaps + 1, isBoss)) {
            largest = std::max(largest, enemy.Size());
            EXPECT_TRUE(enemy.Size() > 1 || enemy.abilities == None);
        }
        // `largest` starts at 0, so a normal map needs at least one enemy and a boss map one of
        // size 3 or more.
        EXPECT_GE(largest, isBoss ? 3 : 1);
    }
}

TEST_F(CampaignTest, FamiliesAndAbilitiesAreMetOneByOneByStage30) {
    std::set<int> families;
    std::map<EnemyAbility, int> firstStage;
    for (int stage = 1; stage <= 30; ++stage) {
        for (const auto& enemy : EnemiesOf(stage)) {
            families.insert(enemy.type / kEnemySizes);
            for (const auto ability : {Big, Seperate, SpeedUp, HpUp, IronBlock, FireIceBullt}) {
                // Stages are visited in rising order and emplace ignores a key it already has, so
                // the first meeting stays.
                if (HasAbility(enemy.abilities, ability)) firstStage.emplace(ability, stage);
            }
        }
    }
    EXPECT_EQ(std::ssize(families), Globals.EnemyTypeNum);
    EXPECT_EQ(firstStage.size(), 6u);
    int previous = 0;
    // The map is sorted by the enumerators' values, so abilities must first appear in that order,
    // and no two on the same stage.
    for (const auto& [ability, stage] : firstStage) EXPECT_LT(std::exchange(previous, stage), stage) << Index(ability);
}

TEST_F(CampaignTest, EveryFifthStageIsAPeakAndTheNextABreather) {
    // The last peak is 95, because stage 100 would need a map 101 to compare with.
    for (int peak = 5; peak < kMaps; peak += 5) {
        // Both maps are weighed at the peak's stage, so the layouts alone decide. The next line
        // weighs the following map at its own stage, since there the player must feel relief even
        // if hit points have grown.
        EXPECT_GT(HitPointsOf(peak, peak), HitPointsOf(peak - 1, peak)) << peak;
        EXPECT_GT(HitPointsOf(peak, peak), HitPointsOf(peak + 1, peak + 1)) << peak;
    }
}

// The 5x5 board gives 100 rounds for nothing, and the tutorial little more.
TEST_F(CampaignTest, TheFirstStageOutlastsTheFreeAmmunition) {
    // The number of rounds it takes a fighter of level 1 to shoot down the whole map when each one
    // hits.
    const float hits = HitPointsOf(1, 1) / TextManager::GetInstance().GetPlayerDamage(0, 1);
    EXPECT_GT(hits, 100);
    EXPECT_LE(hits, 110);
    EXPECT_EQ(Clears({.isIdle = true}, 3), 0);
}

TEST_F(CampaignTest, EnemiesToughenEveryTenStages) {
    for (int size = 1; size <= kEnemySizes; ++size) {
        for (const auto ability : {None, Seperate}) {
            for (int stage = 11; stage <= Globals.FinalStage; stage += 10) {
                EXPECT_GE(EnemyManager::GetEnemyHp(stage, size, ability),
                          EnemyManager::GetEnemyHp(stage - 1, size, ability));
            }
        }
    }
}

TEST_F(CampaignTest, EveryLevelHasAPriceAndGivesWhatTheScreensPromise) {
    const TextManager& tables = TextManager::GetInstance();
    for (int fighter = 0; fighter < kPlayableFighters; ++fighter) {
        for (int level = 2; level <= Globals.MaxFighterLevel; ++level) {
            SCOPED_TRACE(fmt::format("fighter {}, level {}", fighter, level));
            // Each level adds a tenth of the first level's damage: level 2 gives 1.1 times as
            // much, level 11 would give 2.
            const float power = static_cast<float>(level + 9) / 10;
            EXPECT_NEAR(tables.GetPlayerDamage(fighter, level), tables.GetPlayerDamage(fighter, 1) * power, 0.001f);
            // Integer division grants a slot on the odd levels: 1 at level 2, 2 at levels 3 and 4,
            // 3 at level 5.
            EXPECT_EQ(tables.GetPlayerSkillSlotNum(fighter, level), (level + 1) / 2);
            EXPECT_GT(tables.GetPlayerStatusDamage(fighter, level), tables.GetPlayerStatusDamage(fighter, level - 1));
            EXPECT_GE(tables.GetPlayerBulletFireNum(fighter, level), tables.GetPlayerBulletFireNum(fighter, level - 1));
            // The cost is filed under the level that the fighter leaves, so the top level is not
            // asked for one.
            EXPECT_GT(tables.GetPlayerLevelupCost(fighter, level - 1), 0);
        }
    }
    // Skill prices sit in one run of rows, as many as all skills have levels together. A higher
    // cap or a new skill type therefore needs more rows.
    for (int levels = 0; levels < kCountOf<SkillType> * Globals.MaxSkillLevel; ++levels) {
        EXPECT_GT(tables.GameDataText.Int(levels, "skill_levelup_money"), 0);
    }
}

TEST_F(CampaignTest, ABeginnerClearsTheOpeningButNotStage60) {
    EXPECT_GE(Clears({Game_5x5, 10}, 5), 4);
    EXPECT_GE(Clears({Game_4x4, 5}, 5), 3);
    EXPECT_GE(Clears({.board = Game_6x6, .fighterLevel = 4}, 5), 3);
    EXPECT_LE(Clears({Game_5x5, 60}, 10), 4);
}

TEST_F(CampaignTest, EachUpgradedFighterClearsLateStages) {
    for (const auto fighter : {PlayerType::Player1, PlayerType::Player2, PlayerType::Player3}) {
        for (const auto& [board, stage] : {std::pair{Game_4x4, 150}, {Game_5x5, 185}, {Game_6x6, 75}}) {
            // One win in three seeds is enough: the stage has to be possible, not easy.
            EXPECT_GT(Clears({board, stage, fighter, Globals.MaxFighterLevel, Globals.MaxSkillLevel}, 3), 0) << stage;
        }
    }
}

}  // namespace
}  // namespace qv
