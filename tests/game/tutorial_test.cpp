/*
 * Plays the tutorial by swipes and taps and checks that finishing it and skipping it both end in
 * the chosen game. Begin picks the 6x6 game and enters the scene, and FollowToTheTapLesson goes on
 * from there to the last lesson. The tests part at that point, or earlier for a skip in a lesson,
 * and meet again in ExpectTheChosenGame.
 */
#include "engine/render/quad.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/run_test.h"
#include "game/tutorial/game_tutorial.h"

namespace qv {
namespace {

class TutorialTest : public RunTest {
protected:
    void Begin() {
        Game();
        Globals.GameQuarnType = Game_QuarnTypeTag::Game_6x6;
        Do("scene Tutorial");
        Await("SLIDE");
    }

    void Await(std::string_view words) {
        ASSERT_TRUE(Game().WaitUntil([words] { return Shows(words); })) << words;
    }

    // TheSlideHintRunsIntoNoTile leaves the first lesson with a swipe right alone, so the left and
    // up here are extra input that the lesson must put up with. The second SLIDE has to be awaited
    // before the next four swipes.
    void FollowToTheTapLesson() {
        Begin();
        Do("swipe left; swipe up; swipe right");
        Await("+ AMMO!");
        Await("AUTO ATTACK!");
        Await("SLIDE");
        Do("swipe up; swipe left; swipe down; swipe right");
        Await("4 COMBO FEVER!");
        EXPECT_TRUE(Fighter().IsFever);
        // The lessons use a 5x5 board although Begin chose 6x6, which is why ExpectTheChosenGame
        // looks for six rows.
        EXPECT_EQ(BoardValues(),
                  (Rows{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 64}}));
        Await("TAP TAP!");
    }

    void ExpectTheChosenGame() {
        WaitForScene("Play");
        ASSERT_TRUE(Game().WaitUntil(IsPlaying));
        EXPECT_EQ(Board().RowsQuarn, 6);
        EXPECT_EQ(Globals.StageNumber, 1);
        EXPECT_EQ(UserData.Money, 0);
        EXPECT_EQ(Globals.BulletTextEffectDuration, 1);
        EXPECT_EQ(Globals.ComboEffectDuration, 0.5f);
        // After a restart the flag can be true only if it was stored.
        Restart().Wait(3);
        EXPECT_TRUE(Globals.IsTutorialComplete);
    }
};

TEST_F(TutorialTest, TheSlideHintRunsIntoNoTile) {
    const auto expectClear = [](std::string_view swipe) {
        const Text& hint = *Manager().Game_TutorialMgr->TutorialText;
        const Vec2 center = hint.Self().LocalRect().Center();
        const Vec2 half = hint.DrawnSize() / 2.0f;
        Rect drawn = hint.Self().WorldMatrix().Bounds({center - half, center + half});
        // Its alignment moves the words off their point.
        const Vec2 shift = hint.Alignment == Align::Left    ? Vec2(half.x, 0)
                           : hint.Alignment == Align::Right ? Vec2(-half.x, 0)
                                                            : Vec2(0, half.y);
        // With no scaling, left-aligned words 200 wide, first boxed from 100 left to 100 right of
        // the centre, now span from the centre to 200 right of it.
        drawn = {drawn.min + shift, drawn.max + shift};
        for (const auto& tile : Board().Self().FindAllInChildren<Block>()) {
            EXPECT_FALSE(HasArea(Intersection(drawn, tile->Self().Get<SpriteRenderer>()->Bounds())))
                << swipe << ": " << tile->BlockData.Number;
        }
    };
    Begin();
    for (const std::string_view swipe : {"right", "up", "left", "down", "right"}) {
        if (swipe == "up") Await("SLIDE");
        Do("wait 0.3");
        expectClear(swipe);
        Do(fmt::format("swipe {}", swipe));
    }
    Await("4 COMBO FEVER!");
}

TEST_F(TutorialTest, OneTapLetsTheFighterFinish) {
    FollowToTheTapLesson();
    Do("tap 360 850");
    ExpectTheChosenGame();
}

TEST_F(TutorialTest, SteadyTappingDoesNotRunItDry) {
    FollowToTheTapLesson();
    // Stops as soon as the tutorial manager is gone, and after 100 taps at the latest, so a
    // tutorial that hangs fails in the check below.
    for (int i = 0; i < 100 && Manager().Game_TutorialMgr; ++i) Do("tap 360 850; wait 0.2");
    ExpectTheChosenGame();
}

TEST_F(TutorialTest, WithoutTheTapItWaitsAndCanBeSkipped) {
    FollowToTheTapLesson();
    Do("wait 30");
    EXPECT_TRUE(Shows("TAP TAP!"));
    Do("tap SkipBtn");
    ExpectTheChosenGame();
}

TEST_F(TutorialTest, SkippingInALessonEndsOnceAndRestoresTheEffects) {
    Begin();
    Do("swipe right; wait 0.5; tap SkipBtn");
    // The skip has already begun the ending, so this second announcement must not run it again.
    Manager().Game_TutorialMgr->OnTutorialEnd.Invoke();
    Game().Wait(0.2f);
    EXPECT_EQ(Manager().CurrentSceneTag(), GameSceneTag::Tutorial);
    ExpectTheChosenGame();
}

}  // namespace
}  // namespace qv
