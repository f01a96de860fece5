/*
 * Builds three scenes for trying things out: the debug menu, a skill test and a slot machine test.
 * Each puts a backdrop and a UI root in place, then adds a component and fills its fields with the
 * widgets made for it; what a press does is not decided here. Helpers lay out the shared pieces: a
 * row of skill buttons, a number field with a caption, and buttons that split a row evenly.
 */
#include "content/scenes/debug_screens.h"

#include <fmt/format.h>
#include "content/scenes/play_pages.h"
#include "content/scenes/ui_root.h"
#include "content/scenes/upgrade_parts.h"
#include "ui/debug/ui_debug.h"
#include "ui/debug/ui_skill_test.h"
#include "ui/debug/ui_slot_test.h"
#include "ui/play/ui_slot_page.h"
#include "ui/skill_name.h"

namespace qv {

using namespace theme;

namespace {

constexpr float kRowWidth = 624;

Object& AddSkillButtons(Object& parent, std::string name, const Place& place) {
    constexpr int kSkills = kCountOf<SkillType>;
    constexpr float kPitch = 70;
    Object& row = AddBox(parent, std::move(name), place);
    for (int skill = 0; skill < kSkills; ++skill) {
        // The skill's number is the index of its name and, plus one, the number of its icon: skill
        // 0 uses icon_skill_01. The integer division puts skill kSkills / 2 at the centre. With 9
        // skills, for example, that is skill 4, and the row runs from -280 to 280.
        AddImageButton(row, kSkillButtonNames[skill], Center(kPitch * (skill - kSkills / 2), 0, {66, 66}),
                       LoadSprite(fmt::format("Sprites/Ui/Skill/icon_skill_{:02}", skill + 1)));
    }
    return row;
}

TextInput& AddNumberRow(Object& parent, std::string name, const Place& place, std::string_view caption) {
    // The size is filled in here, as callers pass only a position. The given name goes to the
    // input and not to the row around it.
    Object& row = AddBox(parent, "Row", place.OrSized({kRowWidth, 64}));
    AddLabel(row, "Caption", Left(200, 0, {400, 48}), caption, kBody.Aligned(Align::Left));
    TextInput& input = AddTextInput(row, std::move(name), Right(100, 0, {200, 64}), "...");
    input.CharacterLimit = 6;
    return input;
}

// The buttons of one row share its width.
Button& AddRowButton(Object& plate, std::string name, float down, int index, int count, std::string_view text,
                     ButtonColor color = ButtonColor::Blue) {
    // Three buttons get a pitch of 208 and centres at -208, 0 and 208; two get 312 and centres at
    // -156 and 156. Each is 8 narrower than its pitch, which leaves the gap between neighbours.
    const float pitch = kRowWidth / count;
    const Place place = Top(pitch * (index - (count - 1) * 0.5f), down, {pitch - 8, 72});
    Button& button = AddButton(plate, std::move(name), place, text, color);
    LabelOf(button).FontSize = kNumber.size;
    return button;
}

void AddButtons(Ui_Debug& ui, Object& plate) {
    ui.MoneyX10K_Btn = AddRowButton(plate, "MoneyX10K_Btn", 128, 0, 2, "+10,000", ButtonColor::Amber);
    ui.MoneyX100K_Btn = AddRowButton(plate, "MoneyX100K_Btn", 128, 1, 2, "+100,000", ButtonColor::Amber);
    ui.TimeX1 = AddRowButton(plate, "TimeX1", 212, 0, 3, "TIME x1");
    ui.TimeX2 = AddRowButton(plate, "TimeX2", 212, 1, 3, "TIME x2");
    ui.TimeX3 = AddRowButton(plate, "TimeX3", 212, 2, 3, "TIME x3");
    ui.ResetBtn = AddRowButton(plate, "ResetBtn", 296, 0, 2, "RESET", ButtonColor::Red);
    ui.AllStageClearBtn = AddRowButton(plate, "AllStageClearBtn", 296, 1, 2, "ALL STAGES", ButtonColor::Green);

    // Nothing listens to these, so they are kept out of sight.
    Object& unused = AddBox(plate, "FighterSpeeds");
    unused.SetActive(false);
    ui.PlayerX1 = AddRowButton(unused, "PlayerX1", 212, 0, 3, "x1");
    ui.PlayerX1_5 = AddRowButton(unused, "PlayerX1_5", 212, 1, 3, "x1.5");
    ui.PlayerX2 = AddRowButton(unused, "PlayerX2", 212, 2, 3, "x2");
}

void AddToggles(Ui_Debug& ui, Object& plate) {
    // Rows start at 624, below the last number field at 540, and step by 68 for a height of 64, so
    // the fifth is centred at 896.
    const auto row = [](float index) { return Top(0, 624 + 68 * index, {kRowWidth, 64}); };
    ui.BulletLimitToggle = AddToggle(plate, "BulletLimitToggle", row(0), "Unlimited ammo");
    ui.Bullet2xToggle = AddToggle(plate, "Bullet2xToggle", row(1), "Double ammo per merge");
    ui.ShowEnemyHpToggle = AddToggle(plate, "ShowEnemyHpToggle", row(2), "Show enemy HP");
    ui.StageGoldToggle = AddToggle(plate, "StageGoldToggle", row(3), "Show the wallet in play");
    ui.RemoveAdsToggle = AddToggle(plate, "RemoveAdsToggle", row(4), "Skip adverts");
}

}  // namespace

// The rows use fixed offsets from the plate's top, so one added in the middle means moving those
// below it. The skill buttons are the exception and hang from the bottom edge.
Ui_Debug& BuildDebugScreen(Object& parent) {
    Object& screen = AddBox(parent, "DebugUi");
    auto& ui = screen.Add<Ui_Debug>();
    ui.BackBtn = AddTitleBar(screen, "TitleBar", "DEBUG").back;
    // Moved down by half the title bar's height, which centres the plate in the space under the
    // bar.
    Object& plate = AddPlate(screen, "Plate", Center(0, -kTitleBarHeight / 2, {672, 1064})).Self();
    ui.MoneyText = AddLabel(plate, "MoneyText", Top(0, 52, {kRowWidth, 48}), "", kHeading.Colored(kGold));
    AddButtons(ui, plate);
    ui.StageInputField = AddNumberRow(plate, "StageInputField", Top(0, 388), "Stage");
    ui.SlotStageInputfield = AddNumberRow(plate, "SlotStageInputfield", Top(0, 464), "UFO every N stages");
    ui.UfoTimeInputField = AddNumberRow(plate, "UfoTimeInputField", Top(0, 540), "UFO every N seconds");
    AddToggles(ui, plate);
    ui.SkillBtnParent = AddSkillButtons(plate, "SkillBtnParent", Bottom(0, 72));
    return ui;
}

void BuildDebugScene(Object& scene) {
    AddBackdrop();
    BuildDebugScreen(AddUiRoot(scene).canvas);
}

void BuildSkillTestScene(Object& scene) {
    AddBackdrop();
    Object& screen = AddBox(AddUiRoot(scene).canvas, "TestUi");
    auto& ui = screen.Add<Ui_SkillTest>();
    ui.SkillBtnObj = AddSkillButtons(screen, "SkillBtnObj", Bottom(0, 96));
    ui.SkillLevelInput = AddNumberRow(screen, "SkillLevelInput", Top(0, 56), "Skill level (1-10)");
}

void BuildSlotTestScene(Object& scene) {
    AddBackdrop();
    Object& screen = AddBox(AddUiRoot(scene).canvas, "SlotTestUi");
    Ui_SlotPage& page = AddSlotPage(screen);
    // Turned on explicitly, so the slot page shows at once without the play scene around it.
    page.SetActive(true);
    screen.Add<Ui_SlotTest>().SlotPage = page;
}

}  // namespace qv
