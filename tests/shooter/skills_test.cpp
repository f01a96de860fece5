/*
 * Uses skills on a full, sparse or empty field, lets game time pass, and reads what they left:
 * damage, moves made, bullets and running effects. Enemies of kTough points outlive the attacks,
 * so that Wounds can read the damage from what they lack.
 */
#include "shooter/field_test.h"

namespace qv {
namespace {

using enum SkillType;

class SkillTest : public FieldTest {
protected:
    // How many enemies have taken each amount of damage.
    static std::map<float, int> Wounds() {
        std::map<float, int> wounds;
        for (const auto& enemy : Formation().GetEnemyOfLife()) {
            // Unhurt enemies are left out, so an empty map means that nothing was hit. An enemy
            // placed with fewer points than kTough would count as wounded while it lives.
            if (enemy->Hp < kTough) ++wounds[kTough - enemy->Hp];
        }
        return wounds;
    }

    int MovesIn(float seconds) {
        const int before = Formation().MoveNum;
        Game().Wait(seconds);
        // Negative when the formation has gone back further than forward.
        return Formation().MoveNum - before;
    }
};

class SkillAtAnyFrameRate : public SkillTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, SkillAtAnyFrameRate, testing::Values(30, 60, 144));

TEST_P(SkillAtAnyFrameRate, EachAttackDealsItsDamageAndLeavesNothingBehind) {
    // Each map goes from damage to number of enemies: the horizontal laser takes 3 from thirty of
    // the forty and 6 from the other ten.
    const std::pair<SkillType, std::map<float, int>> kCases[] = {
        {HorizontalLaser, {{3, 30}, {6, 10}}},
        {VerticalLaser, {{3, 40}}},
        {GuidMissile, {{5, 10}}},
        {Nuclear, {{10, 16}}},
    };
    options.fps = GetParam();
    StartEmptyField();
    for (const auto& [skill, wounds] : kCases) {
        SCOPED_TRACE(Index(skill));
        ClearField();
        FillEmptyCells();
        Formation().IsStop = true;
        Use(skill);
        Game().Wait(5.5f);
        EXPECT_EQ(Wounds(), wounds);
        EXPECT_THAT(Field().Self().FindAllInChildren<Bullet>(), testing::IsEmpty());
    }
}

TEST_F(SkillTest, LightningTakesEnemiesWithAbilitiesFirst) {
    StartEmptyField();
    // Lightning deals 30 points in strikes of 10. Two of them use up these 20 points, and the
    // third falls on one ordinary enemy, hence the single wound of 10 below.
    const Enemy& special = Place(3, 3, 20, 1, EnemyAbility::HpUp);
    FillEmptyCells();
    Use(Lightning);
    Game().Wait(0.5f);
    EXPECT_FALSE(special.IsLife);
    EXPECT_EQ(Wounds(), (std::map<float, int>{{10, 1}}));
}

TEST_F(SkillTest, LightningTakesOffOnlyWhatItBooked) {
    for (const EnemyAbility ability : {EnemyAbility::HpUp, EnemyAbility::None}) {
        SCOPED_TRACE(Index(ability));
        StartEmptyField();
        const Enemy& struck = Place(3, 3, 100, 1, ability);
        Use(Lightning);
        Game().Wait(0.5f);
        EXPECT_EQ(struck.Hp, 70);
        EXPECT_EQ(struck.EnemyCharacteristic.TargetDamage, 0);
    }
}

TEST_F(SkillTest, EverySkillIsHarmlessOnAnEmptyField) {
    StartEmptyField();
    for (const SkillType skill :
         {HorizontalLaser, VerticalLaser, GuidMissile, Nuclear, Lightning, Frozen, EMP, Timer}) {
        Use(skill);
    }
    Game().Wait(25);
    EXPECT_THAT(Field().Self().FindAllInChildren<Bullet>(), testing::IsEmpty());
    EXPECT_THAT(RunningEffects(), testing::IsEmpty());
}

TEST_F(SkillTest, FreezeEmpAndRewindBendTheSweepForTheirTime) {
    StartEmptyField();
    FillEmptyCells();
    Game().Wait(8.25f);

    Use(Frozen);
    EXPECT_EQ(MovesIn(4.9f), 0);
    EXPECT_THAT(RunningEffects(), testing::SizeIs(1)) << "the slab of ice";
    EXPECT_EQ(MovesIn(2.35f), 4);
    EXPECT_THAT(RunningEffects(), testing::IsEmpty());

    Use(Timer);
    // The rewind runs at the usual pace of half a second a move: ten moves back in 5 seconds, then
    // four forward in 2.
    EXPECT_EQ(MovesIn(5), -10);
    EXPECT_EQ(MovesIn(2), 4);

    Use(EMP);
    Use(EMP);
    // 18 seconds hold 36 moves at the usual pace; 24 make it 0.75 seconds a move.
    EXPECT_NEAR(MovesIn(18), 24, 1);
    Game().Wait(3);
    EXPECT_EQ(MovesIn(5), 10);
}

TEST_F(SkillTest, MissilesLeaveALaterFormationAlone) {
    StartEmptyField();
    FillEmptyCells();
    Use(GuidMissile);
    // Long enough to launch, too short to land: the targets vanish while the missiles are under
    // way.
    Game().Wait(0.45f);
    ClearField();
    FillEmptyCells();
    Game().Wait(5);
    EXPECT_THAT(Wounds(), testing::IsEmpty());
    for (const auto& enemy : Formation().GetEnemies()) EXPECT_EQ(enemy->EnemyCharacteristic.TargetDamage, 0);
}

}  // namespace
}  // namespace qv
