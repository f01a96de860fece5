/*
 * Plays through the bonus between two stages, from the crossing UFO over the slot machine to the
 * start of the next stage. Tests clear a stage by destroying its formation, tap their way through
 * the offer or let it pass, and then check that play is on again. Several of them interrupt this
 * path with a pause, a raised hammer or a lost run. The count of stage starts shows whether two
 * ways of resuming have each started the stage.
 */
#include "game/run_test.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_slot_page.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

class BonusTest : public RunTest {
protected:
    static int SkillButtons() {
        int count = 0;
        for (int skill = 0; skill < kCountOf<SkillType>; ++skill)
            count += CanTap(NameOf(static_cast<SkillType>(skill)));
        return count;
    }

    void ClearFifthStage(std::string board) {
        Do("play " + board + " 5");
        // Counting begins once the fifth stage is running and before it is cleared, so the one
        // start expected later is that of the sixth.
        CountStageStarts();
        DestroyFormation();
    }

    void ExpectStageRunsOnce(int stage) {
        ASSERT_TRUE(Game().WaitUntil(IsPlaying));
        // Play is already on at this point; the further six seconds give a second, unwanted start
        // the time to show up in the count.
        Game().Wait(6);
        EXPECT_EQ(Globals.StageNumber, stage);
        EXPECT_EQ(stageStarts, 1);
        EXPECT_FALSE(Formation().IsFinishStage());
    }
};

TEST_F(BonusTest, TheUfoLeadsToASkill) {
    ClearFifthStage("4x4");
    TapWhenReady("SpaceShipImg");
    TapWhenReady("SelectBtn");
    ExpectStageRunsOnce(6);
    EXPECT_EQ(SkillButtons(), 1);
    EXPECT_EQ(UserData.ClearStage[0], 6);
}

TEST_F(BonusTest, AMissedUfoStartsTheNextStage) {
    ClearFifthStage("4x4");
    ExpectStageRunsOnce(6);
    EXPECT_EQ(SkillButtons(), 0);
}

TEST_F(BonusTest, TheEasyBoardSpinsAtOnceAndAnAdvertDoublesTheCharge) {
    Do("play 5x5 5");
    CountStageStarts();
    int charges = 0;
    // The listener is added before the stage is cleared, as the slot machine opens on this board
    // without a tap on the UFO. The advert makes the event fire a second time, hence two charges.
    Manager().UiMgr().PlayUi->SlotPage->OnSelectSkill.AddListener(CurrentField(), [&charges](SkillType) { ++charges; });
    DestroyFormation();
    TapWhenReady("RetryBtn");
    WatchAdvert();
    ExpectStageRunsOnce(6);
    EXPECT_EQ(charges, 2);
}

TEST_F(BonusTest, TheHardBoardDropsIronAndTheOfferCanBeThrownAway) {
    ClearFifthStage("6x6");
    // The iron is already on the board when the formation has been destroyed, before the UFO is
    // tapped.
    EXPECT_TRUE(Board().FindBlock(kIronBlockNumber));
    TapWhenReady("SpaceShipImg");
    TapWhenReady("TrashCanBtn");
    ExpectStageRunsOnce(6);
    EXPECT_EQ(SkillButtons(), 0);
}

TEST_F(BonusTest, PlayResumesAfterTheTimedUfosSlotMachine) {
    Do("set Globals.ShowBonusStageTime 8; play 4x4 1; grant Timer");
    TapWhenReady("SpaceShipImg");
    TapWhenReady("TrashCanBtn");
    ASSERT_TRUE(Game().WaitUntil(IsPlaying, 3));
    EXPECT_TRUE(CanTap("Timer"));
}

TEST_F(BonusTest, AStageClearedUnderTheSlotMachineWaitsForIt) {
    Do("set Globals.ShowBonusStageTime 15; play 4x4 1; grant Timer");
    CountStageStarts();
    TapWhenReady("SpaceShipImg");
    Game().Wait(0.2f);
    DestroyFormation();
    // Any one of these would mean play under the open slot machine: a board that takes swipes, a
    // fighter that is not stopped, or a skill that can be tapped.
    const auto isAnythingLive = [] { return Board().IsStartQuarn || !Fighter().IsStop || CanTap("Timer"); };
    EXPECT_FALSE(Game().WaitUntil(isAnythingLive, 8));

    Do("tap TrashCanBtn");
    ExpectStageRunsOnce(2);
    EXPECT_TRUE(CanTap("Timer"));
}

TEST_F(BonusTest, AnOverlayOfThePausePageLeavesTheFieldHeldUnderTheSlotMachine) {
    Do("set Globals.ShowBonusStageTime 8; play 4x4 1");
    TapWhenReady("SpaceShipImg");
    Game().Wait(0.2f);
    // Switching the game off and on again must not release what the slot machine holds, so fighter
    // and formation stay stopped until the offer is thrown away.
    Manager().SetActiveSubGame(false);
    Manager().SetActiveSubGame(true);
    EXPECT_FALSE(Game().WaitUntil([] { return !Fighter().IsStop || !Formation().IsStop; }, 3));
    TapWhenReady("TrashCanBtn");
    EXPECT_TRUE(Game().WaitUntil(IsPlaying, 3));
}

TEST_F(BonusTest, TheBonusWaitsForARaisedHammerAndTheBoardStaysHeld) {
    Do("play 5x5 5; board 2,4,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0/0,0,0,0,0; grant BlockDestroy; tap BlockDestroy");
    CountStageStarts();
    DestroyFormation();
    // While the hammer is raised the slot machine has to wait. The two taps below strike the tile
    // and let it open, and the board then stays held until SelectBtn is tapped.
    EXPECT_FALSE(Game().WaitUntil([] { return CanTap("SelectBtn"); }, 5));
    TapCell(0, 0);
    TapCell(0, 0);
    EXPECT_FALSE(Game().WaitUntil([] { return Board().IsStartQuarn || !Fighter().IsStop; }, 4));
    Do("tap SelectBtn");
    ExpectStageRunsOnce(6);
}

TEST_F(BonusTest, ABonusEarnedWhileLosingIsOwedToTheContinue) {
    Do("set Globals.IsRemoveAds 1; play 4x4 10");
    CountStageStarts();
    Do(kStuckBoard);
    Game().Wait(0.2f);
    // The stage is cleared after the board got stuck, so the UFO appears only once the continue is
    // taken.
    DestroyFormation();
    TapWhenReady("ContinueYesBtn");
    TapWhenReady("SpaceShipImg");
    TapWhenReady("SelectBtn");
    ExpectStageRunsOnce(11);
}

TEST_F(BonusTest, AContinueLeavesTheStartToAUfoStillCrossing) {
    Do("set Globals.IsRemoveAds 1");
    ClearFifthStage("4x4");
    Game().Wait(1);
    // The run is lost while the UFO may still be crossing. Both the continue and the end of the
    // bonus could start stage 6, and exactly one start is allowed.
    Fighter().IsLife = false;
    if (CanTap("SpaceShipImg")) Do("tap SpaceShipImg");
    TapWhenReady("ContinueYesBtn");
    ExpectStageRunsOnce(6);
}

}  // namespace
}  // namespace qv
