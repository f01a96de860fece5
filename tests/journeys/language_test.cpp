/*
 * Walks through the screens in a chosen language and compares the words shown with the text
 * tables. ChooseInTheOptions keeps the English table and then steps to the language, so it must
 * run before ExpectTranslated, which needs both tables. Both tests open some pages in English
 * first, so that pages seen before the change are checked as well.
 */
#include "foundation/data/text_manager.h"
#include "game/run_test.h"

namespace qv {
namespace {

// Of the plain text between a cell's placeholders and the dashes that part a tip.
std::string LongestStretch(const std::string& cell) {
    std::string longest;
    std::string stretch;
    // The added dash closes the last stretch, which would otherwise not be compared. "Get {0}
    // coins-now" gives "Get ", " coins" and "now", so the answer is " coins". On a tie the earlier
    // stretch stays.
    for (const char letter : cell + '-') {
        const bool isEnd = letter == '{' || letter == '-';
        if (isEnd && stretch.size() > longest.size()) longest = stretch;
        // An opening brace ends a stretch, and a closing one throws away what stood between the
        // two, so a placeholder's number is not taken for text.
        stretch = isEnd || letter == '}' ? "" : stretch + letter;
    }
    return longest;
}

// The parameter is the number of steps to the right from English.
class Language : public RunTest, public testing::WithParamInterface<int> {
protected:
    void ChooseInTheOptions() {
        Do("wait 0.1");
        // Copied before the first tap, because the taps change the table that LocalizeText holds.
        _english = TextManager::GetInstance().LocalizeText;
        for (int i = 0; i < GetParam(); ++i) Do("tap LanguageRightBtn");
    }

    // The screen shows these columns in the chosen language, not in English, and with no placeholder left in.
    void ExpectTranslated(std::initializer_list<const char*> columns) const {
        const Table& chosen = TextManager::GetInstance().LocalizeText;
        for (const char* column : columns) {
            bool isShown = false;
            // Rows are tried from 0 until one is not found. One row on the screen is enough for
            // the column, but English words in any row count as a failure, unless the translation
            // contains them. A column without rows fails, as nothing was shown.
            for (int row = 0; chosen.Find(row, column); ++row) {
                const std::string words = LongestStretch(chosen.Text(row, column));
                const std::string english = LongestStretch(_english.Text(row, column));
                isShown = isShown || Shows(words);
                // A few names, such as EMP, are the same everywhere.
                EXPECT_TRUE(words.find(english) != std::string::npos || !Shows(english)) << english;
            }
            EXPECT_TRUE(isShown) << column;
        }
        EXPECT_FALSE(Shows("{"));
    }

private:
    Table _english;
};

TEST_P(Language, ChosenInTheMenuItIsSeenOnEveryScreenAndAtTheNextLaunch) {
    // With loading made to fail, AdsBtn leads to the words of the ads column instead of an advert.
    options.settings.adverts.failLoads = true;
    // Without a store page no review is asked for.
    options.settings.identity.packageName = "a.quarn.vexmere";
    options.settings.addresses.storePage = "https://store.invalid/{0}";
    Do("scene Main; tap HowToPlayBtn; tap _yesBtn; back; tap OptionBtn");
    ChooseInTheOptions();
    ExpectTranslated({"option"});
    Do("tap TutorialBtn");
    ExpectTranslated({"game_tip"});
    Do("back; wait 2; back; back");
    ExpectTranslated({"penelty_propose"});
    Do("back; tap HowToPlayBtn");
    ExpectTranslated({"tutorial_propose"});
    Do("tap _yesBtn");
    ExpectTranslated({"tutorial_title", "tutorial_main"});
    // No coins have been earned in this run, so the upgrade is refused, and that brings up the
    // enough_coin text.
    Do("back; tap FighterBtns; wait 2; tap _levelupBtn");
    ExpectTranslated({"fighter_name", "fighter_info", "fighter_status", "fighter_upgrade_info", "enough_coin"});
    Do("wait 1.1; back; wait 2; tap SkillBtn; wait 2; tap Timer; wait 0.4");
    ExpectTranslated({"skill_upgrade_info", "total_levelup", "skill_name", "skill_detail", "skill_info"});
    Do("back; wait 0.4; tap GoldAddBtn; wait 2; tap AdsBtn; wait 0.6");
    ExpectTranslated({"ads"});
    Do("set Globals.StageNumber 20; scene LeaderBoard; wait 3; tap NextBtn; wait 1.5");
    ExpectTranslated({"review"});

    Restart();
    WaitForScene("Intro");
    Do("back");
    ExpectTranslated({"penelty_propose"});
    Do("back; wait 17; tap 360 640");
    ExpectTranslated({"story"});
}

TEST_P(Language, ChosenOnThePausePageItIsSeenInTheSameRun) {
    // Visits the skill, fighter and exit pages in English before the language changes, so a page
    // that kept its old words would be caught below.
    Do("play 4x4 5; back; tap _skillBtn; back; tap _fighterBtn; back; tap _exitBtn; back; tap _optionBtn");
    ChooseInTheOptions();
    Do("back; tap _fighterBtn; tap _levelupBtn");
    ExpectTranslated({"fighter_name", "fighter_info", "fighter_status", "fighter_upgrade_info", "enough_coin"});
    Do("wait 1.1; back; tap _skillBtn; tap LevelupBtn");
    ExpectTranslated({"skill_upgrade_info", "total_levelup", "enough_coin"});
    Do("wait 1.1; back; tap _exitBtn");
    ExpectTranslated({"penelty_propose"});
    Do("back; back; wait 0.1");

    DestroyFormation();
    ASSERT_TRUE(Game().WaitUntil([] { return CanTap("SpaceShipImg"); }));
    ExpectTranslated({"ads_info"});
    Do("tap SpaceShipImg; wait 3");
    ExpectTranslated({"skill_name", "skill_info"});
}

// The range leaves out its end, so with five languages the steps would be 1 to 4. Step 0 is
// English itself, which has nothing to compare.
INSTANTIATE_TEST_SUITE_P(Steps, Language, testing::Range(1, kLanguageCount));

}  // namespace
}  // namespace qv
