/*
 * Lets the fighter shoot at enemies placed by hand and records the data of every bullet created.
 * RecordShots() has to follow StartEmptyField(), and mostly comes before ammunition is given, so
 * that the first shot is recorded too. From the list the tests read weapon, number of shots and
 * targets, while `MoveNum` shows what the shots cost.
 */
#include "shooter/field_test.h"

namespace qv {
namespace {

class FighterTest : public FieldTest {
protected:
    // Into `shots`, from now on.
    void RecordShots() {
        // Listens on the current field, so tests that start several fields call it once for each.
        // The fire data is copied, because the bullets themselves are pooled and used again.
        Field().BulletMgr->OnCreateBullet.AddListener(Field(),
                                                      [this](Bullet& shot) { shots.push_back(shot.FireData); });
    }
    int ShotsIn(float seconds) {
        // Counts only the shots of these seconds and drops those recorded earlier.
        shots.clear();
        Game().Wait(seconds);
        return static_cast<int>(shots.size());
    }

    std::vector<BulletFireData> shots;
};

class FighterAtAnyFrameRate : public FighterTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, FighterAtAnyFrameRate, testing::Values(30, 60, 144));

TEST_P(FighterAtAnyFrameRate, EachFighterClearsAStageWithItsOwnWeapon) {
    using enum BulletType;
    using enum PlayerType;
    options.fps = GetParam();
    for (const auto& [fighter, level, weapon] : {std::tuple{Player1, 1, BULLET_PLAYER1},
                                                 {Player2, 1, BULLET_BOOM_GUIDED},
                                                 {Player3, 1, BULLET_LASER1},
                                                 {Player3, 5, BULLET_LASER2}}) {
        SCOPED_TRACE(Index(weapon));
        StartEmptyField(fighter, level);
        Place(0, 3, 3);
        Place(9, 0, 3);
        // When it dies it leaves four small enemies, which must be shot as well before the stage
        // is cleared.
        Place(4, 1, 6, 2, EnemyAbility::Seperate);
        shots.clear();
        RecordShots();
        Fighter().MoveNum = 100;

        // The stage number goes up only when the field has been cleared.
        ASSERT_TRUE(Game().WaitUntil([] { return Globals.StageNumber == 2; }));
        EXPECT_THAT(shots, testing::Each(testing::Field(&BulletFireData::BulletDataType, weapon)));
        EXPECT_LT(Fighter().MoveNum, 100);
    }
}

TEST_P(FighterAtAnyFrameRate, ItFiresWhileAmmunitionLastsAndTwiceAsFastForNothingInAFever) {
    options.fps = GetParam();
    StartEmptyField();
    FillEmptyCells();
    RecordShots();
    EXPECT_EQ(ShotsIn(2), 0);
    Fighter().MoveNum = 5;
    EXPECT_EQ(ShotsIn(4), 5);

    Fighter().IsFever.Force(true);
    // The ammunition stands at 0 before and after, so these shots cost nothing. The margin of 1
    // allows for the different frame rates.
    EXPECT_NEAR(ShotsIn(11), 60, 1);
    EXPECT_EQ(Fighter().MoveNum, 0);
    // The fever has run out by now, and with no ammunition the fighter is silent again.
    EXPECT_EQ(ShotsIn(2), 0);
}

TEST_F(FighterTest, EveryBookingIsReleasedWhetherTheShotStrikesOrMisses) {
    for (const PlayerType fighter : {PlayerType::Player1, PlayerType::Player2}) {
        StartEmptyField(fighter, 7);
        // Covers columns 2 to 4, and the small ones stand at columns 0, 6 and 8, in rows 0, 2 and
        // 0. The gaps between them let some shots miss.
        Place(2, 0, kTough, 3);
        for (const int x : {0, 6, 8}) Place(x, x % 4, kTough);
        Fighter().MoveNum = 30;
        ASSERT_TRUE(Game().WaitUntil([] { return Fighter().MoveNum == 0; }));
        // The last shots are still flying when the ammunition reaches 0, and each must strike or
        // leave before the bookings are read.
        Game().Wait(3);
        // A stray shot may leave a credit, but never a debt that would shield its enemy.
        for (const auto& enemy : Formation().GetEnemies()) EXPECT_LT(enemy->EnemyCharacteristic.TargetDamage, 1e-3f);
    }
}

TEST_F(FighterTest, ALateShotReleasesNothingOnTheEnemyThatTookItsNumber) {
    // The next formation numbers its enemies from 1 again, out of the same pooled objects.
    for (const bool isInThePath : {true, false}) {
        SCOPED_TRACE(isInThePath);
        StartEmptyField();
        constexpr int kColumn = 4;
        Place(kColumn, 3, kTough);
        shots.clear();
        RecordShots();
        Fighter().MoveNum = 1;
        ASSERT_TRUE(Game().WaitUntil([this] { return !shots.empty(); }));
        ASSERT_THAT(shots, testing::Each(testing::Field(&BulletFireData::EnemyIdx, 1)));

        // The shot is in flight and still carries number 1, which the enemy placed next gets too.
        ClearField();
        const Enemy& later = Place(isInThePath ? kColumn : 9, 3, kTough);
        ASSERT_EQ(later.EnemyCharacteristic.EnemyIdx, 1);
        Game().Wait(3);
        // In column 4 the new enemy is hit and loses hit points; in column 9 the shot passes it
        // by. Either way its booked damage stays 0, as this shot was never booked on it.
        EXPECT_EQ(later.Hp < kTough, isInThePath);
        EXPECT_EQ(later.EnemyCharacteristic.TargetDamage, 0);
    }
}

TEST_F(FighterTest, AGuidedVolleyShortOfTargetsStopsThereWithoutDust) {
    // The second fighter's volley at level 7 holds four bombs, and one of them dooms an enemy of 1 hp.
    for (const auto& [enemies, hp, bombs, dust] : {std::tuple{0, 1.0f, 0, 0}, {2, 1.0f, 2, 0}, {1, kTough, 4, 1}}) {
        SCOPED_TRACE(enemies);
        StartEmptyField(PlayerType::Player2, 7);
        for (int x = 0; x < enemies; ++x) Place(x, 0, hp);
        shots.clear();
        RecordShots();
        // Fires one volley directly, although the fighter has no ammunition.
        Fighter().OnBulletFire.Invoke();
        EXPECT_EQ(shots.size(), bombs);
        EXPECT_EQ(std::ranges::count(RunningEffects(), "BulletDust"), dust);
    }
}

TEST_F(FighterTest, OnlyATapOnTheFieldGrantsTheDoubleShot) {
    StartEmptyField();
    FillEmptyCells();
    // Neither a drag across the field nor a tap on a cell of the board may count.
    Game().Drag({300, 900}, {340, 900});
    TapCell(2, 2);
    EXPECT_EQ(Fighter().DoubleBulletNum, 0);

    RecordShots();
    Fighter().MoveNum = 2;
    ASSERT_TRUE(Game().WaitUntil([this] {
        Game().Tap(Vec2(300, 900));
        return !shots.empty();
    }));
    // Taps repeated until the shot still give one double shot: two bullets at once, which use up
    // both units of ammunition.
    EXPECT_EQ(shots.size(), 2);
    EXPECT_EQ(Fighter().MoveNum, 0);
}

TEST_F(FighterTest, ThePowerUpBeamNeedsNoAmmunitionAndASecondArmingExtendsIt) {
    StartEmptyField(PlayerType::Player2);
    FillEmptyCells();
    RecordShots();
    Fighter().IsLaserBullet.Force(true);
    Fighter().IsLaserBullet.Force(true);
    // `MoveNum` is still 0, so the beam shots need none. By the end of the 12 seconds both armings
    // have run out.
    EXPECT_NEAR(ShotsIn(12), 20, 1);
    EXPECT_THAT(shots, testing::Each(testing::Field(&BulletFireData::BulletDataType, BulletType::BULLET_LASER3)));
    EXPECT_FALSE(Fighter().IsLaserBullet);
}

}  // namespace
}  // namespace qv
