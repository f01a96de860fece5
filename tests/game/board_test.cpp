#include "game/run_test.h"

namespace qv {
namespace {

using BoardTest = RunTest;

TEST_F(BoardTest, TakesOnlyLongQuickSwipesThatStartOnIt) {
    Do("play 4x4 1");
    const Vec2 start{360, 400};
    const struct {
        Vec2 from;
        Vec2 drag;
        glm::ivec2 cell;  // where the one tile ends: column, row
    } cases[] = {{start, {69, 0}, {1, 1}},   {start, {70, 0}, {3, 1}},    {start, {80, 80}, {3, 1}},
                 {start, {-80, 80}, {1, 0}}, {start, {-80, -80}, {0, 1}}, {start, {80, -80}, {3, 1}},
                 {start, {0, -90}, {1, 3}},  {start, {0, 700}, {1, 0}},   {{360, 1000}, {0, -600}, {1, 1}}};
    for (const auto& [from, drag, cell] : cases) {
        Do("board 0,0,0,0/0,8,0,0/0,0,0,0/0,0,0,0");
        Game().Drag(from, from + drag);
        EXPECT_EQ(BoardValues()[cell.y][cell.x], 8) << drag.x << ", " << drag.y;
    }

    const Rows before = BoardValues();
    Game().Frame({{InputEvent::Kind::PointerDown, start}});
    Game().Wait(2.1f);
    Game().Frame({{InputEvent::Kind::PointerUp, start + Vec2(200, 0)}});
    EXPECT_EQ(BoardValues(), before);
}

TEST_F(BoardTest, EveryTileSettlesInItsCellHoweverFastTheSwipes) {
    options.fps = 144;
    Do("play 6x6 1");
    Rng rng(3);
    for (int i = 0; i < 150; ++i) {
        const Vec2 start{360, 400};
        const Vec2 drags[] = {{-100, 0}, {100, 0}, {0, 100}, {0, -100}};
        Game().Frame({{InputEvent::Kind::PointerDown, start}});
        Game().Frame({{InputEvent::Kind::PointerUp, start + drags[rng.Index(4)]}});
    }
    Game().Wait(0.3f);

    const auto tiles = Board().Self().FindAllInChildren<Block>();
    ASSERT_GT(tiles.size(), 4u);
    for (const auto& tile : tiles) {
        const BlockData& data = tile->BlockData;
        EXPECT_EQ(Board().GetBlock(data.Row, data.Column), tile.Get());
        const Vec2 cell = Board().GetBackgroundBlockPosition(data.Row, data.Column);
        EXPECT_LT(glm::distance(Vec2(tile->Position()), cell), 1e-3f);
        EXPECT_NEAR(tile->Self().LocalScale().x, 1, 1e-3f);
    }
}

TEST_F(BoardTest, MergesPayAmmunitionScoreComboAndFever) {
    Do("play 4x4 1");
    CurrentField()->Stop();
    const struct {
        int tile;
        int combo;
        int points;
    } swipes[] = {{2, 1, 4},        {4, 2, 8 + 10},   {4, 1, 8},         {8, 2, 16 + 10},
                  {16, 3, 32 + 20}, {32, 4, 64 + 30}, {128, 5, 256 + 40}};
    int ammunition = 0;
    for (const auto& [tile, combo, points] : swipes) {
        EXPECT_FALSE(Fighter().IsFever || Fighter().IsLaserBullet);
        const int score = Globals.Score;
        Game().SetBoard({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, tile, 0, tile}});
        Do("swipe left; wait 3");
        EXPECT_EQ(Manager().Combo, combo);
        EXPECT_EQ(Globals.Score - score, points);
        EXPECT_EQ(Fighter().MoveNum, ammunition += static_cast<int>(std::log2(tile)));
    }
    EXPECT_TRUE(Fighter().IsFever && Fighter().IsLaserBullet);

    Do("board 0,0,0,0/0,0,0,0/0,0,0,0/0,0,0,2; swipe left");
    EXPECT_EQ(Manager().Combo, 0);
}

TEST_F(BoardTest, IronTakesTheSmallestTileOfAFullBoardOrNone) {
    Do("play 4x4 1; board 8,8,8,8/8,4,8,8/8,8,4,8/8,8,8,8");
    Manager().CreateIronBlock(Vec3(0));
    EXPECT_EQ(BoardValues(), (Rows{{8, 8, 8, 8}, {8, -1, 8, 8}, {8, 8, 4, 8}, {8, 8, 8, 8}}));

    const Rows unbreakable(4, {2048, -1, 2048, 2048});
    Game().SetBoard(unbreakable);
    Manager().CreateIronBlock(Vec3(0));
    EXPECT_EQ(BoardValues(), unbreakable);
}

TEST_F(BoardTest, TheHammerStrikesOnTheSecondTapOfOneTile) {
    Do("set UserData.SkillLevel[8] 10; play 4x4 1; board -1,4,0,0/0,0,0,0/0,0,0,0/0,0,0,0");
    Do("grant BlockDestroy; tap BlockDestroy");
    TapCell(0, 1);
    TapCell(0, 0);
    Do("swipe down");
    EXPECT_EQ(BoardValues()[0], (std::vector{-1, 4, 0, 0}));

    TapCell(0, 0);
    EXPECT_EQ(BoardValues()[0], (std::vector{0, 4, 0, 0}));
    EXPECT_TRUE(Game().WaitUntil(IsPlaying, 1));
}

TEST_F(BoardTest, AHammerGivenBackForgetsItsSelection) {
    Do("set UserData.SkillLevel[8] 10; set Globals.IsRemoveAds 1; play 4x4 1; grant BlockDestroy");
    Do(kStuckBoard);
    Do("wait 0.2; tap BlockDestroy");
    TapCell(2, 2);
    TapWhenReady("ContinueYesBtn");

    TapWhenReady("BlockDestroy");
    TapCell(2, 2);
    EXPECT_EQ(BoardValues()[2][2], 256);
    TapCell(2, 2);
    EXPECT_EQ(BoardValues()[2][2], 0);
}

}  // namespace
}  // namespace qv
