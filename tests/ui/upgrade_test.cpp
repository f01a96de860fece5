/*
 * Covers the screens where coins are spent or earned, which are fighters, skills, unlocking and
 * the shop, together with the text helpers behind them. The helpers for status bars and reward
 * times are tested as plain functions without a game. The screen tests set money and levels to the
 * edge of a price or maximum, act through taps, and compare both the labels and the stored
 * records.
 */
#include "engine/scene/world.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "support/game_test.h"
#include "ui/menu/main_ui_btn_type.h"
#include "ui/upgrade/reward_time.h"
#include "ui/upgrade/status_bars.h"
#include "ui/upgrade/ui_fighter_info.h"
#include "ui/upgrade/ui_skill.h"
#include "ui/upgrade/ui_unlock_panel.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using UpgradeTest = GameTest;

// Each letter stands for a glyph; anything else is itself.
std::string Bar(std::string_view sketch) {
    // A letter's position is its sprite number, so w becomes 6 and t becomes 11. The dots only
    // fill positions that no sketch uses.
    constexpr std::string_view kLetters = "..>^..wg-brt";
    std::string text;
    for (const char letter : sketch) {
        // The dot is left out of the search because it occurs in numbers such as 1.5 and would
        // otherwise be found at position 0.
        const auto glyph = letter == '.' ? std::string::npos : kLetters.find(letter);
        text += glyph == std::string::npos ? std::string(1, letter) : "<sprite=" + std::to_string(glyph) + "> ";
    }
    return text;
}

TEST(StatusBars, ShowWhatIsOwnedAndWhatTheNextLevelAdds) {
    // Five are owned and the next level gives 6.5, which rounds up to seven marks, two of them
    // new. Nine empty ones fill up to 16, with a line break after the tenth, and the exact gain of
    // 1.5 follows.
    EXPECT_EQ(DamageBar(5, 6.5f, 16), Bar("wwwwwgg---\n------ ^1.5"));
    EXPECT_EQ(DamageBar(12, std::nullopt, 13), Bar("wwwwwwwwww\nww-"));
    EXPECT_EQ(CountBar(2, 4, 5), Bar("wwg-- ^1"));
    EXPECT_EQ(CountBar(2, 2, 3), Bar("ww-"));
    // The bar is already full, so a next level above the maximum adds neither a mark nor a gain.
    EXPECT_EQ(CountBar(3, 4, 3), Bar("www"));
    EXPECT_EQ(LaserBar(3), Bar("b > r ^1"));
    EXPECT_EQ(LaserBar(8), Bar("t > t"));
    EXPECT_EQ(LaserBar(9), Bar("t MAX"));
}

TEST(RewardTime, ReadsBackOnATwelveHourClock) {
    // Hours 0 and 12 are the special cases of a twelve-hour clock: both are written as 12 and
    // differ only in AM and PM.
    for (const auto& [hour, text] : {std::pair{0, "2031/04/09 12:07:00 AM"}, std::pair{12, "2031/04/09 12:07:00 PM"},
                                     std::pair{17, "2031/04/09 05:07:00 PM"}}) {
        const LocalTime time = ToLocalTime({.year = 2031, .month = 4, .day = 9, .hour = hour, .minute = 7});
        EXPECT_EQ(FormatRewardTime(time), text);
        EXPECT_TRUE(ParseRewardTime(text) == time) << text;
    }
    EXPECT_FALSE(ParseRewardTime("00"));
    // The shape is right but month 14 and day 39 do not exist, so the fields must be checked for
    // range as well.
    EXPECT_FALSE(ParseRewardTime("2031/14/39 05:07:00 PM"));
}

TEST_F(UpgradeTest, TheFighterInTheMiddleIsChosenAndLevelledUpToItsMaximum) {
    // One coin short of the price of 4200. The same tap succeeds once the last coin is there,
    // which leaves the money at 0 and the level at its maximum of 9.
    Do("scene Fighter; set UserData.PlayerLevel[2] 8; set UserData.Money 4199; tap _leftMoveBtn; tap _levelupBtn");
    EXPECT_TRUE(Shows("Not enough coins"));
    Do("back; wait 1; set UserData.Money 4200; tap _levelupBtn");
    EXPECT_TRUE(Shows("LEVEL MAX"));
    EXPECT_FALSE(CanTap("_levelupBtn"));

    Do("tap _rightMoveBtn; tap _rightMoveBtn; wait 0.6");
    EXPECT_TRUE(Shows("LV.1"));
    EXPECT_TRUE(CanTap("_levelupBtn"));
    Restart();
    Do("scene Fighter");
    // Moving a fighter to the middle is enough to choose it; no confirming tap came before the
    // restart.
    EXPECT_EQ(UserData.PlayerType, PlayerType::Player2);
    EXPECT_EQ(UserData.PlayerLevel[2], 9);
    EXPECT_EQ(UserData.Money, 0);
}

TEST_F(UpgradeTest, TheRouletteLandsOnTheOnlySkillLeftAndHoldsTheScreenUntilThen) {
    Do("scene Shop; set UserData.Money 999999");
    // There are nine skills. Eight at 10 and one at 9 add up to 89, so the purchase can only bring
    // the sum to 90.
    UserData.SkillLevel.fill(10);
    UserData.SkillLevel[Index(SkillType::BlockDestroy)] = 9;
    Do("scene Skill; tap LevelupBtn; back; wait 3.5");
    const Ui_Skill& screen = *FindInWorld<Ui_Skill>();
    // The level is recorded while the roulette is still turning, and the back pressed meanwhile
    // has not left the screen. The label follows later, which is why LV.9 is still shown after the
    // timer has stopped.
    EXPECT_EQ(UserData.GetAllSkillLevelSum(), 90);
    EXPECT_TRUE(screen.SelectRandomTimer.IsUpdate);
    Do("wait 0.4");
    EXPECT_FALSE(screen.SelectRandomTimer.IsUpdate);
    EXPECT_TRUE(Shows("LV.9"));
    Do("wait 1");
    EXPECT_FALSE(Shows("LV.9"));
    EXPECT_TRUE(Shows("LEVEL MAX"));
    EXPECT_TRUE(CanTap("BackBtn"));
}

