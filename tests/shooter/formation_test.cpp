/*
 * Runs the enemy formation inside the launched game and compares its moves, warnings, aim, deaths
 * and pictures with worked numbers. A test starts an empty field, places enemies in cells, then
 * lets game time pass until MoveNum reaches a value or a state settles. MoveNum is the clock of
 * the movement tests, so their waits have to follow it in order.
 */
#include <random>

#include "engine/assets/clip.h"
#include "engine/assets/sprite.h"
#include "engine/core/time.h"
#include "foundation/media/resource_manager.h"
#include "shooter/field_test.h"

namespace qv {
namespace {

class FormationTest : public FieldTest {
protected:
    void WaitForMove(int moveNum) {
        // The match is exact, so a number already passed is not met again unless the formation
        // comes back to it.
        ASSERT_TRUE(Game().WaitUntil([moveNum] { return Formation().MoveNum == moveNum; }, 120));
    }

    static bool IsOnScreen() {
        // The middle of the camera is x 0, so half its width is the edge on either side. The
        // height is checked upwards alone: the formation may sink, but not rise above its start.
        const float edge = Globals.CameraWidth / 2;
        return Formation().GetEnemyArrayPos(0, 0).x > -edge && Formation().GetEnemyArrayPos(0, 9).x < edge &&
               Formation().Position().y < Formation().StartPos.y + 0.01f;
    }

