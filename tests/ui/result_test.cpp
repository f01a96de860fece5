/*
 * Enters the leaderboard scene with prepared scores and checks how the result turns into ranking
 * rows, and when the review prompt appears on the way out. Values set in the Shop scene stand in
 * for a finished run. What must last is tested through Restart, and a changed data folder gives a
 * player without any record.
 */
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "services/games/gpgs_manager.h"
#include "support/game_test.h"

namespace qv {
namespace {

using ResultTest = GameTest;

TEST_F(ResultTest, TapsHurryThroughToTheRowsWithThePlayerMergedIn) {
    Do("scene Shop; set Globals.Score 650; set Globals.PlayTime 3725");
    // The middle name has 13 characters and is cut to ten plus dots, while 12 still fit. The
    // player's old row of 50 must become 650 and move between 900 and 100.
    GpgsManager::GetInstance().GoogleScores = {
        {"Twelve chars", 100}, {"あいうえおかきくけこさしす", 900}, {"Player", 50}};
    Do("scene LeaderBoard; tap 360 640");
    // 3725 seconds are one hour, two minutes and five seconds.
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
    // The first run scores 200 against a best of 300 and the second 400. The scores stay in the
    // manager between the visits, so adding instead of replacing would leave three rows.
    Do("scene LeaderBoard; wait 1; scene Shop; set Globals.Score 400; scene LeaderBoard; wait 1");
    const std::vector<ScoreData> rows = GpgsManager::GetInstance().GoogleScores;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Name, "Player");
    EXPECT_EQ(rows[1].Score, 400);
}

// Both values are needed for a link: the package name takes the place of {0} in the address.
void SetUpStorePage(Settings& settings) {
    settings.identity.packageName = "a.quarn.vexmere";
    settings.addresses.storePage = "https://store.invalid/{0}";
}

TEST_F(ResultTest, TheReviewPromptComesOnceAndTakesOneBack) {
    SetUpStorePage(options.settings);
    // Stage 19 is one too few for the prompt, while 20 brings it up when the player tries to
    // leave.
    Do("scene Shop; set Globals.StageNumber 19; scene LeaderBoard; wait 3; back; wait 1.5");
    EXPECT_FALSE(CanTap("YesBtn"));
    Do("set Globals.StageNumber 20; scene LeaderBoard; wait 3; back; wait 1.5");
    EXPECT_TRUE(CanTap("YesBtn"));
    // This back answers the prompt only; the result screen stays and no change of scene begins.
    Do("back; wait 0.1");
    EXPECT_TRUE(CanTap("_okBtn"));
    EXPECT_FALSE(Globals.IsChangeScene);

    Restart();
    // The prompt has been recorded as shown, so reaching stage 20 again after a restart does not
    // bring it back, and the next back leaves for the menu with the stage reset to 1.
    Do("scene Shop; set Globals.StageNumber 20; set Globals.IsRemoveAds 1; scene LeaderBoard; wait 3; back; wait 1.5");
    EXPECT_FALSE(CanTap("YesBtn"));
    Do("back");
    WaitForScene("Main");
    EXPECT_EQ(Globals.StageNumber, 1);
}

// The review prompt's YES leads to the store page, which wants both settings; without them the player is not asked.
TEST_F(ResultTest, TheReviewIsAskedForOnlyWhereTheStorePageIsSetUp) {
    const auto reachStageTwenty = [this] {
        Do("scene Shop; set Globals.StageNumber 20; scene LeaderBoard; wait 3; back; wait 1.5");
    };
    for (const auto& [package, storePage] :
         {std::pair{"", ""}, {"a.quarn.vexmere", ""}, {"", "https://store.invalid/{0}"}}) {
        options.settings.identity.packageName = package;
        options.settings.addresses.storePage = storePage;
        // Each round goes one folder deeper, so no earlier record of the review is found there.
        // Without this the later rounds would pass merely because the prompt had already been
        // dealt with.
        options.dataFolder /= "another device";
        Restart();
        reachStageTwenty();
        EXPECT_FALSE(CanTap("YesBtn")) << package << storePage;
        EXPECT_TRUE(CanTap("_okBtn"));
        EXPECT_TRUE(UserData.IsShowReview) << "the interstitials come as after an answer";
    }

    SetUpStorePage(options.settings);
    options.dataFolder /= "another device";
    Restart();
    reachStageTwenty();
    Do("tap YesBtn");
    // The address must arrive with {0} already replaced by the package name.
    EXPECT_THAT(Game().Host.links.opened, testing::ElementsAre("https://store.invalid/a.quarn.vexmere"));
    EXPECT_TRUE(CanTap("_okBtn"));
}

}  // namespace
}  // namespace qv
