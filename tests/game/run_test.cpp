/*
 * Follows whole runs from their start through losing, continuing or clearing the last stage to the
 * leader board. Scripts given to Do set up the run, and the tests then wait for conditions with a
 * time limit, since results come after animations, adverts or scene changes. Tests that need
 * another screen size or a clean second run call Restart, with changed options set beforehand. A
 * few tests look at the layout instead and compare rectangles in screen pixels.
 */
#include "game/run_test.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/pointer_router.h"
#include "foundation/data/text_manager.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_skill_button.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

TEST_F(RunTest, OnlyTheEasyBoardGivesAHeadStart) {
    const auto tiles = [] { return Board().Self().FindAllInChildren<Block>().size(); };
    Do("play 5x5 1");
    EXPECT_EQ(tiles(), 12u);
    EXPECT_GE(Fighter().MoveNum, 99);
    Do("play 4x4 1");
    EXPECT_EQ(tiles(), 2u);
    EXPECT_EQ(Fighter().MoveNum, 0);
    EXPECT_TRUE(Game().WaitUntil([] { return Shows("EMPTY"); }, 4));

    // Merging the two 64s brings ammunition, so the notice has to go.
    Do("board 0,0,0,0/0,0,0,0/0,0,0,0/64,64,0,0; swipe left");
    EXPECT_TRUE(Game().WaitUntil([] { return !Shows("EMPTY"); }, 3));
}

TEST_F(RunTest, AStuckBoardIsContinuedOnlyByAWholeAdvert) {
    Do("play 4x4 3");
    CountStageStarts();
    Do(kStuckBoard);
    Game().Wait(0.1f);
    EXPECT_TRUE(Shows("CAN'T MOVE BLOCK"));
    TapWhenReady("ContinueYesBtn");
    // Closing the advert early must not count: after a second the run is still lost and the
    // continue is offered again.
    TapWhenReady("AdClose");
    Game().Wait(1);
    EXPECT_TRUE(Manager().IsGameOver);

    TapWhenReady("ContinueYesBtn");
    WatchAdvert();
    ASSERT_TRUE(Game().WaitUntil(IsPlaying));
    // The continue starts stage 3 once more and does not move on to the next. The 256 stays on the
    // board, which is left with three tiles.
    EXPECT_EQ(stageStarts, 1);
    EXPECT_EQ(Globals.StageNumber, 3);
    EXPECT_TRUE(Fighter().IsFever);
    EXPECT_EQ(BoardValues()[2][2], 256);
    EXPECT_EQ(Board().Self().FindAllInChildren<Block>().size(), 3u);
    EXPECT_FALSE(Shows("CAN'T MOVE BLOCK"));
}

// Both boards are full and without a pair to merge. In the first the smallest number is 256, and
// the one in the top left corner goes; in the second that corner holds the 2, so the 256 in the
// last cell stays. Each board ends with one gap, at row 0 and column 0.
TEST_F(RunTest, AContinueLeavesTheBoardAMove) {
    // Where the tiles above 128 leave no room, the smallest tile gives way: a new 2, or else the smallest of them.
    const std::pair<std::string_view, Rows> kCases[] = {
        {"board 256,512,256,512/512,256,512,256/256,512,256,512/512,256,512,256",
         {{0, 512, 256, 512}, {512, 256, 512, 256}, {256, 512, 256, 512}, {512, 256, 512, 256}}},
        {"board 2,512,1024,512/512,1024,512,1024/1024,512,1024,512/512,1024,512,256",
         {{0, 512, 1024, 512}, {512, 1024, 512, 1024}, {1024, 512, 1024, 512}, {512, 1024, 512, 256}}},
    };
    for (const auto& [board, after] : kCases) {
        SCOPED_TRACE(board);
        Do("set Globals.IsRemoveAds 1; play 4x4 3");
        Do(board);
        TapWhenReady("ContinueYesBtn");
        ASSERT_TRUE(Game().WaitUntil(IsPlaying));
        EXPECT_EQ(BoardValues(), after);
        // Gives the game time to notice a stuck board again, which must not happen after the
        // continue.
        Game().Wait(1);
        EXPECT_FALSE(Manager().IsGameOver);
    }
}

