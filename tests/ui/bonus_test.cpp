/*
 * Plays the bonus stage on the play display: the crossing UFO, the slot machine it opens and the
 * offer that follows. The fixture listens to the slot page and records granted skills and
 * finishes, so that a test can answer an offer in several ways and count the results.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/media/audio_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/play/ui_bonus_stage.h"
#include "ui/play/ui_slot_box.h"
#include "ui/play/ui_slot_page.h"
#include "ui/play_display_fixture.h"

namespace qv {
namespace {

class SlotMachineTest : public PlayDisplayTest {
protected:
    void SetUp() override {
        PlayDisplayTest::SetUp();
        Ui_SlotPage& page = *Display().SlotPage;
        page.OnSelectSkill.AddListener(page, [this](SkillType skill) { granted.push_back(skill); });
        page.OnFinishSelectSkill.AddListener(page, [this] { ++finishes; });
    }

    void SpinToOffer() {
        // Starts the records afresh, so they cover one offer even when a test spins several times.
        granted.clear();
        finishes = 0;
        Display().OnClickUfo.Invoke();
        // The offer may not be taken yet after 2.7 seconds, but is ready for an answer by 2.9.
        Game().Wait(2.7f);
        EXPECT_FALSE(CanTap("SelectBtn"));
        Game().Wait(0.2f);
    }

    // Raises the reward event directly, without showing an advertisement.
    static void PayReward() { AdsManager::GetInstance().OnGetRewardVideo[Index(AdsTag::Slot)].Invoke(); }

    std::vector<SkillType> granted;
    int finishes = 0;
};

TEST_F(SlotMachineTest, AnOfferIsAnsweredOnceWhateverFollows) {
    // The number is how many charges are granted. Waiting leaves the offer open, so the first
    // reward paid answers it and gives two; after a tap the rewards come too late.
    const std::pair<const char*, std::size_t> answers[] = {{"tap SelectBtn", 1}, {"tap TrashCanBtn", 0}, {"wait 0", 2}};
    for (const auto& [answer, charges] : answers) {
        SCOPED_TRACE(answer);
        SpinToOffer();
        const Ui_SlotBox& reel = *Display().SlotPage->SlotBox.front();
        const SkillType shown = reel.GetSkillTypeOfSlot();
        EXPECT_EQ(reel.GetImgIdxMinDistance(1),
                  std::ranges::find(reel.SlotImg, Ref(reel.GetStopSlotImg())) - reel.SlotImg.begin());

        Do(answer);
        PayReward();
        PayReward();
        // Invoked directly, this reaches the button even when a tap could not.
        Display().SlotPage->SelectBtn->OnClick.Invoke();
        Game().Wait(2);
        // Makes as many copies of the shown skill as there are charges, hence an empty list for
        // the trash can.
        EXPECT_EQ(granted, std::vector(charges, shown));
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(Display().SlotPage->IsActiveSelf());
    }
}

TEST_F(PlayDisplayTest, TheUfoWaitsUntouchableWhileTheRunIsLost) {
    Display().ShowBonusPage(false);
    Game().Wait(2);
    GameManager::GetInstance().IsGameOver = true;
    Do("wait 6; tap SpaceShipImg; wait 0.1");
    EXPECT_TRUE(Display().BonusPage->IsMove);
    EXPECT_FALSE(Display().SlotPage->IsActiveSelf());

    // The same UFO must answer a tap once the run is no longer lost.
    GameManager::GetInstance().IsGameOver = false;
    Do("wait 0.1; tap SpaceShipImg; wait 0.1");
    EXPECT_TRUE(Display().SlotPage->IsActiveSelf());
}

TEST_F(PlayDisplayTest, AMissedUfoIsReportedOnce) {
    int reports = 0;
    Display().ShowBonusPage(true);
    Display().BonusPage->OnFinishUfoMove([&reports] { ++reports; });
    Game().Wait(4.9f);
    EXPECT_EQ(reports, 0);
    // The report falls between 4.9 and 5.9 seconds after the start.
    Game().Wait(1);
    EXPECT_EQ(reports, 1);
}

TEST_F(PlayDisplayTest, GivingUpTwiceDuringACrossingLeavesOnceAndInSilence) {
    Display().ShowBonusPage(false);
    Display().ShowContinuePanel(0);
    Do("wait 0.1; tap ContinueNoBtn; wait 0.1");
    // A second fade would complete the first, and so leave early.
    Display().ContinueNoBtn->OnClick.Invoke();
    Game().Wait(0.1f);
    // Shortly after the second press the scene must still be the old one, as the first fade runs
    // its full time.
    EXPECT_EQ(GameManager::GetInstance().CurrentSceneTag(), GameSceneTag::Play);
    WaitForScene("LeaderBoard");
    EXPECT_FALSE(AudioManager::GetInstance().IsPlaying(AudioSourceType::AUDIOSRC_LOW_VOLUMN));
}

}  // namespace
}  // namespace qv
