/*
 * Builds the fighter upgrade screen as a tree of widgets and hands the ones that change to their
 * components. BuildFighterScreen puts Ui_FighterRotation on the screen's box first, since
 * AddCarousel reads its scales and fills its fields, then adds the shared upgrade frame, the
 * status plate and the hidden detail popup. Labels that take their text at run time start empty.
 * BuildFighterScene wraps the same screen in a backdrop and a UI root, for use as a scene of its
 * own.
 */
#include "content/scenes/upgrade_screens.h"

#include "content/scenes/ui_root.h"
#include "content/scenes/upgrade_parts.h"
#include "engine/assets/sprite.h"
#include "engine/text/font.h"
#include "ui/upgrade/ui_fighter_info.h"
#include "ui/upgrade/ui_fighter_rotation.h"
#include "ui/upgrade/ui_status.h"

namespace qv {

using namespace theme;

namespace {

// Shared by the glow and the row of slots, so that the middle slot stays centred on the glow.
constexpr float kCarouselY = 232;

void AddCarousel(Ui_FighterRotation& ui) {
    constexpr float kSideX = 216;
    // Whole screen pixels to the art pixel at both of the carousel's scales.
    const Vec2 slotSize = LoadSprite("Sprites/Object/Player/player_01")->PixelSize() * 3.125f;
    Object& screen = ui.Self();

    // The glow's own tint is animated, so its colour comes from the material.
    ui._selectImg = AddImage(screen, "_selectImg", Center(0, kCarouselY), ThemeSprite("glow"));
    ui._selectImg->MaterialTint = WithAlpha(kCyan, 0.55f);
    ui._selectImg->Self().SetLocalScale(ui.kGlowScale);

    ui.ItemBtnParent = AddBox(screen, "ItemBtnParent", Center(0, kCarouselY));
    // The slots become children in the order left, middle, right, at x -216, 0 and 216. At first
    // the middle one differs only in being opaque; all three start at the side scale.
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        Button& slot = AddImageButton(*ui.ItemBtnParent, "Slot", Center(side * kSideX, 0, slotSize), nullptr);
        // The slots are there to be looked at, not pressed: with no transition, being disabled
        // adds no look of its own to the alpha set below.
        slot.Transition = Button::TransitionMode::None;
        slot.SetInteractable(false);
        slot.Self().SetLocalScale(ui.kSideScale);
        slot.TargetGraphic->SetAlpha(side == 0 ? 1 : ui.kSideAlpha);
    }
    // The x of the arrows repeats kSideX by hand, which puts each arrow 148 below a side slot (232
    // - 84); if the slots move, these must follow.
    ui._leftMoveBtn = AddIconButton(screen, "_leftMoveBtn", Center(-216, 84), Icon("arrow_left"), ButtonColor::Blue);
    ui._rightMoveBtn = AddIconButton(screen, "_rightMoveBtn", Center(216, 84), Icon("arrow_right"), ButtonColor::Blue);
    ui._fighterNameAndLevel = AddLabel(screen, "_fighterNameAndLevel", Center(0, 400, {600, 56}), "", kTitle.Sized(40));
    ui._fighterLevelText = AddLabel(screen, "_fighterLevelText", Center(0, 80, {240, 40}), "", kHeading);
}

struct StatusRow {
    Object& root;
    Text& label;
    Text& bar;
};

// The label, 192 wide and centred at 96, spans 0 to 192 of the row, and the bar starts at 212.
// Neither wraps, so a bar has several lines only if its text holds line breaks.
StatusRow AddStatusRow(Object& plate, std::string name, float down) {
    Object& row = AddBox(plate, std::move(name), Top(0, down, {624, 40}));
    Text& label = AddLabel(row, "Label", Left(96, 0, {192, 40}), "", kBody.Colored(kCyan).Aligned(Align::Left));
    label.Wraps = false;
    Text& bar = AddLabel(row, "Bar", TopLeft(212, 2), "", kBody.Colored(kLime).Aligned(Align::TopLeft));
    bar.Wraps = false;
    bar.LineSpacing = 1.125f;
    bar.Glyphs = LoadGlyphSet("Glyphs/Status");
    return {row, label, bar};
}

// The rows sit 52, 150 and 216 below the plate's top; the wider step after the first leaves room
// beneath the damage bar. Only the lower two hand over their root as well as their texts.
Ui_Status& AddStatus(Object& screen) {
    Object& plate = AddPlate(screen, "_fighterStatus", Center(0, -224, {672, 272})).Self();
    const StatusRow damage = AddStatusRow(plate, "Damage", 52);
    const StatusRow slots = AddStatusRow(plate, "SkillSlotObj", 150);
    const StatusRow weapon = AddStatusRow(plate, "LaserObj", 216);

    auto& status = plate.Add<Ui_Status>();
    status._damageText = damage.label;
    status._damageStatusText = damage.bar;
    status.SkillSlotObj = slots.root;
    status._skillSlotText = slots.label;
    status._skillSlotStatusText = slots.bar;
    status.LaserObj = weapon.root;
    status._bulletTypeText = weapon.label;
    status._bulletTypeStatusText = weapon.bar;
    return status;
}

// Stays hidden until its root is activated. The icon, 114 across, is centred on the 160 background
// and so leaves 23 of it showing on each side.
void AddFighterInfo(Object& screen) {
    const auto [root, window] = AddPopup(screen, "FighterInfo", {656, 680});
    root.SetActive(false);
    auto& info = root.Add<Ui_FighterInfo>();
    info._fighterBackgroundImg = AddImage(window, "_fighterBackgroundImg", Top(0, 136, {160, 160}), nullptr);
    info._fighterInfoImg = AddImage(window, "_fighterInfoImg", Top(0, 136, {114, 114}), nullptr);
    info._fighterNameAndLevel = AddLabel(window, "_fighterNameAndLevel", Top(0, 256, {576, 48}), "");
    info._fighterInfo = AddLabel(window, "_fighterInfo", Top(0, 340, {576, 88}), "", kBody.Colored(kSilver));
    info._fighterDetailInfo = AddLabel(window, "_fighterDetailInfo", Top(0, 428, {576, 44}), "");
    info._fighterNextDetailInfo =
        AddLabel(window, "_fighterNextDetailInfo", Top(0, 476, {576, 44}), "", kBody.Colored(kLime));
    info._cancelBtn = AddButton(window, "_cancelBtn", Bottom(-148, 88), "CANCEL", ButtonColor::Steel);
    info._okBtn = AddButton(window, "_okBtn", Bottom(148, 88), "OK", ButtonColor::Green);
}

}  // namespace

Ui_FighterRotation& BuildFighterScreen(Object& parent) {
    Object& screen = AddBox(parent, "FighterUi");
    auto& ui = screen.Add<Ui_FighterRotation>();
    AddCarousel(ui);
    const UpgradeFrame frame = AddUpgradeFrame(screen, "FIGHTER", "_backBtn", "_moneyText");
    ui._backBtn = frame.back;
    ui._moneyText = frame.money;
    ui._goldAddBtn = AddGoldButton(screen, "_goldAddBtn");
    ui._fighterInfo = AddLabel(screen, "_fighterInfo", Center(0, -20, {672, 96}), "");
    ui._fighterStatus = AddStatus(screen);
    ui._fighterUpgradeInfoText = AddLevelupNote(screen, "_fighterUpgradeInfoText");
    ui._levelupBtn = AddLevelupButton(screen, "_levelupBtn");
    ui._levelupEffectText = AddLevelupEffectText(screen, "_levelupEffectText");
    ui.NotHaveCoinPanel = AddCoinNotice(screen);
    AddFighterInfo(screen);
    return ui;
}

void BuildFighterScene(Object& scene) {
    AddBackdrop();
    BuildFighterScreen(AddUiRoot(scene).canvas);
}

}  // namespace qv
