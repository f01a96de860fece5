#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "services/games/gpgs_manager.h"
#include "support/game_test.h"

namespace qv {
namespace {

using ResultTest = GameTest;

TEST_F(ResultTest, TapsHurryThroughToTheRowsWithThePlayerMergedIn) {
    Do("scene Shop; set Globals.Score 650; set Globals.PlayTime 3725");
    GpgsManager::GetInstance().GoogleScores = {
        {"Twelve chars", 100}, {"あいうえおかきくけこさしす", 900}, {"Player", 50}};
    Do("scene LeaderBoard; tap 360 640");
    EXPECT_TRUE(Shows("01:02:05"));
    Do("tap 360 640; wait 1.2");
    EXPECT_FALSE(Shows("RANKING")) << "the first tap locks the second";

    Do("tap 360 640; wait 0.1; tap 360 640");
    EXPECT_TRUE(CanTap("_okBtn"));
    EXPECT_TRUE(Shows("あいうえおかきくけこ..."));
    EXPECT_TRUE(Shows("Twelve chars"));
    EXPECT_EQ(GpgsManager::GetInstance().GoogleScores.at(1).Name, "Player");
    EXPECT_EQ(GpgsManager::GetInstance().GoogleScores.at(1).Score, 650);
}

TEST_F(ResultTest, ASignedOutPlayerKeepsOneRowOverRuns) {
    options.settings.games.failSignIn = true;
    Do("scene Shop; set UserData.HighScore[0] 300; set Globals.Score 200");
    GpgsManager::GetInstance().GoogleScores = {{"Cara", 900}};
    Do("scene LeaderBoard; wait 1; scene Shop; set Globals.Score 400; scene LeaderBoard; wait 1");
    const std::vector<ScoreData> rows = GpgsManager::GetInstance().GoogleScores;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Name, "Player");
    EXPECT_EQ(rows[1].Score, 400);
}

TEST_F(ResultTest, TheReviewPromptComesOnceAndTakesOneBack) {
    Do("scene Shop; set Globals.StageNumber 19; scene LeaderBoard; wait 3; back; wait 1.5");
    EXPECT_FALSE(CanTap("YesBtn"));
    Do("set Globals.StageNumber 20; scene LeaderBoard; wait 3; back; wait 1.5");
    EXPECT_TRUE(CanTap("YesBtn"));
    Do("back; wait 0.1");
    EXPECT_TRUE(CanTap("_okBtn"));
    EXPECT_FALSE(Globals.IsChangeScene);

    Restart();
    Do("scene Shop; set Globals.StageNumber 20; set Globals.IsRemoveAds 1; scene LeaderBoard; wait 3; back; wait 1.5");
    EXPECT_FALSE(CanTap("YesBtn"));
    Do("back");
    WaitForScene("Main");
    EXPECT_EQ(Globals.StageNumber, 1);
}

}  // namespace
}  // namespace qv
