/*
 * Builds the skill upgrade screen, under a given parent or as its own scene, and records its parts
 * in a Ui_Skill component. The screen is layered by the order of the calls: frame and buttons
 * first, then the dimmer, then the grid, and the notices and popups above them all. A part added
 * before the dimmer is darkened with the rest, and one added after it stays bright. The screen is
 * returned active, while its dimmer, selector and two popups start hidden.
 */
#include "content/scenes/upgrade_screens.h"

#include "content/scenes/ui_root.h"
#include "content/scenes/upgrade_parts.h"
#include "ui/skill_name.h"
#include "ui/upgrade/ui_skill.h"
#include "ui/upgrade/ui_skill_info.h"
#include "ui/upgrade/ui_unlock_panel.h"

namespace qv {

using namespace theme;

namespace {

const Vec2 kBadgeSize{160, 160};

// The grid is laid out for three rows of three. Skill 5 lands in column 2 of row 1, at (1, 0)
// times the pitch, or (208, 0). A tenth skill would land at -456, below the plate, whose half
// height is 364.
void AddGrid(Ui_Skill& ui) {
    constexpr int kColumns = 3;
    const Vec2 pitch{208, 228};
    Object& plate = AddPlate(ui.Self(), "ItemBtnParentObject", Center(0, 56, {672, 728})).Self();
    ui.ItemBtnParentObject = plate;
    for (int skill = 0; skill < kCountOf<SkillType>; ++skill) {
        const Vec2 at = Vec2(skill % kColumns - 1, 1 - skill / kColumns) * pitch;
        // The name is looked up by the skill's number, so the table needs an entry for each skill
        // in the enum's order. Raising the badge by 24 centres it together with its level text:
        // the pair reaches from -104 to 104 within a pitch of 228.
        Button& badge = AddImageButton(plate, kSkillButtonNames[skill], Center(at.x, at.y + 24, kBadgeSize), nullptr);
        AddLabel(badge.Self(), "Level", Bottom(0, -32, {160, 32}), "", kNumber);
    }
    // It is 32 larger than a badge, which shows a rim of 16 on each side.
    ui.SelectImg = AddImage(ui.Self(), "SelectImg", Center(0, 0, kBadgeSize + 32.0f), ThemeSprite("selector"));
    // Starts on the plate's first child, which is meant to be the first skill's badge, so nothing
    // may be added to the plate ahead of the loop.
    ui.SelectImg->SetPosition(plate.Children().front()->Position());
    ui.SelectImg->SetActive(false);
}

Ui_SkillInfo& AddSkillInfo(Object& screen) {
    const auto [root, window] = AddPopup(screen, "SkillInfo", {672, 776});
    root.SetActive(false);
    root.Add<CanvasGroup>();
    auto& info = root.Add<Ui_SkillInfo>();
    // The picture has no sprite yet and the texts around it are empty; all of them depend on the
    // skill being shown.
    info.SkillInfoImg = AddImage(window, "SkillInfoImg", Top(0, 132, kBadgeSize), nullptr);
    info._skillLevel = AddLabel(window, "_skillLevel", Top(160, 132, {120, 48}), "");
    info._skillNameAndLevel = AddLabel(window, "_skillNameAndLevel", Top(0, 252, {592, 48}), "");
    info._skillTarget = AddLabel(window, "_skillTarget", Top(0, 308, {592, 48}), "", kBody.Colored(kCyan));
    Object& now = AddInset(window, "Now", Top(0, 412, {592, 120})).Self();
    info._skillNowLevelInfo = AddLabel(now, "_skillNowLevelInfo", Fill({16, 12}), "");
    Object& next = AddInset(window, "Next", Top(0, 548, {592, 120})).Self();
    info._skillNextLevelInfo = AddLabel(next, "_skillNextLevelInfo", Fill({16, 12}), "", kBody.Colored(kLime));
    info._okBtn = AddButton(window, "_okBtn", Bottom(0, 92), "OK");
    return info;
}

// The panel hangs under the screen and is added last, so it covers the skill details too. No field
// of Ui_Skill is set to it here.
void AddUnlockPanel(Object& screen) {
    const auto [root, window] = AddPopup(screen, "UnlockPanel", {656, 360});
    root.SetActive(false);
    auto& panel = root.Add<Ui_UnlockPanel>();
    panel.UnlockText = AddLabel(window, "UnlockText", Top(0, 120, {576, 136}), "");
    panel.NoBtn = AddButton(window, "NoBtn", Bottom(-148, 88), "NO", ButtonColor::Steel);
    panel.YesBtn = AddButton(window, "YesBtn", Bottom(148, 88), "YES", ButtonColor::Green);
}

}  // namespace

Ui_Skill& BuildSkillScreen(Object& parent) {
    Object& screen = AddBox(parent, "SkillUi");
    auto& ui = screen.Add<Ui_Skill>();
    const UpgradeFrame frame = AddUpgradeFrame(screen, "SKILL", "BackBtn", "MoneyText");
    ui.BackBtn = frame.back;
    ui.MoneyText = frame.money;
    ui.GoldAddBtn = AddGoldButton(screen, "GoldAddBtn");
    ui.ItemUpgradeText = AddLabel(screen, "ItemUpgradeText", Center(0, -348, {672, 48}), "", kBody.Colored(kGold));
    ui.SkillUpgradeInfoText = AddLevelupNote(screen, "SkillUpgradeInfoText");
    ui.LevelupBtn = AddLevelupButton(screen, "LevelupBtn");

    // The roulette dims all but the grid.
    Image& dimmer = AddDimmer(screen, "Background");
    // Half transparent, so that the covered parts remain visible while the roulette runs.
    dimmer.SetAlpha(0.5f);
    dimmer.SetActive(false);
    ui.Background = dimmer.Self();
    // Must come after the dimmer, or the grid would be darkened too.
    AddGrid(ui);

    ui.LevelupEffectText = AddLevelupEffectText(screen, "LevelupEffectText");
    ui.NotHaveCoinPanel = AddCoinNotice(screen);
    ui.SkillInfo = AddSkillInfo(screen);
    AddUnlockPanel(screen);
    return ui;
}

void BuildSkillScene(Object& scene) {
    AddBackdrop();
    BuildSkillScreen(AddUiRoot(scene).canvas);
}

}  // namespace qv
