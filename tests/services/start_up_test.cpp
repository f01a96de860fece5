/*
 * Starts the game under settings a test has put in `options` and follows it through its first
 * scenes by taps, waits and scene names. A test that varies the device writes `options` before the
 * start or Restart() that should see it. Answers and saves stay in the data folder across a
 * Restart(), so a test that needs a device without earlier answers appends a subfolder to
 * `options.dataFolder` first. The PublisherServer tests serve the list of games from an object
 * that must outlive the run that reads it.
 */
#include "engine/scene/world.h"
#include "foundation/media/audio_manager.h"
#include "services/ads/ads_manager.h"
#include "services/games/gpgs_manager.h"
#include "services/publisher_server.h"
#include "services/sdk/reward.h"
#include "support/allocations.h"
#include "support/game_test.h"
#include "support/gradient_pictures.h"

namespace qv {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, AKoreanDeviceIsAskedForBothConsentsOnce) {
    options.settings.device.language = "ko";
    WaitForScene("Agree");
    Do("tap AgreeUseBtn; wait 3");
    // One consent is not enough: three seconds after the first tap the scene is still the same.
    EXPECT_EQ(CurrentSceneName(), "Agree");
    Do("tap AgreeInfoBtn; back");
    EXPECT_TRUE(Shows("2030년 3월 9일"));
    // Back was pressed in the same step as the second consent, and there it must not end the game.
    EXPECT_FALSE(Game().Host.core.process.IsQuitting());
    WaitForScene("Intro");
    // The data folder is unchanged, so the answers of the first run are found and 2.5 seconds are
    // enough to reach Intro with no tap at all.
    Restart().Wait(2.5f);
    EXPECT_EQ(CurrentSceneName(), "Intro");
}

TEST_F(StartUp, AGermanDeviceGoesOnOnlyWithConsentAndAnAmericanOneAtOnce) {
    options.settings.device.country = "DE";
    WaitForScene("Gdpr");
    Do("tap DisagreeBtn");
    EXPECT_TRUE(Game().Host.core.process.IsQuitting());
    // The refusal is not kept as an answer: the same device, started again, gets the question
    // again and may still agree.
    Restart();
    TapWhenReady("AgreeBtn");
    WaitForScene("Intro");

    options.settings.device.country = "US";
    // Appends a subfolder, in which the German consent is not found. Without it, reaching Intro
    // would say nothing about the country.
    options.dataFolder /= "another device";
    Restart().Wait(2.5f);
    EXPECT_EQ(CurrentSceneName(), "Intro");
}

// Both privacy questions, at the start and from the options, offer their details only where there is a page of them.
TEST_F(StartUp, LearnMoreIsOffUntilTheConsentPageIsSetUp) {
    options.settings.device.country = "DE";
    for (const std::string page : {"", "https://consent.invalid/"}) {
        options.settings.addresses.consentPageAndroid = page;
        // The second pass nests one folder deeper than the first, so the consent given in the
        // first pass does not hide the question in the second.
        options.dataFolder /= "another device";
        Restart();
        WaitForScene("Gdpr");
        EXPECT_EQ(CanTap("DetailBtn"), !page.empty());
        // The button is tapped even when it is off. The count of opened links below then shows
        // that such a tap did nothing.
        Do("tap DetailBtn; tap AgreeBtn");
        WaitForScene("Intro");
        Do("scene Main; wait 1; tap OptionBtn; tap GdprBtn");
        EXPECT_EQ(CanTap("DetailBtn"), !page.empty());
        Do("tap DetailBtn; wait 0.5");
        EXPECT_FALSE(Shows("not set up"));
        // One link from the question at the start and one from the options make 2. With no page
        // both taps are dead, which makes 0.
        EXPECT_EQ(Game().Host.links.opened.size(), page.empty() ? 0u : 2u);
    }
}

TEST_F(StartUp, AGoodListLeadsToTheMoreGamesScreenFromTheSecondStartOn) {
    PublisherServer publisher;
    publisher.list = ListOf(publisher.base, 12);
    options.settings.addresses = {.promotionList = publisher.base + "/list", .storePage = "https://store.invalid/{0}"};
    // The first run has time to fetch the list and still goes on to Intro. Only the run after it
    // opens on the list.
    Game().Wait(2.5f);
    EXPECT_EQ(CurrentSceneName(), "Intro");
    Restart();
    WaitForScene("MoreGame");
    Do("tap Game5");
    // The {0} of the store address is filled from the tapped game, and one tap opens exactly one
    // link.
    EXPECT_THAT(Game().Host.links.opened, testing::ElementsAre(testing::StartsWith("https://store.invalid/a.tavrin.")));
    Do("tap StartBtn");
    WaitForScene("Intro");
}

