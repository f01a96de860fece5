/*
 * Builds the options popup as a tree of objects and ties its buttons, sliders and labels to the
 * fields of one Ui_Option component. BuildOptionsPanel makes the popup and the component first,
 * because the helpers add objects to the window and write them straight into that component. The
 * setting rows' labels are built without text, so their words have to be set later. The consent
 * panel, message popup and tips list come last and hang outside the window.
 */
#include "content/scenes/options_panel.h"

#include "content/scenes/gdpr_panel.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/ui_root.h"
#include "engine/widgets/slider.h"
#include "ui/panels/ui_game_tip.h"
#include "ui/panels/ui_option.h"
#include "ui/panels/ui_popup.h"

namespace qv {
namespace {

using namespace theme;

struct SettingRow {
    Object& root;
    Text& label;
};

// The given name becomes the label object's name, not its wording. Down is measured to the row's
// centre: rows 96 high at 184, 292 and 400 leave gaps of 12.
SettingRow AddRow(Object& window, std::string labelName, float down, const char* icon) {
    Object& row = AddInset(window, "Row", Top(0, down, {576, 96})).Self();
    AddImage(row, "Icon", Left(48, 0), Icon(icon));
    return {row, AddLabel(row, std::move(labelName), Left(180, 0, {176, 64}), "", kBody.Aligned(Align::Left))};
}

void AddSettings(Object& window, Ui_Option& options) {
    const SettingRow sound = AddRow(window, "SoundText", 184, "sound");
    options.SoundText = sound.label;
    options.VolumnSlider = AddSwitch(sound.root, "VolumnSlider", Right(156, 0), MenuSprite("btn_slide_off"));
    // The handle is found through the slider, so the slider field must be set first.
    options.VolumnHandleImg = options.VolumnSlider->Handle->Get<Image>();

    const SettingRow vibration = AddRow(window, "VibrationText", 292, "vibration");
    options.VibrationText = vibration.label;
    options.VibratoSlider = AddSwitch(vibration.root, "VibratoSlider", Right(156, 0), MenuSprite("btn_slide_off"));
    options.VibratoHandleImg = options.VibratoSlider->Handle->Get<Image>();

    const auto [row, label] = AddRow(window, "LanguageText", 400, "globe");
    options.LanguageText = label;
    // The controls are packed tightly. Measured from the row's right edge, the left button covers
    // 228 to 300, the language name 86 to 226 and the right button 12 to 84; the row's own label
    // ends 8 units short of the left button. Widening one part means moving the others.
    options.LanguageLeftBtn = AddIconButton(row, "LanguageLeftBtn", Right(264, 0, {72, 72}), Icon("arrow_left"));
    options.SelectLanguageText =
        AddLabel(row, "SelectLanguageText", Right(156, 0, {140, 64}), "", kBody.Colored(kGold));
    options.LanguageRightBtn = AddIconButton(row, "LanguageRightBtn", Right(48, 0, {72, 72}), Icon("arrow_right"));
}

void AddActions(Object& window, Ui_Option& options) {
    // The lambda returns by value, so Ref wraps the button's reference in a handle that can be
    // stored in a field.
    const auto add = [&window](const char* name, Vec2 at, const char* icon, const char* label, ButtonColor color) {
        return Ref(AddTileButton(window, name, Top(at.x, at.y, {184, 136}), Icon(icon), label, color));
    };
    options.SaveBtn = add("SaveBtn", {-196, 540}, "cloud_up", "SAVE", ButtonColor::Blue);
    options.LoadBtn = add("LoadBtn", {0, 540}, "cloud_down", "LOAD", ButtonColor::Blue);
    options.LeaderBoardBtn = add("LeaderBoardBtn", {196, 540}, "trophy", "RANKING", ButtonColor::Blue);
    options.TutorialBtn = add("TutorialBtn", {-196, 688}, "book", "TIPS", ButtonColor::Steel);
    options.HelpBtn = add("HelpBtn", {0, 688}, "help", "HELP", ButtonColor::Steel);
    options.FacebookBtn = add("FacebookBtn", {196, 688}, "social", "NEWS", ButtonColor::Steel);
    options.GdprBtn = AddIconButton(window, "GdprBtn", TopLeft(80, 76), Icon("shield"));
    options.GdprBtn->SetActive(false);
}

}  // namespace

Ui_Option& BuildOptionsPanel(Object& parent, Object* tipsParent) {
    const auto [root, window] = AddPopup(parent, "OptionPanel", {656, 896});
    root.SetActive(false);
    auto& options = root.Add<Ui_Option>();
    AddLabel(window, "Title", Top(0, 72), "OPTION", kTitle);
    options.CloseBtn = AddIconButton(window, "CloseBtn", TopRight(80, 76), Icon("close"), ButtonColor::Red);
    AddSettings(window, options);
    AddActions(window, options);
    options.UserIdText = AddLabel(window, "UserIdText", Bottom(0, 100, {576, 32}), "User ID: {x}", kNote);
    options.VersionText = AddLabel(window, "VersionText", Bottom(0, 64, {576, 32}), "", kNote);

    // These two are children of the root, so they cover the window but are hidden along with the
    // panel.
    options.GdprObj = AddGdprPanel(root);
    options.SaveGamePopup = AddMessagePopup(root, "SaveGamePopup", {480, 200});
    // The tips list is never a child of the popup's root, so it can be shown while the options
    // panel is hidden.
    options.TipUi = BuildTipsList(tipsParent ? *tipsParent : parent);
    return options;
}

}  // namespace qv
