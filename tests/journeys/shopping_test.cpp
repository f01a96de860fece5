/*
 * Earns coins from an advert in the shop, spends them on a fighter and a skill level, and checks
 * that both survive a restart. One test goes by the menu and the other by the pause page of a
 * running game. Both must buy exactly one level of each kind, because ExpectBothPurchasesKept
 * counts on it.
 */
#include "game/run_test.h"
#include "ui/upgrade/ui_shop.h"

namespace qv {
namespace {

class Shopping : public RunTest {
protected:
    void EarnInTheShop() {
        const int before = UserData.Money;
        TapWhenReady("AdsBtn");
        WatchAdvert();
        Do("wait 0.2");
        EXPECT_EQ(UserData.Money, before + Ui_Shop::kReward);
        EXPECT_FALSE(CanTap("AdsBtn"));
    }

    // What is paid must be the price that the screen showed.
    void Buy(std::string_view button) {
        // Read before the tap, since the purchase may change the price shown. If 500 coins become
        // 380, some text must end in 120; the ending is enough, so a price may have a sign in
        // front.
        const std::vector<std::string> shown = VisibleWords();
        const int before = UserData.Money;
        Game().Tap(button);
        ASSERT_LT(UserData.Money, before);
        EXPECT_THAT(shown, testing::Contains(testing::EndsWith(std::to_string(before - UserData.Money))));
    }

    void BuyASkill() {
        Buy("LevelupBtn");
        TapWhenReady("BackBtn");
    }

    void ExpectBothPurchasesKept() {
        // Noted before the restart, to be compared with what the new launch loads.
        const int change = UserData.Money;
        Restart();
        WaitForScene("Intro");
        EXPECT_EQ(UserData.CurrentPlayerLevel(), 2);
        EXPECT_EQ(UserData.GetAllSkillLevelSum(), Globals.DefaultSkillLevel + 1);
        EXPECT_EQ(UserData.Money, change);
    }
};

TEST_F(Shopping, CoinsFromTheShopAreSpentFromTheMenu) {
    Do("scene Main; tap ShopBtn");
    WaitForScene("Shop");
    EarnInTheShop();
    Do("tap BackBtn");
    WaitForScene("Main");
    Do("tap FighterBtns");
    WaitForScene("Fighter");
    Buy("_levelupBtn");
    Do("back");
    WaitForScene("Main");
    Do("tap SkillBtn");
    WaitForScene("Skill");
    BuyASkill();
    ExpectBothPurchasesKept();
}

TEST_F(Shopping, CoinsFromTheShopAreSpentFromThePausePageAndCountInTheRun) {
    Do("play 5x5 1; tap SettingBtn; tap _fighterBtn; tap _levelupBtn");
    EXPECT_TRUE(Shows("Not enough coins"));
    const Rows tiles = BoardValues();
    const float damage = Fighter().Damage;
    Do("wait 1.1; tap _goldAddBtn");
    EarnInTheShop();
    Do("tap BackBtn");
    Buy("_levelupBtn");
    Do("tap _backBtn; tap _skillBtn");
    BuyASkill();
    Do("tap _continueBtn; wait 0.1");
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(BoardValues(), tiles);
    // The upgrade must reach the fighter already in play, with the tiles untouched and no new run
    // begun.
    EXPECT_GT(Fighter().Damage, damage);
    ExpectBothPurchasesKept();
}

}  // namespace
}  // namespace qv