// Fitted to the screen, the more-games screen's large pictures still fit the renderer's atlas together, so that a
// frame of it makes none of them again.
TEST_F(StartUp, TheMoreGamesScreenKeepsItsPicturesOnEveryScreen) {
    PublisherServer publisher;
    publisher.list = ListOf(publisher.base, 12);
    publisher.pictures["BG_IMG_URL_COL.png"] = pictures::PngOf(pictures::Gradients({1440, 2560}), 8);
    // At full size the 5 + 12 = 17 icons would hold 17 x 1024 x 1024, about 17.8 million pixels,
    // besides the background. Only pictures reduced to what the screen needs keep the atlas from
    // overflowing.
    const std::string icon = pictures::PngOf(pictures::Gradients({1024, 1024}), 8);
    for (const char* name : {"GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"})
        publisher.pictures[std::string(name) + ".png"] = icon;
    for (int game = 0; game < 12; ++game) publisher.pictures[std::to_string(game) + ".png"] = icon;
    options.settings.addresses.promotionList = publisher.base + "/list";
    for (const glm::ivec2 screen : {glm::ivec2(720, 1280), {1440, 2560}, {2160, 3840}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        options.settings.screen = {screen.x, screen.y};
        options.dataFolder /= "another device";
        // On a new data folder the first run only gets the list, so it takes a second one to show
        // the screen.
        Restart().Wait(2.5f);
        Restart();
        WaitForScene("MoreGame");
        // The first drawing may still make pictures. Only the second one is counted, and it must
        // allocate nothing.
        Game().Draw();
        const std::size_t before = AllocationCount();
        Game().Draw();
        EXPECT_EQ(AllocationCount() - before, 0u);
    }
}

TEST_F(StartUp, WithoutADeveloperPageMoreGamesComesToLifeWithTheList) {
    PublisherServer publisher;
    publisher.list = ListOf(publisher.base, 12);
    // Assigning the whole struct leaves the addresses not named here at their defaults, the
    // developer's page among them.
    options.settings.addresses = {.promotionList = publisher.base + "/list", .storePage = "https://store.invalid/{0}"};
    WaitForScene("Intro");
    Do("wait 3; back");
    // Waits until the button can be tapped, as it depends on a list that arrives during this same
    // run.
    TapWhenReady("MoreGamesBtn");
    WaitForScene("MoreGame");
}

TEST_F(StartUp, ASilentRewardServerEndsInALoggedErrorAndNoReply) {
    const PublisherServer publisher;
    options.settings.addresses.rewardServer = publisher.base + "/silent";
    Game();
    Object& holder = Object::Create("Holder");
    // The game moves on through its scenes while the request is pending, and the holder has to
    // survive that.
    holder.KeepAcrossScenes();
    const Ref<QZ::Reward> reward = holder.Add<QZ::Reward>();
    reward->connect("AB12", "27", [](const std::string&) { FAIL(); });
    // The Ref turns empty once the component is gone, so the wait ends when the request has given
    // up. A reply would have failed the test in the callback.
    EXPECT_TRUE(Game().WaitUntil([&] { return !reward; }));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("connection error : ")));
}

TEST_F(StartUp, ACloudSaveIsLoadedInTheNextRun) {
    Do("wait 3; set UserData.Money 150; set UserData.SkillLevel[3] 7");
    GpgsManager::GetInstance().SaveGame(false);
    // Other values are set after the save, so that 150 and 7 can come only from LoadGame() in the
    // next run, not from what the device itself kept.
    Do("wait 1; set UserData.Money 1; set UserData.SkillLevel[3] 1");
    Restart().Wait(3);
    GpgsManager::GetInstance().LoadGame(false);
    Game().Wait(1);
    EXPECT_EQ(UserData.Money, 150);
    EXPECT_EQ(UserData.SkillLevel[3], 7);
}

TEST_F(StartUp, AnAdvertCardTakesAllInputMutesTheGameAndPaysOnlyWhenWatched) {
    Do("scene Main");
    int rewards = 0;
    const Scope listener;
    AdsManager& ads = AdsManager::GetInstance();
    ads.OnGetRewardVideo[Index(AdsTag::Shop)].AddListener(listener, [&] { ++rewards; });
    ads.ShowRewardVideoAds(AdsTag::Shop);
    Do("wait 0.5");
    EXPECT_THAT(ReachableButtons(), testing::ElementsAre("AdClose"));
    EXPECT_EQ(Game().Host.sound.Volume(0), 0);
    // Back closes the card after half a second, too early for a reward.
    Do("back; wait 1");
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(CanTap("EasyBtn")) << "the Back key must not reach the menu as well";
    EXPECT_EQ(Game().Host.sound.Volume(0), 1);

    ads.ShowRewardVideoAds(AdsTag::Shop);
    Do("wait 10; tap AdClose; wait 0.2");
    // The count was still 0 after the first card, so this is the one reward of the card left open
    // for ten seconds.
    EXPECT_EQ(rewards, 1);
}

TEST_F(StartUp, TheSampleMenuOpensItsPopupsAndScrollsItsList) {
    Do("scene Sample; back");
    EXPECT_TRUE(CanTap("YesBtn"));
    Do("back; tap HelpBtn; wait 0.5");
    EXPECT_TRUE(Shows("This link is not set up."));
    // The entry lies outside the visible part of the list at first. Without this check the drag
    // below would prove nothing.
    EXPECT_FALSE(Shows("Quit: "));
    Do("drag 360 120 360 700; wait 1");
    EXPECT_TRUE(Shows("Quit: "));
}

TEST_F(StartUp, CanvasesKeepTheirScaleOnTallAndWideScreens) {
    // The canvas is at least 720 x 1280 and grows along one side only. On the tall screen 1080 /
    // 1.5 = 720 fixes the width and 2340 / 1.5 gives 1560. On the wide one 1600 / 1.25 = 1280
    // fixes the height and 1200 / 1.25 gives 960.
    for (const auto& [screen, canvas] :
         {std::pair{Settings::ScreenSize{1080, 2340}, Vec2(720, 1560)}, {{1200, 1600}, Vec2(960, 1280)}}) {
        options.settings.screen = screen;
        Restart();
        EXPECT_NEAR(glm::distance(FindObject("Canvas")->Size(), canvas), 0, 0.01f);
    }
}

}  // namespace

}  // namespace qv
