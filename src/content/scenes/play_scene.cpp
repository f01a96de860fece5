/*
 * Assembles the interface of the play scene and of its tutorial variant, both from the same
 * display and the same dialogs. AddDisplay creates the Ui_Play component, and each helper after it
 * adds objects and records them in that component's fields. Later siblings are drawn over earlier
 * ones, so the order of the calls is the order of the layers: display, corner button, dialogs and,
 * in the play scene, the pause page. Messages and dialogs are built in advance and start hidden.
 */
#include "content/scenes/play_scene.h"

#include "content/scenes/pause_page.h"
#include "content/scenes/play_pages.h"
#include "content/scenes/ui_root.h"
#include "content/theme/theme.h"
#include "ui/panels/ui_popup.h"
#include "ui/panels/ui_setting.h"
#include "ui/play/ui_bonus_stage.h"
#include "ui/play/ui_bullet.h"
#include "ui/play/ui_fever_outline.h"
#include "ui/play/ui_howto_play.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_skill_button.h"
#include "ui/play/ui_slot_page.h"
#include "ui/play/ui_warning.h"

namespace qv {
namespace {

using namespace theme;

// Shared by the scores and the corner button, to keep them level. Figures 72 high centred here
// cover 24 to 96, inside the band's 100.
constexpr float kHudLine = 60;

// For messages that appear only at times: the label exists from the start, so showing it later
// needs no building.
Text& AddHidden(Object& parent, std::string name, const Place& place, std::string_view text, const LabelStyle& style) {
    Text& label = AddLabel(parent, std::move(name), place, text, style);
    label.SetActive(false);
    return label;
}

void AddScores(Ui_Play& play) {
    const Vec2 size{200, 72};
    // A new formation flies in from above: it passes behind the band, and the figures stay legible.
    constexpr float kBandHeight = 100;
    constexpr float kEdge = 4;
    // The band goes in before the texts so that it lies behind them. They are its siblings, not
    // its children, so hiding the band alone leaves them in view.
    Object& root = play.Self();
    Object& band =
        AddColor(root, "HudBand", Top(0, kBandHeight / 2, {2560, kBandHeight}), WithAlpha(kInk, 0.8f)).Self();
    // Centred half its own thickness above the band's bottom, the strip covers 96 to 100 and stays
    // within the band. As a child it is shown and hidden with it.
    AddColor(band, "Edge", Bottom(0, kEdge / 2, {2560, kEdge}), WithAlpha(kSteel, 0.6f));
    play.ScoreBand = band;
    // The line break at the end puts whatever is appended on a second line, under the heading. The
    // three columns run from -336 to 252 around the centre, which keeps the right corner free for
    // the button.
    play.ScoreText = AddLabel(root, "ScoreText", Top(-236, kHudLine, size), "<color=#6bf3ff>SCORE</color>\n", kNumber);
    play.NowStageText =
        AddLabel(root, "NowStageText", Top(-40, kHudLine, {184, 72}), "<color=#ffde00>STAGE</color>", kNumber);
    play.HighScoreText =
        AddLabel(root, "HighScoreText", Top(152, kHudLine, size), "<color=#ff6b5e>BEST</color>\n", kNumber);
    play.StageGold =
        AddHidden(root, "StageGold", TopLeft(164, 120, {280, 32}), "", kNumber.Colored(kGold).Aligned(Align::Left));
}

// Between the board and the skills, where they hide neither the formation nor the ammunition.
void AddFevers(Ui_Play& play) {
    constexpr float kLine = 132;
    // Both fever texts start 24 units from their side of the screen: 164 less half of 280 on the
    // left, and 216 less half of 384 on the right.
    play.BlockFeverText =
        AddHidden(play.Self(), "BlockFeverText", BottomLeft(164, kLine, {280, 40}), "", kNumber.Aligned(Align::Left));
    play.ComboFeverText =
        AddHidden(play.Self(), "ComboFeverText", BottomRight(216, kLine, {384, 40}), "", kNumber.Aligned(Align::Right));
    play.ComboFeverText->Glyphs = LoadGlyphSet("Glyphs/Fever");
}

// The dark band shares the text's object, so that they come and go together. It keeps the words legible over enemies.
Text& AddStageBanner(Object& parent) {
    Object& band =
        AddColor(parent, "StageText", AtWorldHeight(0, kBannerHeight, {2560, 104}), WithAlpha(kInk, 0.75f)).Self();
    band.SetActive(false);
    // Added directly instead of through AddLabel, which would give the text an object of its own.
    // The colour and rim are therefore set by hand.
    auto& text = band.Add<Text>("STAGE", ArcadeFont(), 64);
    text.Tint = kGold;
    text.Edge = TextEdge::Rim;
    return text;
}

void AddBanners(Ui_Play& play) {
    Object& root = play.Self();
    // World height 1.7 of 10 puts the anchor at 0.5 + 0.17, or 67% of the screen's height. The
    // stage banner is centred there too, so these messages overlap if two are shown at once.
    const Place overField = AtWorldHeight(0, kBannerHeight, {672, 80});
    play.StageText = AddStageBanner(root);
    play.SelectBlockText =
        AddHidden(root, "SelectBlockText", overField, "TAP A BLOCK TO SMASH", kHeading.Colored(kCyan));
    // The page object itself stays active; only its text starts hidden.
    play.HowtoPlayPage = AddBox(root, "HowtoPlayPage").Add<Ui_HowtoPlay>();
    play.HowtoPlayPage->HowtoPlayText =
        AddHidden(play.HowtoPlayPage->Self(), "HowtoPlayText", overField, "SWIPE TO MERGE", kHeading);
}

void AddContinuePanel(Ui_Play& play) {
    const auto [root, window] = AddPopup(play.Self(), "ContinuePanel", {600, 600});
    root.SetActive(false);
    // The field holds the root and not the window, so that activating it brings up the backing as
    // well.
    play.ContinuePanel = root;
    AddLabel(window, "Title", Top(0, 84, {520, 64}), "CONTINUE?", kTitle);
    AddImage(window, "Glow", Top(0, 212), ThemeSprite("glow")).Tint = WithAlpha(kCyan, 0.6f);
    AddImage(window, "Fighter", Top(0, 212, {152, 152}), LoadSprite("Sprites/Object/Player/player_01"));
    AddLabel(window, "Offer", Top(0, 356, {520, 80}), "WATCH A VIDEO AND\nRETURN IN <color=#5df23b>FEVER!</color>",
             kNumber);
    play.ContinueNoBtn = AddButton(window, "ContinueNoBtn", Bottom(-136, 96, {240, 96}), "NO", ButtonColor::Red);
    play.ContinueYesBtn =
        AddButton(window, "ContinueYesBtn", Bottom(136, 96, {240, 96}), "<sprite=0> YES", ButtonColor::Green);
    // The sprite tag in the button's text draws its picture from this glyph set.
    LabelOf(*play.ContinueYesBtn).Glyphs = LoadGlyphSet("Glyphs/Advert");
}

// What lies over the game and leaves it playable.
Ui_Play& AddDisplay(Object& canvas) {
    // The order of these calls sets what covers what: the fever outline lies lowest and the bonus
    // page on top.
    Object& root = AddBox(canvas, "PlayUi");
    auto& play = root.Add<Ui_Play>();
    play.FeverOutline = AddFeverOutline(root);
    play.WarningPage = AddWarningPage(root);
    play.BulletUi = AddAmmunitionRow(root);
    play.SkillUi = AddSkillRow(root);
    AddScores(play);
    AddFevers(play);
    AddBanners(play);
    play.BonusPage = AddBonusPage(root);
    return play;
}

// What covers the display, its corner button included.
void AddDialogs(Ui_Play& play) {
    play.SlotPage = AddSlotPage(play.Self());
    AddContinuePanel(play);
    play.ContinueAdsFailedPopup = AddMessagePopup(play.Self(), "ContinueAdsFailedPopup");
}

}  // namespace

void BuildPlayScene(Object& scene) {
    // The whole root is kept, because the pause page needs its manager as well as its canvas.
    const UiRoot root = AddUiRoot(scene);
    Ui_Play& play = AddDisplay(root.canvas);
    // Added between the display and the dialogs, so that an open dialog covers the button.
    play.SettingBtn = AddIconButton(play.Self(), "SettingBtn", TopRight(kMargin + 40, kHudLine), Icon("pause"));
    AddDialogs(play);
    play.SettingPage = BuildPausePage(root);
}

// Has a skip button where the play scene has the pause button, and no pause page. SettingBtn and
// SettingPage stay unset here, as SkipBtn does in the play scene, so code that serves both scenes
// must check before using them.
void BuildTutorialScene(Object& scene) {
    Ui_Play& play = AddDisplay(AddUiRoot(scene).canvas);
    // Half the button's width is added to the margin, so its right edge falls exactly on the
    // margin.
    play.SkipBtn =
        AddButton(play.Self(), "SkipBtn", TopRight(kMargin + 56, kHudLine, {112, 72}), "SKIP", ButtonColor::Steel);
    LabelOf(*play.SkipBtn).FontSize = kNumber.size;
    AddDialogs(play);
}

}  // namespace qv
