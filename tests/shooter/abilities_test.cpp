/*
 * Kills one enemy that carries an ability and checks what its death does to the formation, the
 * board or the fighter. SetUp() leaves a single tough bystander in a far corner, and Kill() then
 * places a doomed enemy at the same cells each time, so expected numbers can be worked out from
 * the grid.
 */
#include "engine/render/sprite_renderer.h"
#include "shooter/field_test.h"

namespace qv {
namespace {

using enum EnemyAbility;

class AbilityTest : public FieldTest {
protected:
    void SetUp() override {
        StartEmptyField();
        // With 1000 hp it outlives the tests, so the formation is never empty after a kill. It
        // also shows what an ability does to enemies out of its reach.
        bystander = Place(9, 3, kTough);
    }

    // The enemy covers columns 2 to 3 and rows 1 to 2, and its single hit point goes at once.
    static void Kill(EnemyAbility ability) { Place(2, 1, 1, 2, ability).Damaged(1); }
    static int IronBlocks() {
        int count = 0;
        // An iron block stands on the board as -1.
        for (const auto& row : BoardValues()) count += static_cast<int>(std::count(row.begin(), row.end(), -1));
        return count;
    }

    Ref<Enemy> bystander;
};

TEST_F(AbilityTest, ASplitterLeavesFourEnemiesThatGlideIntoItsCells) {
    Kill(Seperate);
    Game().Wait(1);
    EXPECT_EQ(Formation().GetEnemyCount(2, 1, 3, 2), 4);
    // GetEnemy() takes column then row, GetEnemyArrayPos() row then column: both name column 3,
    // row 2.
    EXPECT_LT(glm::distance(Formation().GetEnemy(3, 2)->Position(), Formation().GetEnemyArrayPos(2, 3)), 1e-4f);
}

TEST_F(AbilityTest, SpeedUpsStackAndEachIsUndoneAfterItsTenMoves) {
    const auto& sprite = *bystander->Self().Get<SpriteRenderer>();
    const MaterialPtr plain = sprite.Material;
    Kill(SpeedUp);
    ASSERT_TRUE(Game().WaitUntil([] { return Formation().MoveNum == 4; }));
    EXPECT_NE(sprite.Material, plain);
    Kill(SpeedUp);
    // Each speed-up halves the interval: 0.5, 0.25, 0.125. The first began at move 0 and ends at
    // 10, the second began at move 4 and ends at 14, and each end doubles the interval again.
    EXPECT_EQ(Formation().MoveIntervalTime, 0.125f);
    ASSERT_TRUE(Game().WaitUntil([] { return Formation().MoveNum == 10; }));
    EXPECT_EQ(Formation().MoveIntervalTime, 0.25f);
    ASSERT_TRUE(Game().WaitUntil([] { return Formation().MoveNum == 14; }));
    EXPECT_EQ(Formation().MoveIntervalTime, 0.5f);

    Game().Wait(2.5f);
    EXPECT_FALSE(Formation().IsSpeedUp);
    EXPECT_EQ(sprite.Tint, kWhite);
    EXPECT_THAT(RunningEffects(), testing::IsEmpty());
}

TEST_F(AbilityTest, AHealerGivesAHitPointForEachCellThatANeighbourHasInItsRing) {
    // The ring around the dead enemy spans columns 1 to 4 and rows 0 to 3. This one has 1 cell in
    // it, so 5 + 1 = 6. The big one covers columns 4 to 6 and rows 0 to 2, of which 3 cells of
    // column 4 are in the ring, so 5 + 3 = 8.
    const Enemy& corner = Place(1, 0, 5);
    const Enemy& big = Place(4, 0, 5, 3);
    Kill(HpUp);
    EXPECT_EQ(corner.Hp, 6);
    EXPECT_TRUE(corner.HpObject->IsActive());
    EXPECT_EQ(big.Hp, 8);
    EXPECT_EQ(bystander->Hp, kTough);
}

TEST_F(AbilityTest, AnIronEnemyDropsABlockOnTheBoard) {
    Kill(IronBlock);
    EXPECT_TRUE(Game().WaitUntil([] { return IronBlocks() == 1; }, 5));
}

TEST_F(AbilityTest, AnIceShotFindsTheFighterAndSilencesItForThreeSeconds) {
    Fighter().MoveNum = 100;
    Kill(FireIceBullt);
    ASSERT_TRUE(Game().WaitUntil([] { return Fighter().IsFrozen; }, 3));
    Game().Wait(0.4f);
    const int ammunition = Fighter().MoveNum;
    // 0.4 + 2.5 = 2.9 seconds are still within the three, and one more second is past them.
    Game().Wait(2.5f);
    EXPECT_EQ(Fighter().MoveNum, ammunition);
    Game().Wait(1);
    EXPECT_LT(Fighter().MoveNum, ammunition);
}

TEST_F(AbilityTest, AnEmpTakesThemAllAway) {
    // Stands in the ring of every kill below, so a healer that still worked would raise it to 6.
    const Enemy& neighbour = Place(1, 1, 5);
    Use(SkillType::EMP);
    for (const EnemyAbility ability : {Seperate, SpeedUp, HpUp, IronBlock, FireIceBullt}) Kill(ability);
    EXPECT_FALSE(Game().WaitUntil([] { return Fighter().IsFrozen || Formation().IsSpeedUp || IronBlocks() > 0; }, 5));
    // The bystander and the neighbour: the splitter has left nothing behind.
    EXPECT_EQ(Formation().GetEnemies().size(), 2);
    EXPECT_EQ(neighbour.Hp, 5);
}

}  // namespace
}  // namespace qv
