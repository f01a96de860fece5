/*
 * Drives the main menu and what opens from it: the stage list, options, cloud popup, tutorial
 * book, links and the coin reward fetched over HTTP. Tests send scripted taps, then read the
 * visible widgets, the global records or the links that the host was asked to open. OpenStages and
 * TurnPages hold the two sequences that several tests share. The reward test runs a real local
 * server on its own thread, and the game reaches it through the configured address.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_router.h"
#include "foundation/data/text_manager.h"
#include "platform/device.h"
#include "platform/http.h"
#include "support/game_test.h"
#include "ui/menu/ui_stage_select.h"
#include "ui/panels/ui_tutorial_panel.h"

namespace qv {
namespace {

class MainMenu : public GameTest {
protected:
    // Enters the scene first and then sets the records, so that they are in place when the board
    // button is tapped. Without the completed tutorial the button would lead to the Tutorial scene
    // instead of the list. The assertion ends only this helper, not the calling test.
    void OpenStages(std::string_view button, Game_QuarnTypeTag board, int nextStage) {
        Do("scene Main");
        Globals.IsTutorialComplete = true;
        UserData.ClearStage[Index(board)] = nextStage;
        Do(fmt::format("tap {}; wait 2.5", button));
        ASSERT_EQ(Globals.GameQuarnType, board);
    }
    // The taps follow one another without a wait, and a single pause at the end lets the last turn
    // settle before the caller looks at the page.
    void TurnPages(int count) {
        for (int i = 0; i < count; ++i) Do("tap _rightBtn");
        Do("wait 1.1");
    }
};

TEST_F(MainMenu, ABoardLeadsToTheTutorialUntilThatIsComplete) {
    // The board has already been chosen when OptionBtn is tapped, so the options must not open
    // over the change of scene.
    Do("scene Main; tap EasyBtn; tap OptionBtn");
    EXPECT_FALSE(CanTap("CloseBtn"));
    WaitForScene("Tutorial");
}

TEST_F(MainMenu, TheStageListOpensAtTheNextStageAndStartsAnUnlockedOne) {
    OpenStages("EasyBtn", Game_QuarnTypeTag::Game_5x5, 7);
    EXPECT_FLOAT_EQ(FindInWorld<Ui_StageSelect>()->ScrollViewContentObj->AnchoredPosition().y, 155);
    EXPECT_TRUE(Shows("CLEAR"));
    EXPECT_TRUE(CanTap("Stage7"));
    EXPECT_FALSE(CanTap("Stage8"));

    Do("back; wait 1");
    EXPECT_FALSE(CanTap("YesBtn"));
    // With 7 as the next stage, 6 is already cleared, which shows that a cleared stage can be
    // played again.
    Do("tap EasyBtn; wait 2.5; tap Stage6");
    WaitForScene("Play");
    EXPECT_EQ(Globals.StageNumber, 6);
}

// The stars of cleared stages stand out over their frames' corners, and the list opens on the next stage's row.
TEST_F(MainMenu, TheRowThatTheListOpensOnShowsItsStarsWhole) {
    OpenStages("EasyBtn", Game_QuarnTypeTag::Game_5x5, 7);
    const Rect list = ScreenRect(*FindObject("StageScrollRect"));
    for (const char* stage : {"Stage5", "Stage6"}) {
        const Rect star = ScreenRect(*FindObject(stage)->FindByName("Outline"));
        EXPECT_LE(star.max.y, list.max.y) << stage;
        EXPECT_GE(star.min.x, list.min.x) << stage;
    }
}

TEST_F(MainMenu, TheLargestBoardShowsNoStageAboveAHundred) {
    OpenStages("HardBtn", Game_QuarnTypeTag::Game_6x6, 100);
    Do("wait 2");
    EXPECT_TRUE(CanTap("Stage100"));
    EXPECT_FALSE(Shows("101"));
}

TEST_F(MainMenu, OnePressOfBackGoesOneStep) {
    Do("scene Main; tap OptionBtn; tap TutorialBtn");
    EXPECT_TRUE(Shows("THE BOARD"));
    Do("back; wait 0.1");
    EXPECT_TRUE(CanTap("CloseBtn"));
    // Back is pressed while the save popup is up. Two seconds later the options are still open, so
    // the press did not go through to them.
    Do("tap SaveBtn; back; wait 2");
    EXPECT_TRUE(CanTap("CloseBtn"));
    Do("back");
    EXPECT_TRUE(CanTap("EasyBtn"));
    Do("back");
    EXPECT_TRUE(CanTap("YesBtn"));
}

TEST_F(MainMenu, OptionsWrapTheLanguageAndAreKept) {
    // One step left of English is Korean, and a second wraps round to China_bun. The final back
    // opens the quit question, whose text must already be in the new language before any restart.
    Do("scene Main; tap OptionBtn; tap VolumnSlider; tap LanguageLeftBtn; tap LanguageLeftBtn; tap CloseBtn; back");
    EXPECT_TRUE(Shows(Localized(0, "penelty_propose")));
    Restart();
    Do("scene Main");
    EXPECT_EQ(TextManager::GetInstance().SystemLanguage, LanguageTag::China_bun);
    EXPECT_FALSE(UserData.IsOnVolumn);
}

TEST_F(MainMenu, TheCloudPopupGoesWhileTimeStandsStill) {
    Do("scene Main; tap OptionBtn");
    Time::SetScale(0);
    Do("tap SaveBtn");
    ASSERT_TRUE(Game().WaitUntil([] { return Shows("Complete Save"); }));
    // The scale is still zero, so the popup can go only if its delay runs on time that the scale
    // does not stop.
    Do("wait 1.1");
    EXPECT_TRUE(CanTap("CloseBtn"));
}

TEST_F(MainMenu, ReadingHowToPlayPaysOnce) {
    // The first reading has 15 pages, so the last is 14 turns away: the drag makes one, the 12
    // taps bring the count to 13, and one more tap uncovers the OK button.
    Do("scene Main; tap HowToPlayBtn; tap _yesBtn; drag 600 640 200 640");
    TurnPages(12);
    EXPECT_FALSE(CanTap("_tutorialOkBtn"));
    TurnPages(1);
    Do("tap _tutorialOkBtn");
    EXPECT_EQ(UserData.Money, 1000);

    Do("tap HowToPlayBtn");
    // The second reading has 14 pages and asks no question first, so 13 turns reach the end. OK
    // belongs to the last page alone, and pressing it again leaves the money at 1000.
    TurnPages(13);
    EXPECT_FALSE(CanTap("_rightBtn"));
    Do("tap _leftBtn; wait 1.1");
    EXPECT_FALSE(CanTap("_tutorialOkBtn"));
    TurnPages(1);
    Do("tap _tutorialOkBtn");
    EXPECT_EQ(UserData.Money, 1000);
}

TEST_F(MainMenu, TheBookShowsADotForEachOfItsPages) {
    const auto shownDots = [] {
        std::vector<float> xs;
        // Dots that are not needed stay among the children as inactive objects, so only the active
        // ones are counted.
        for (const Object* dot : FindInWorld<Ui_TutorialPanel>()->TutorialPageImgParent->Children()) {
            if (dot->IsActive()) xs.push_back(dot->AnchoredPosition().x);
        }
        return xs;
    };
    const auto dots = [&] { return shownDots().size(); };
    Do("scene Main; tap HowToPlayBtn; tap _yesBtn");
    EXPECT_EQ(dots(), 15u);
    Do("tap _pageBackBtn");
    // As a record loaded from the cloud may bring it, without leaving the menu.
    Globals.IsTutorialComplete = true;
    Do("tap HowToPlayBtn");
    EXPECT_EQ(dots(), 14u);
    TurnPages(13);
    EXPECT_FALSE(CanTap("_rightBtn"));
    // The marker of the current page must stand on the last visible dot, which fails if the dots
    // are laid out for one page count and the marker for another.
    EXPECT_FLOAT_EQ(FindInWorld<Ui_TutorialPanel>()->TutorialNowPageImg->Self().AnchoredPosition().x,
                    shownDots().back());
}

TEST_F(MainMenu, ALinkWithoutAnAddressLeadsToTheHelpPagesOrIsPlainlyOff) {
    Do("scene Main; wait 1");
    EXPECT_FALSE(CanTap("MoreGamesMenuBtn"));
    Do("tap 64 1216; wait 0.1; back");
    EXPECT_FALSE(CanTap("MoreGamesBtn"));
    Do("tap NoBtn; tap OptionBtn");
    EXPECT_FALSE(CanTap("FacebookBtn"));
    // With no help address the button falls back to the how-to-play book, which asks its question
    // first.
    Do("tap HelpBtn; tap _yesBtn; wait 0.5");
    EXPECT_TRUE(Shows(Localized(0, "tutorial_title")));
    Do("back; wait 0.1");
    EXPECT_TRUE(CanTap("CloseBtn"));
    EXPECT_FALSE(Shows("not set up"));
    EXPECT_THAT(Game().Host.links.opened, testing::IsEmpty());
}

TEST_F(MainMenu, EachLinkOpensItsAddressOnceThatIsSetUp) {
    options.settings.addresses = {.developerPage = "https://store.invalid/dev",
                                  .helpKorean = "https://help.invalid/ko",
                                  .helpEnglish = "https://help.invalid/en",
                                  .socialPage = "https://social.invalid/"};
    // The developer page is opened twice, once from the menu and once from the quit panel that
    // back brings up. Help follows the language: English at first, Korean after one step left.
    Do("scene Main; wait 1; tap MoreGamesMenuBtn; back; tap MoreGamesBtn; tap NoBtn; tap OptionBtn");
    Do("tap HelpBtn; tap LanguageLeftBtn; tap HelpBtn; tap FacebookBtn");
    EXPECT_THAT(Game().Host.links.opened,
                testing::ElementsAre("https://store.invalid/dev", "https://store.invalid/dev",
                                     "https://help.invalid/en", "https://help.invalid/ko", "https://social.invalid/"));
}

// Answers each POST, whatever its path, with the current body. The handler keeps a reference to
// that body, so the caller must declare it before the server. The port is bound before the thread
// starts, which makes the address known early, and the constructor returns only once the server is
// running.
struct RewardServer {
    explicit RewardServer(const std::atomic<const char*>& body) {
        server.Post(".*", [&body](auto&, auto& reply) { reply.body = body.load(); });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return; without it the join that follows would wait for
    // ever.
    ~RewardServer() { server.stop(); }

    httplib::Server server;
    std::string address;
    // Declared last so that it is destroyed first: jthread joins in its destructor while the
    // server it uses still exists.
    std::jthread thread;
};

TEST_F(MainMenu, OnlyAPositiveWholeRewardIsGranted) {
    // Atomic because the test writes it while the server's thread reads it.
    std::atomic<const char*> body;
    const RewardServer server(body);
    options.settings.addresses.rewardServer = server.address;
    // Zero, negative, fractional, non-numeric and too large replies give nothing, while white
    // space around a number is accepted. 99999999999 does not fit in a 32-bit int, so it must be
    // refused and not wrapped into some other amount.
    const std::pair<const char*, int> replies[] = {{"", 0},       {"0", 0},           {"-5", 0},     {"1.5", 0},
                                                   {"<html>", 0}, {"99999999999", 0}, {" 7\r\n", 7}, {"\t250\n", 250}};
    for (const auto& [reply, coins] : replies) {
        body = reply;
        const int before = UserData.Money;
        // Entering the menu sends the request. The loop below keeps running frames until it is
        // done, and comparing with the earlier balance keeps the cases independent of each other.
        Do("scene Main");
        while (Device().http.IsBusy()) Game().Frame();
        EXPECT_EQ(UserData.Money - before, coins) << reply;
    }
    EXPECT_TRUE(Shows("X250"));
}

}  // namespace
}  // namespace qv
