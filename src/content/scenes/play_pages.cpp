#include "content/scenes/play_pages.h"

#include "content/theme/theme.h"
#include "ui/play/ui_bonus_stage.h"
#include "ui/play/ui_bullet.h"
#include "ui/play/ui_fever_outline.h"
#include "ui/play/ui_skill_button.h"

namespace qv {

using namespace theme;

Ui_Bullet& AddAmmunitionRow(Object& parent) {
    // The longest row, of 27 icons, is as wide as the board.
    constexpr float kIconScale = 1.2f;
    auto& row = AddBox(parent, "BulletUi").Add<Ui_Bullet>();
    row.BulletTemplate = AddImage(row.Self(), "BulletTemplate", Center(0, 0), LoadSprite("Sprites/Ui/Play/ui_bullet"));
    row.BulletTemplate->Self().SetLocalScale(kIconScale);
    row.BulletTemplate->SetActive(false);
    return row;
}

Ui_SkillButton& AddSkillRow(Object& parent) {
    auto& row = AddBox(parent, "SkillUi", Bottom(0, 68)).Add<Ui_SkillButton>();
    row.SkillEmpty = {"SkillEmpty", [](Object& slot) {
                          slot.SetSize({96, 96});
                          slot.Add<Image>(ThemeSprite("slot"));
                      }};
    return row;
}

Ui_FeverOutline& AddFeverOutline(Object& parent) {
    auto& outline = AddBox(parent, "FeverOutline").Add<Ui_FeverOutline>();
    // Each frame reaches further in than the last, so the glow swells as they light up.
    for (const float overhang : {32.0f, 20.0f, 8.0f, 0.0f}) {
        Image& edge = AddImage(outline.Self(), "Edge", Fill(Vec2(-overhang)), LoadSprite("Sprites/Ui/Play/fever_edge"));
        edge.SetAlpha(0.5f);
        edge.SetActive(false);
    }
    return outline;
}

Ui_BonusStage& AddBonusPage(Object& parent) {
    Object& root = AddBox(parent, "BonusPage");
    root.SetActive(false);
    auto& page = root.Add<Ui_BonusStage>();
    page.BonusStageText =
        AddLabel(root, "BonusStageText", AtWorldHeight(0, 2.05f, {672, 64}), "BONUS STAGE", kTitle.Colored(kLime));
    page.InfoText = AddLabel(page.BonusStageText->Self(), "InfoText", Center(0, -56, {672, 48}), "", kBody);

    // Its pivot is the tail: the crossing then takes it wholly off the screen, and the sparkle trails it.
    const Vec2 touchArea{176, 176};
    Place start = AtWorldHeight(touchArea.x, 3.1f, touchArea);
    start.anchor.x = 1;
    page.SpaceShipImg = AddImage(root, "SpaceShipImg", start, LoadSprite("Sprites/Ui/Play/ufo"));
    page.SpaceShipImg->Self().SetPivot({1, 0.5f});
    page.TouchUfoImg =
        AddImage(page.SpaceShipImg->Self(), "TouchUfoImg", Center(0, 0), LoadSprite("Sprites/Ui/Play/touch_sign"));
    page.TouchUfoImg->BlocksPresses = true;
    return page;
}

}  // namespace qv