    static void ResetFormation() {
        Formation().OnResetEnemy.Invoke();
        Field().IsStart.Force(true);
    }
};

class FormationAtAnyFrameRate : public FormationTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, FormationAtAnyFrameRate, testing::Values(30, 60, 144));

TEST_P(FormationAtAnyFrameRate, TheBottomRowWarnsAndThenKillsOnItsFifteenthStepDown) {
    // The game takes its options when it is launched, so the rate has to be set before the field
    // is started.
    options.fps = GetParam();
    StartEmptyField();
    Place(4, 3, kTough);
    const double start = Time::Now();
    // The first step down comes at move 6 and the next ones every 12 moves. The twelfth is thus
    // move 6 + 11 * 12 = 138, which warns, while 137 must not; the fifteenth is move 174, which
    // kills.
    WaitForMove(6 + 11 * 12 - 1);
    EXPECT_FALSE(Formation().IsWarning());
    WaitForMove(6 + 11 * 12);
    EXPECT_TRUE(Formation().IsWarning());

    ASSERT_TRUE(Game().WaitUntil([] { return !Fighter().IsLife; }));
    EXPECT_EQ(Formation().MoveNum, 6 + 14 * 12);
    // 174 moves at half a second each take 87 seconds, whatever the frame rate.
    EXPECT_NEAR(Time::Now() - start, 87, 0.1);
    EXPECT_TRUE(Formation().IsStop);
    EXPECT_TRUE(Manager().IsGameOver);
}

TEST_F(FormationTest, ARewindRetracesThePathAndWaitsAtItsStart) {
    StartEmptyField();
    Place(0, 0, kTough);
    std::vector<Vec3> path;
    for (int move = 0; move <= 20; ++move) {
        WaitForMove(move);
        path.push_back(Formation().Position());
    }
    Formation().SetReverseMove(15);
    for (int move = 19; move >= -1; --move) {
        WaitForMove(move);
        // The count goes down to -1, where no position was recorded: the formation must then still
        // stand at path[0].
        EXPECT_LT(glm::distance(Formation().Position(), path[std::max(move, 0)]), 1e-4f) << move;
    }
    WaitForMove(7);
    EXPECT_LT(glm::distance(Formation().Position(), path[7]), 1e-4f);
}

TEST_F(FormationTest, NoSequenceOfSkillsHoldsAndResetsLosesOrStallsIt) {
    StartEmptyField();
    Place(0, 0, kTough);
    const Action kEvents[] = {
        [] { Use(SkillType::Timer); }, [] { Use(SkillType::Frozen); },
        [] { Use(SkillType::EMP); },   [] { Formation().OnSpeedUp.Invoke({}); },
        [] { Field().Stop(); },        [] { Field().IsStart.Force(true); },
        [] { ResetFormation(); },
    };
    int framesOffScreen = 0;
    Game().AfterFrame = [&] { framesOffScreen += IsOnScreen() ? 0 : 1; };
    // A fixed seed gives the same events and pauses in each run, so a failing round can be
    // repeated.
    std::mt19937 dice(7);
    for (int round = 0; round < 60; ++round) {
        ResetFormation();
        for (int i = 0; i < 8; ++i) {
            kEvents[dice() % std::size(kEvents)]();
            Game().Wait(static_cast<float>(dice() % 300) / 100);
        }
        // The last event drawn may have stopped the field, and the timers awaited below need it
        // running.
        Field().IsStart.Force(true);
        const auto isCalm = [] {
            return !Formation().ReverseTimer.IsUpdate && !Formation().IsFrozen && !Formation().EmpTimer.IsUpdate &&
                   !Formation().IsSpeedUp;
        };
        ASSERT_TRUE(Game().WaitUntil(isCalm, 90)) << round;
        EXPECT_EQ(Formation().MoveIntervalTime, Formation().DefaultMoveIntervalTime) << round;
        // 26 moves span two whole 12-move stretches between steps down and two moves more, so a
        // stalled sweep shows.
        WaitForMove(Formation().MoveNum + 26);
        ASSERT_EQ(framesOffScreen, 0) << round;
    }
    // The hook refers to a local counter, so it is taken off before that goes out of scope.
    Game().AfterFrame = {};
}

TEST_F(FormationTest, AimingPassesOverDoomedAndHiddenEnemies) {
    StartEmptyField();
    // With 1.5 points it takes two shots of 1 to doom: after the first, half a point is uncovered
    // and it must still be the target.
    Enemy& low = Place(5, 3, 1.5f);
    Enemy& high = Place(0, 2, 1);
    Enemy& big = Place(7, 2, 1, 2);
    const auto shootAt = [](const Enemy& enemy) {
        return EnemyManager::RaycastingBullet({enemy.Position().x, 1, 0}, {0, 1, 0}, 1);
    };

    EXPECT_EQ(Formation().GetFirstEnemy(true), &big);
    EXPECT_EQ(shootAt(big), big.EnemyCharacteristic.EnemyIdx);
    shootAt(low);
    EXPECT_EQ(Formation().GetFirstEnemy(true), &low);
    shootAt(low);
    EXPECT_EQ(Formation().GetFirstEnemy(true), &high);
    shootAt(high);
    EXPECT_EQ(Formation().GetFirstEnemy(true), nullptr);
    EXPECT_THAT(Formation().GetRandomEnemyListInArray(3, 1), testing::IsEmpty());
}

TEST_F(FormationTest, AnEnemyDiesOnceAtFiveHundredthsOfAHitPoint) {
    StartEmptyField();
    // A second enemy that outlives this one keeps the field from being emptied by the death.
    Place(0, 0, kTough);
    Enemy& enemy = Place(1, 0, 1);
    int deaths = 0;
    enemy.OnEnemyDie.AddListener(Field(), [&] { ++deaths; });
    enemy.Hp = 0.06f;
    EXPECT_EQ(deaths, 0);
    enemy.Hp = 0.05f;
    EXPECT_EQ(deaths, 1);
    enemy.Damaged(1);
    EXPECT_EQ(deaths, 1);
}

// A big enemy is drawn from a finer picture of its family, so that its texels are no coarser than a small drone's. The
// armoured ones are finer still at one cell.
TEST_F(FormationTest, EnemiesOfEverySizeFamilyAndColourHaveTheGrainOfASmallOne) {
    constexpr float kWithin = 1.5f;
    StartEmptyField();
    const auto& clips = ResourceManager::GetInstance().LoadEnemyAnimation();
    const auto texelSize = [](const Sprite& sprite, float scale) {
        return scale / sprite.AtScale(scale).Layout().texelsPerUnit;
    };
    const auto scaleOf = [](const Enemy& enemy) { return glm::length(enemy.Self().WorldMatrix().x); };
    // Kept as a plain number, since the enemy it is measured on is cleared away in the loop.
    const float small = texelSize(*clips[Index(EnemyColor::White)]->frames[0], scaleOf(Place(0, 0, kTough)));
    for (const EnemyAbility ability : {EnemyAbility::Seperate, EnemyAbility::HpUp, EnemyAbility::FireIceBullt,
                                       EnemyAbility::IronBlock, EnemyAbility::SpeedUp, EnemyAbility::None}) {
        for (int size = 1; size <= 4; ++size) {
            ClearField();
            const Enemy& enemy = Place(0, 0, kTough, size, ability);
            const int colour = Index(enemy.EnemyCharacteristic.Color);
            for (int family = 0; family < Globals.EnemyTypeNum; ++family) {
                // The clips lie family by family, with one for each colour: if there were five
                // colours, family 2 and colour 3 would be clip 13.
                for (const SpritePtr& frame : clips[family * Index(EnemyColor::End) + colour]->frames) {
                    const float ratio = texelSize(*frame, scaleOf(enemy)) / small;
                    EXPECT_LT(ratio, kWithin) << frame->Path() << " " << size;
                }
            }
        }
    }
}

}  // namespace
}  // namespace qv