TEST_F(UpgradeTest, ATapSkipsTheRouletteWithoutBuyingAgain) {
    Do("scene Skill; set UserData.Money 9000; tap LevelupBtn; wait 1; tap 360 84; wait 0.2");
    // Nine skills at level 1 plus the one level bought make 10; a tap that bought again would make
    // 11.
    EXPECT_EQ(UserData.GetAllSkillLevelSum(), 10);
    EXPECT_TRUE(Shows("LV.2"));
    EXPECT_TRUE(Shows("Total level-ups: 1"));

    const Ui_Skill& screen = *FindInWorld<Ui_Skill>();
    const std::vector<int> prices = screen.GetLevelupData("skill_levelup_money");
    const int count = static_cast<int>(prices.size());
    // The price is looked up by the level sum before the purchase, here 9.
    EXPECT_EQ(UserData.Money, 9000 - prices[9]);
    EXPECT_EQ(screen.GetLevelupMoney(count, 400), prices.back());
    // Past the end of the table the last price grows by the given step: three places beyond count
    // add 3 times 400.
    EXPECT_EQ(screen.GetLevelupMoney(count + 3, 400), prices.back() + 1200);
}

TEST_F(UpgradeTest, BackClosesTheSkillPopupBeforeTheScreen) {
    Do("scene Skill; tap Timer; wait 0.4");
    EXPECT_TRUE(Shows("LEVEL : 1"));
    Do("back; wait 0.4");
    EXPECT_FALSE(Shows("LEVEL : 1"));
    // The first back closes only the popup; leaving the screen takes a second one.
    EXPECT_FALSE(Globals.IsChangeScene);
    Do("back");
    EXPECT_TRUE(Globals.IsChangeScene);
}

TEST_F(UpgradeTest, TheSkillPopupJoinsLabelAndValueAsEachLanguageWrites) {
    // English and Korean put a colon and a space between label and value, Japanese and Chinese a
    // full-width colon without a space.
    const std::pair<LanguageTag, const char*> cases[] = {{LanguageTag::English, "Target: Every row"},
                                                         {LanguageTag::Korean, "대상: 모든 가로줄"},
                                                         {LanguageTag::Japen, "対象：すべての横列"},
                                                         {LanguageTag::China_bun, "目標：所有橫列"}};
    Do("scene Skill");
    TextManager& texts = TextManager::GetInstance();
    for (const auto& [language, target] : cases) {
        texts.SystemLanguage = language;
        // Setting the language alone does not replace the texts already loaded, so they are loaded
        // again before the popup opens.
        texts.LoadLocalizeFire();
        Do("tap HorizontalLaser; wait 0.4");
        EXPECT_TRUE(Shows(target)) << target;
        Do("back; wait 0.4");
    }
}

TEST_F(UpgradeTest, ThePanelsWithoutAnOpenerWork) {
    Do("scene Skill; set UserData.Money 19999");
    // No button is tapped to bring up these two panels, so the test finds them in the world and
    // calls them directly.
    auto& unlock = *FindInWorld<Ui_UnlockPanel>(Search::All);
    unlock.ShowUnlockPanel(MainUiBtnType::EasyBtn);
    EXPECT_FALSE(CanTap("YesBtn"));
    Do("tap NoBtn; set UserData.Money 20000");
    unlock.ShowUnlockPanel(MainUiBtnType::HardBtn);
    Do("tap YesBtn; scene Fighter");
    EXPECT_EQ(UserData.Money, 0);

    auto& info = *FindInWorld<Ui_FighterInfo>(Search::All);
    info.SetActive(true);
    info.SetFighterInfo(1);
    // The argument 1 counts from zero and means Player2, as the choice after OK confirms.
    EXPECT_TRUE(Shows("Next: power 110%"));
    Do("tap _okBtn");
    EXPECT_EQ(UserData.PlayerType, PlayerType::Player2);
    EXPECT_FALSE(info.Info.IsShow);
}

TEST_F(UpgradeTest, TheShopsCoolDownIsAMinuteWhateverTheClockDoes) {
    Do("scene Fighter; set Globals.IsRemoveAds 1; tap _goldAddBtn");
    WaitForScene("Shop");
    Do("tap AdsBtn; wait 6");
    EXPECT_EQ(UserData.Money, 1000);
    EXPECT_FALSE(CanTap("AdsBtn"));

    // Puts the clock back an hour during the cool-down. A wait measured by the clock alone would
    // now last over an hour, yet after 50 seconds it is still counting and after 60 the button
    // works again.
    Game().Host.clock.now -= 1h;
    Do("wait 50");
    EXPECT_TRUE(Shows("0:"));
    Do("wait 10; tap AdsBtn; wait 1");
    EXPECT_EQ(UserData.Money, 2000);

    // A jump forward past the end of the cool-down frees the button at once.
    Game().Host.clock.now += 5min + 20s;
    Do("wait 0.1");
    EXPECT_TRUE(CanTap("AdsBtn"));
    Do("back");
    // The shop was entered from the fighter screen, so back returns there and not to the menu.
    WaitForScene("Fighter");
}

}  // namespace
}  // namespace qv
