/*
 * Feeds small written-out maps to StageMap and checks how cells are read and how squares of cells
 * compare. MapOf puts ten column headings above the rows, so a test writes just the cells. The
 * last case plays a real run into a stage whose map cannot be found.
 */
#include "foundation/data/csv_manager.h"
#include "game/run_test.h"

namespace qv {
namespace {

using StageMapTest = RunTest;
using testing::AllOf;
using testing::HasSubstr;

StageMap MapOf(std::string rows) {
    return StageMap(Table{"Map/test", CsvManager::Parse("1,2,3,4,5,6,7,8,9,10\n" + rows)});
}

TEST_F(StageMapTest, ReportsEachUnreadableCellAndKeepsTheRest) {
    const StageMap map = MapOf("4_1_68,x,1_2,20_1_0,-1_1_0,0,0,0,0\n");
    ASSERT_TRUE(map.At(0, 0));
    EXPECT_EQ(map.At(0, 0)->abilities, EnemyAbility::SpeedUp);
    for (int x = 1; x < Globals.EnemyX; ++x) EXPECT_FALSE(map.At(x, 0));
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(5), testing::Each(HasSubstr("Map/test"))));
}

TEST_F(StageMapTest, ABigEnemyNeedsItsWholeSquare) {
    const StageMap map = MapOf("1_1_1,1_1_1,0,1_1_1,1_1_1,0,0,0,0,1_1_1\n1_1_1,1_1_1,0,1_1_1,5_1_1,0,0,0,0,1_1_1");
    EXPECT_TRUE(map.IsOfOneType(0, 0, 2, 2));
    // The square at 3,0 has 5_1_1 as its lower right cell, and the one at 9,0 runs past the tenth
    // and last column.
    EXPECT_FALSE(map.IsOfOneType(3, 0, 2, 2));
    EXPECT_FALSE(map.IsOfOneType(9, 0, 2, 2));
}

TEST_F(StageMapTest, AMissingMapStillGivesAStageThatEnds) {
    Do("play 6x6 1");
    Formation().ClearEnemy();
    Manager().StageSetup(101);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Map/Boss/stage101")));
    DestroyFormation();
    EXPECT_EQ(Globals.StageNumber, 102);
}

}  // namespace
}  // namespace qv
