/*
 * Plays from the title to a cleared stage, through the result and the ranking, and then launches
 * again to see what was kept. PassTheTitle serves both launches, but SkipTheTutorial just the
 * first, since the second goes to the stage list. Score and coins are noted on the result screen,
 * and later steps compare against those two numbers.
 */
#include "game/run_test.h"
#include "playtest/autoplay.h"

namespace qv {
namespace {

// No short cuts here: everything is done by taps, swipes and the Back key.
class FirstLaunch : public RunTest {
protected:
    void PassTheTitle() {
        WaitForScene("Intro");
        ASSERT_TRUE(Game().WaitUntil([] { return Shows("TOUCH THE SCREEN"); }));
        Do("tap 360 640");
        WaitForScene("Main");
    }

    void SkipTheTutorial() {
        WaitForScene("Tutorial");
        ASSERT_TRUE(Game().WaitUntil([] { return Shows("SLIDE"); }));
        Do("tap SkipBtn");
        WaitForScene("Play");
    }
};

TEST_F(FirstLaunch, AClearedStageReachesTheResultTheRankingAndTheNextLaunch) {
    PassTheTitle();
    Do("tap EasyBtn");
    SkipTheTutorial();
    // Gives up after 120, and the assertion below then ends the test before the result steps.
    Autoplay(Game()).Run(120, [] { return Globals.StageNumber == 2; });
    ASSERT_EQ(Globals.StageNumber, 2);

    Do("tap SettingBtn; tap _exitBtn; tap OkBtn");
    WaitForScene("LeaderBoard");
    const int score = Globals.Score;
    const int coins = UserData.Money;
    EXPECT_GT(score, 0);
    EXPECT_GT(coins, 0);
    Do("wait 2.5");
    EXPECT_THAT(VisibleWords(), testing::IsSupersetOf({std::to_string(score), std::to_string(coins)}));

    Do("tap NextBtn; wait 1.2");
    EXPECT_THAT(VisibleWords(), testing::IsSupersetOf({fmt::format("BEST {}", score), std::to_string(score)}));
    Do("tap _okBtn");
    WaitForScene("Main");

    Restart();
    PassTheTitle();
    EXPECT_EQ(UserData.Money, coins);
    Do("tap EasyBtn; wait 2.5");
    EXPECT_TRUE(Shows("CLEAR"));
    // One cleared stage opens just the next one, so Stage2 can be tapped and Stage3 cannot.
    EXPECT_FALSE(CanTap("Stage3"));
    Do("tap Stage2");
    WaitForScene("Play");
    ASSERT_TRUE(Game().WaitUntil(IsPlaying));
    EXPECT_EQ(Globals.StageNumber, 2);
    EXPECT_TRUE(Shows(std::to_string(score)));
}

}  // namespace
}  // namespace qv