// In screen pixels, the part of its box that the text fills.
Rect DrawnRect(const Text& text) {
    const Vec2 center = text.Self().LocalRect().Center();
    const Vec2 half = text.DrawnSize() / 2.0f;
    const Rect world = text.Self().WorldMatrix().Bounds({center - half, center + half});
    const Vec2 low = Camera::Main().WorldToScreen(world.min);
    const Vec2 high = Camera::Main().WorldToScreen(world.max);
    // The corners are sorted by component, so the rectangle is valid whichever way the camera maps
    // the axes.
    return {glm::min(low, high), glm::max(low, high)};
}

TEST_F(RunTest, TheStuckNoticeStandsWhollyBehindTheContinuePanelOnEveryScreen) {
    for (const Settings::ScreenSize screen : {Settings::ScreenSize{720, 1280}, {1080, 2340}, {1200, 1600}}) {
        options.settings.screen = screen;
        Restart();
        Do("play 4x4 3");
        Do(kStuckBoard);
        ASSERT_TRUE(Game().WaitUntil([] { return CanTap("ContinueYesBtn"); }, 5));

        const Rect window = ScreenRect(*FindObject("ContinuePanel")->FindByName("Window"));
        int notices = 0;
        // The notice is searched for from all root objects, as the test does not rely on where in
        // the scene it hangs.
        for (const Object* root : World::Current().Roots()) {
            for (const auto& text : root->FindAllInChildren<Text>()) {
                if (text->GetText() != "CAN'T MOVE BLOCK") continue;
                ++notices;
                const Rect drawn = DrawnRect(*text);
                EXPECT_GE(drawn.min.x, window.min.x) << screen.width;
                EXPECT_LE(drawn.max.x, window.max.x) << screen.width;
            }
        }
        // Two texts carry the notice. The count also keeps the test from passing when none is
        // found and no width is compared.
        EXPECT_EQ(notices, 2) << screen.width;
    }
}

TEST_F(RunTest, TheScoresBandHoldsTheFiguresAndHidesNoEnemyAtRest) {
    for (const Settings::ScreenSize screen : {Settings::ScreenSize{720, 1280}, {1080, 2340}, {1200, 1600}}) {
        options.settings.screen = screen;
        Restart();
        Do("play 4x4 1; wait 1");
        const Rect band = ScreenRect(*FindObject("HudBand"));
        for (const char* figure : {"ScoreText", "NowStageText", "HighScoreText"}) {
            const Rect drawn = ScreenRect(*FindObject(figure));
            // Screen y grows upwards here, so the lower edge of the band must not lie above that
            // of any figure.
            EXPECT_GE(drawn.min.y, band.min.y) << screen.width << ' ' << figure;
        }
        for (const auto& enemy : Formation().GetEnemies()) {
            if (!enemy->IsActive()) continue;
            const Rect world = enemy->Self().Get<SpriteRenderer>()->Bounds();
            // The upper edge of an active enemy has to stay at or below the lower edge of the
            // band.
            EXPECT_LE(Camera::Main().WorldToScreen(world.max).y, band.min.y) << screen.width;
        }
    }
}

TEST_F(RunTest, TheDeadLineKillsAndGivingUpKeepsTheScore) {
    Do("play 4x4 1; board 0,0,0,0/0,0,0,0/0,0,0,0/2,2,0,0; swipe left");
    // Merging the 2s has scored 4 points. Nothing more is played, so the enemies are left up to
    // 120 s to reach the line.
    ASSERT_TRUE(Game().WaitUntil([] { return !Fighter().IsLife; }, 120));
    TapWhenReady("ContinueNoBtn");
    WaitForScene("LeaderBoard");
    EXPECT_GE(UserData.HighScore[0], 4);
}

