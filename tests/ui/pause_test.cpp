/*
 * Pauses a running 5x5 game and walks through the overlays reached from the pause panel: shop,
 * skills, fighters, options, help, quitting and the debug panel. The checks follow two pieces of
 * shared state, the time scale and Globals.IsPauseGame, which must agree with whatever is on top.
 * Other tests make sure that overlays opened earlier pick up a new language or a loaded record,
 * and that quitting books the run's score and money once.
 */
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/text_input.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "support/game_test.h"
#include "ui/debug/ui_debug.h"

namespace qv {
namespace {

class PauseTest : public GameTest {
protected:
    void Pause() { Do("play 5x5 1; wait 2; back; wait 0.1"); }
};

TEST_F(PauseTest, EachBackLeavesOneOverlay) {
    Pause();
    // Opening the skill overlay moves the money of the run into the player's own: 0 and 500 become
    // 500. Time runs while this overlay is up and stops again on the return to the pause panel.
    Do("set UserData.Money 0; set Globals.NowMoney 500; tap _skillBtn; wait 0.1");
    EXPECT_EQ(UserData.Money, 500);
    EXPECT_EQ(Time::Scale(), 1);
    Do("tap GoldAddBtn; wait 0.1");
    EXPECT_TRUE(CanTap("AdsBtn"));
    Do("back; wait 0.1");
    EXPECT_TRUE(CanTap("LevelupBtn"));
    Do("back; wait 0.1");
    EXPECT_EQ(Time::Scale(), 0);

    Do("tap _shopBtn; wait 0.1; back; wait 0.1; tap _fighterBtn; wait 0.1; tap _levelupBtn");
    EXPECT_EQ(UserData.CurrentPlayerLevel(), 2);
    EXPECT_FALSE(CanTap("_leftMoveBtn"));
    // The first back leaves the fighter overlay and the second only closes the quit question, so
    // the pause panel is still there afterwards.
    Do("back; wait 0.1; tap _exitBtn; back; wait 0.1");
    EXPECT_TRUE(CanTap("_continueBtn"));
    EXPECT_FALSE(CanTap("_debugBtn"));
    Do("back; wait 0.1");
    EXPECT_FALSE(Globals.IsPauseGame);
}

TEST_F(PauseTest, HelpWithoutAnAddressShowsTheHowToPlayPagesOverTheHiddenGame) {
    Pause();
    Do("tap _optionBtn; tap HelpBtn; wait 0.1");
    EXPECT_FALSE(CanTap("_continueBtn"));
    Do("tap _rightBtn; wait 1.1");
    EXPECT_TRUE(Shows(Localized(1, "tutorial_title")));
    Do("back; wait 0.1");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(CanTap("CloseBtn"));

    // The book's own back button must lead to the same place as the back key: the options, from
    // which one more press reaches the pause panel.
    Do("tap HelpBtn; tap _pageBackBtn; wait 0.1; back; wait 0.1");
    EXPECT_TRUE(CanTap("_continueBtn"));
    EXPECT_EQ(Time::Scale(), 0);
    Do("back; wait 0.1");
    EXPECT_FALSE(Globals.IsPauseGame);
}

TEST_F(PauseTest, ReopeningAtOnceKeepsTheGamePausedUnderAnOverlay) {
    Pause();
    // The shop is tapped with no wait after continue, and the second that follows gives anything
    // the resume had started time to finish. It must not unpause the game under the overlay.
    Do("tap _continueBtn; background; foreground; tap _shopBtn; wait 1");
    EXPECT_TRUE(Globals.IsPauseGame);
}

TEST_F(PauseTest, QuittingRecordsTheRunBeforeTheAdvertAndOnlyOnce) {
    Pause();
    // Restarting straight after the taps leaves only what was already saved, so the score and
    // money must have been written before anything that comes after OK.
    Do("set UserData.Money 0; set Globals.Score 7000; set Globals.NowMoney 100; tap _exitBtn; tap OkBtn; tap OkBtn");
    Restart();
    Do("scene Shop");
    EXPECT_EQ(UserData.HighScore[Index(Game_QuarnTypeTag::Game_5x5)], 7000);
    EXPECT_EQ(UserData.Money, 100);

    // This time the flow runs on to the leaderboard. A second payment from the double tap would
    // show as 200.
    Pause();
    Do("set UserData.Money 0; set Globals.NowMoney 100; tap _exitBtn; tap OkBtn; tap OkBtn");
    WaitForScene("LeaderBoard");
    EXPECT_EQ(UserData.Money, 100);
}

TEST_F(PauseTest, ALanguageChangeReachesTheOverlays) {
    Pause();
    // Opens the skill and fighter overlays once in the old language, so that the later checks meet
    // overlays which have already filled in their texts.
    Do("tap _skillBtn; wait 0.1; back; tap _fighterBtn; wait 0.1; back; tap _optionBtn; wait 0.1");
    Do("tap LanguageRightBtn; tap TutorialBtn; wait 0.1; back; wait 0.1; back; wait 0.1; tap _skillBtn; wait 0.1");
    EXPECT_FALSE(Shows("Total level-ups"));
    // A placeholder left in the text would mean that the new translation was shown without its
    // number.
    EXPECT_FALSE(Shows("{x}"));
    Do("back; tap _fighterBtn; wait 0.1");
    EXPECT_FALSE(Shows("DAMAGE"));
}

TEST_F(PauseTest, ACloudLoadReachesOverlaysThatWereOpenedBeforeIt) {
    Do("scene Intro; set UserData.PlayerLevel[0] 4; set UserData.SkillLevel[3] 7; set UserData.Money 9000");
    // The save holds level 4, skill level 7 and 9000 coins. The local values are changed only
    // afterwards, so that the load has something to undo.
    Do("scene Main; tap OptionBtn; tap SaveBtn; wait 2; set UserData.PlayerLevel[0] 9");
    UserData.SkillLevel.fill(Globals.MaxSkillLevel);
    Pause();
    Do("tap _skillBtn; back; tap _fighterBtn; back; tap _optionBtn; tap LoadBtn; wait 2; back; tap _fighterBtn");
    EXPECT_TRUE(Shows("LV.4"));
    EXPECT_TRUE(CanTap("_levelupBtn"));
    Do("back; tap _skillBtn");
    EXPECT_TRUE(Shows("LV.7"));
    // One skill at level 7 is six steps above level 1 and the others add none, hence 6.
    EXPECT_TRUE(Shows("Total level-ups: 6"));
    EXPECT_TRUE(CanTap("LevelupBtn"));
}

TEST_F(PauseTest, TheDebugPanelSetsTheSpeedAndIgnoresValuesOutOfRange) {
    options.settings.debug.enabled = true;
    Pause();
    Do("tap _debugBtn; wait 0.1; tap TimeX3; tap Timer");
    const Ui_Debug& panel = *FindInWorld<Ui_Debug>();
    // Only 12 is taken. 13a is no whole number, and 0 and 201 are out of range, so each leaves the
    // stage as it was.
    for (const char* text : {"12", "13a", "0", "201"}) panel.StageInputField->SetText(text);
    panel.SlotStageInputfield->SetText("0");
    EXPECT_EQ(Globals.StageNumber, 12);
    EXPECT_EQ(Globals.GetSkillEveryStage, 5);

    Do("tap BackBtn");
    EXPECT_EQ(Time::Scale(), 0);
    Do("tap _continueBtn");
    // The chosen speed does not apply while the game is paused; it takes effect on resuming.
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_TRUE(FindObject("Timer"));
}

}  // namespace
}  // namespace qv
