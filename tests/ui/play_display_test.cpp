/*
 * Calls the play screen's widgets directly in a running 4x4 game and checks what they show as
 * frames pass. Game().Wait moves time between a call and its check, so the numbers in the
 * assertions follow from the waits before them. Scripted taps are used where pausing matters, and
 * several tests look at a canvas group's alpha to tell whether a warning is visible.
 */
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "shooter/field/enemy_data.h"
#include "ui/panels/ui_popup.h"
#include "ui/play/ui_bullet.h"
#include "ui/play/ui_skill_button.h"
#include "ui/play/ui_warning.h"
#include "ui/play_display_fixture.h"

namespace qv {
namespace {

TEST_F(PlayDisplayTest, AFurtherFeverAddsItsTimeAndKeepsTheHighestLabel) {
    const Text& text = *Display().BlockFeverText;
    Display().SetBlockFeverText(512, 5);
    Game().Wait(1.5f);
    // After 1.5 of the 5 seconds 3.5 remain, and the label rounds up to 4.
    EXPECT_EQ(text.GetText(), "<color=#5df23b>512</color> FEVER <color=#e92838>4</color>");

    Display().SetBlockFeverText(256, 5);
    Game().Frame();
    // The new 5 seconds join the 3.5 left, and 8.5 shows as 9. The lower 256 does not replace 512.
    EXPECT_EQ(text.PlainText(), "512 FEVER 9");

    Do("back; wait 0.1; tap _shopBtn");
    Game().Wait(3);
    // Three seconds in the shop take nothing off the countdown.
    EXPECT_EQ(text.PlainText(), "512 FEVER 9");

    Do("back; wait 0.1; back");
    // Nine seconds outlast the remaining 8.5. Once the fever has ended its label is forgotten, so
    // 256 can show next.
    Game().Wait(9);
    EXPECT_FALSE(text.IsActiveSelf());
    Display().SetBlockFeverText(256, 5);
    Game().Frame();
    EXPECT_EQ(text.PlainText(), "256 FEVER 5");
}

TEST_F(PlayDisplayTest, TheAmmunitionRowSpellsEveryCountUpAndDown) {
    Ui_Bullet& row = *Display().BulletUi;
    // Builds the row that a count should give from its decimal digits, highest level first: 213
    // makes 3, 3, 2, 1, 1, 1. It also checks that the images run strictly from left to right and
    // end before 700. A failed assertion leaves only this lambda, which is why the loops below
    // test HasFailure themselves.
    const auto expectRow = [&row](int count) {
        std::vector<int> wanted;
        for (int level = 4, worth = 1000; level > 0; --level, worth /= 10)
            wanted.insert(wanted.end(), count / worth % 10, level);
        std::vector<int> levels;
        float right = 0;
        for (const auto& [image, level] : row.BulletImg) {
            levels.push_back(level);
            ASSERT_GT(image->Position().x, right) << count;
            right = image->Position().x;
        }
        ASSERT_EQ(levels, wanted) << count;
        ASSERT_LT(right, 700) << count;
    };
    row.ClearBullet();
    // Taking from an empty row must change nothing, or the first count below would be wrong.
    row.DeleteBullet();
    for (int count = 1; count <= Globals.MaxBulletNumber && !HasFailure(); ++count) {
        row.AddBullet(1);
        expectRow(count);
    }
    for (int count = Globals.MaxBulletNumber - 1; count >= 0 && !HasFailure(); --count) {
        row.DeleteBullet();
        expectRow(count);
    }
}

TEST_F(PlayDisplayTest, SkillsStackThenFillTheFirstGapThenReplaceTheLast) {
    Ui_SkillButton& row = *Display().SkillUi;
    // Asks for more slots than the row may hold; the surplus calls must add none.
    for (int i = 0; i < 9; ++i) row.AddSkillSlot();
    ASSERT_EQ(row.GetCountSkillSlot(), Globals.MaxSkillSlot);
    EXPECT_EQ(row.SkillSlot.front()->LocalPosition().x, -200);

    for (int skill = 0; skill < Globals.MaxSkillSlot; ++skill) row.AddSkillBtn(static_cast<SkillType>(skill));
    // A skill that is already in the row raises its number and takes no further slot.
    EXPECT_EQ(row.AddSkillBtn(SkillType::EMP).SkillNum, 2);
    row.RemoveSkillBtn(*row.Skills[1]);
    // Index 1 was just emptied, so the new skill goes there and not to the end.
    const SkillBtn& timer = row.AddSkillBtn(SkillType::Timer);
    EXPECT_EQ(&timer, row.Skills[1].get());

    // The row is full again and holds no Nuclear, so the newcomer takes the last place with a
    // count of 1, and the EMP button is gone.
    EXPECT_EQ(row.AddSkillBtn(SkillType::Nuclear).SkillNum, 1);
    EXPECT_EQ(row.Skills[4]->SkillType, SkillType::Nuclear);
    EXPECT_TRUE(CanTap("Nuclear"));
    EXPECT_FALSE(CanTap("EMP"));
}

TEST_F(PlayDisplayTest, WarningsQueueASecondApartAndNameTheEnemysGroup) {
    Ui_Warning& page = *Display().WarningPage;
    EnemyData enemy;
    enemy.Type = static_cast<EnemyType>(Index(EnemyType::EnemyType2) + 3);
    // Both warnings are requested in the same frame, so the second has to wait for the first
    // instead of overwriting it.
    for (const EnemyColor color : {EnemyColor::Red, EnemyColor::Green}) {
        enemy.Color = color;
        page.ShowWarning(enemy, true);
    }
    const Text& face = *page.Self().FindAllInChildren<Text>().back();
    Game().Wait(0.9f);
    EXPECT_EQ(face.GetText(), "<sprite=6> SPEED UP");
    // A visible warning must not block taps on the buttons of the game.
    EXPECT_TRUE(CanTap("SettingBtn"));
    Game().Wait(1.9f);
    EXPECT_EQ(face.GetText(), "<sprite=5> HP UP");
    EXPECT_EQ(page.Self().Get<CanvasGroup>()->Alpha, 1);
    Game().Wait(1);
    EXPECT_EQ(page.Self().Get<CanvasGroup>()->Alpha, 0);
}

TEST_F(PlayDisplayTest, AHintClosedBeforeItsTurnLeavesNoFlash) {
    Ui_Warning& page = *Display().WarningPage;
    page.ShowTapTap(true);
    page.CloseTapTap();
    Game().Wait(2);
    EXPECT_EQ(page.Self().Get<CanvasGroup>()->Alpha, 0);
}

TEST_F(PlayDisplayTest, APopupGoesWithItsEarliestTimer) {
    Ui_Popup& popup = *Display().ContinueAdsFailedPopup;
    popup.ShowPopup(1);
    Game().Wait(0.5f);
    popup.ShowPopup(1);
    Game().Wait(0.6f);
    // At 1.1 seconds the first timer, due at 1, has closed the popup although the second call
    // would have kept it until 1.5.
    EXPECT_FALSE(popup.IsActiveSelf());

    // Lets the second call's timer run out first, since it could otherwise close the popup opened
    // next. A time of -1 sets no timer at all.
    Game().Wait(1);
    popup.ShowPopup(-1);
    Game().Wait(2);
    EXPECT_TRUE(popup.IsActiveSelf());
}

TEST_F(PlayDisplayTest, BackClosesOneLayerAPress) {
    Do("back; wait 0.1; tap _exitBtn; wait 0.1; back; wait 0.1");
    EXPECT_TRUE(CanTap("_continueBtn"));
    Do("back; wait 0.2");
    EXPECT_FALSE(Globals.IsPauseGame);
}

}  // namespace
}  // namespace qv