TEST_F(RunTest, ALostRunLeavesNothingToTheNext) {
    Do("play 4x4 5");
    Do(kStuckBoard);
    Game().Wait(1.5f);
    DestroyFormation();
    // All three flags must be set first; otherwise finding them cleared in the next scene would
    // prove nothing.
    ASSERT_TRUE(Manager().IsGameOver && Globals.IsShowUfo && Globals.IsNextStageStop);
    Do("scene Tutorial");
    EXPECT_FALSE(Manager().IsGameOver || Globals.IsShowUfo || Globals.IsNextStageStop);
}

TEST_F(RunTest, TheLastStageEndsTheRunWithoutABonus) {
    // The last stage depends on the board: 200 on 4x4 and 100 on 6x6. The second number is the
    // board's index among the high scores.
    for (const auto& [script, board] : {std::pair("play 4x4 200", 0), std::pair("play 6x6 100", 2)}) {
        Do(script);
        DestroyFormation();
        ASSERT_TRUE(Game().WaitUntil([] { return Manager().CurrentSceneTag() == GameSceneTag::LeaderBoard; }, 2));
        EXPECT_GT(Globals.Score, 0);
        EXPECT_EQ(UserData.HighScore[board], Globals.Score);
    }

    // Cleared while the run was being lost: the continue leads to the end as well.
    Do("set Globals.IsRemoveAds 1; play 4x4 200");
    Do(kStuckBoard);
    Game().Wait(0.2f);
    DestroyFormation();
    // Clearing the stage while the run is being lost must not promise a UFO, as it does after
    // stage 5; there is no next stage to lead to.
    EXPECT_FALSE(Globals.IsShowUfo);
    TapWhenReady("ContinueYesBtn");
    ASSERT_TRUE(Game().WaitUntil([] { return Manager().CurrentSceneTag() == GameSceneTag::LeaderBoard; }, 3));
}

TEST_F(RunTest, TheSameSeedAndScriptGiveTheSameState) {
    const auto play = [this] {
        Do("play 5x5 1; autoplay 90");
        return std::tuple(Globals.Score, Globals.StageNumber, Fighter().MoveNum, BoardValues(), Fighter().Position().x);
    };
    const auto first = play();
    // A run that never left the first stage would repeat itself too easily, so some progress is
    // required before the two are compared.
    EXPECT_GT(std::get<1>(first), 1);
    // The second run starts from a new game, so nothing the first one left behind can influence
    // it. The fighter's x is compared exactly, without a tolerance.
    Restart();
    EXPECT_EQ(play(), first);
}

TEST_F(RunTest, ALevelGainedInThePauseAddsEverySlotDueAndRemovesNone) {
    Do("play 4x4 1; tap SettingBtn; wait 0.5");
    const Ui_SkillButton& row = *Manager().UiMgr().PlayUi->SkillUi;
    const int slots = TextManager::GetInstance().GetPlayerSkillSlotNum(0, Globals.MaxFighterLevel);
    // At least two slots must be missing, so that a row which gains a single slot for a new level
    // would fail.
    ASSERT_LT(row.GetCountSkillSlot() + 1, slots);
    // The level first jumps to the highest, which fills the row while the game is still paused,
    // and then drops to 1, where the number of slots must stay the same.
    for (const int level : {Globals.MaxFighterLevel, 1}) {
        UserData.PlayerLevel[0] = level;
        Game().Wait(0.1f);
        EXPECT_EQ(row.GetCountSkillSlot(), slots);
    }
}

TEST_F(RunTest, TheSkillTestRunsWhenTheGameStartsInIt) {
    // The debug settings are put in place before the first call of Game in this test, as they
    // decide the scene it starts in.
    options.settings.debug = {true, "SkillTest"};
    Game().Wait(5);
    ASSERT_EQ(Manager().CurrentSceneTag(), GameSceneTag::SkillTest);
    EXPECT_EQ(Globals.StageNumber, Globals.TestingStage);
    Do("board 0,0,0,0/0,0,0,0/0,0,0,0/256,256,0,0; swipe left; wait 3; tap Frozen");
    EXPECT_TRUE(Formation().FrozenTimer.IsUpdate);
}

}  // namespace
}  // namespace qv
