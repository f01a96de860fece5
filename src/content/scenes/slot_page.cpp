/*
 * Builds the slot machine page that offers a bonus skill, with a reel in a cabinet, a card
 * describing the skill and a row of answers. AddSlotPage creates the popup and its Ui_SlotPage,
 * and the helpers fill in the window. The reel has a component of its own, Ui_SlotBox, and goes in
 * after the cabinet, card and answers so that its icons are drawn over them. The whole page starts
 * hidden.
 */
#include "content/scenes/play_pages.h"

#include "content/scenes/ui_root.h"
#include "content/theme/theme.h"
#include "engine/widgets/clip_mask.h"
#include "ui/panels/ui_popup.h"
#include "ui/play/ui_slot_box.h"
#include "ui/play/ui_slot_page.h"

namespace qv {
namespace {

using namespace theme;

// The cabinet, the pointers and the reel all use this height, so they move together.
constexpr float kReelY = 168;

void AddReel(Object& window) {
    constexpr float kSpacing = 124;
    const Vec2 iconSize{108, 108};
    auto& reel = AddBox(window, "SlotBox", Center(0, kReelY)).Add<Ui_SlotBox>();
    reel.MaskObject = AddBox(reel.Self(), "MaskObject", Center(0, 0, {200, 208}));
    reel.MaskObject->Add<ClipMask>();
    const SpritePtr icon = LoadSprite("Sprites/Ui/Skill/icon_skill_01");
    // Filled from top to bottom, so index 1 is the icon in the middle. The mask reaches 104 from
    // the centre and a neighbour starts at 124 - 54 = 70, so only 34 units of it show.
    for (const float y : {kSpacing, 0.0f, -kSpacing}) {
        reel.SlotImg.emplace_back(AddImage(*reel.MaskObject, "SlotImg", Center(0, y, iconSize), icon));
    }
    // Shades the neighbours, so that the icon in the middle stands out.
    AddColor(*reel.MaskObject, "Shade", Top(0, 20, {200, 40}), WithAlpha(kInk, 0.7f));
    // Each shade covers 64 to 104 from the centre: all that shows of a neighbour, and nothing of
    // the middle icon, which ends at 54. A change to the spacing, icon size or mask has to keep
    // this so.
    AddColor(*reel.MaskObject, "Shade", Bottom(0, 20, {200, 40}), WithAlpha(kInk, 0.7f));
    // A child of the reel and not of the mask, so it is not clipped when it leaves the window of
    // the reel. It has the size and place of the middle icon, so it can take over from it without
    // a jump.
    reel.TrashTempImg = AddImage(reel.Self(), "TrashTempImg", Center(0, 0, iconSize), icon);
    reel.TrashTempImg->SetActive(false);
}

void AddCabinet(Ui_SlotPage& page, Object& window) {
    page.SlotBackground =
        AddImage(window, "SlotBackground", Center(0, kReelY, {320, 344}), LoadSprite("Sprites/Ui/Play/slot_cabinet"));
    AddImage(window, "Pointer", Center(-196, kReelY), Icon("arrow_right")).Tint = kGold;
    AddImage(window, "Pointer", Center(196, kReelY), Icon("arrow_left")).Tint = kGold;
}

void AddAnswers(Ui_SlotPage& page, Object& window) {
    constexpr float kRow = 96;
    page.TrashCanBtn =
        AddImageButton(window, "TrashCanBtn", Bottom(-244, kRow), LoadSprite("Sprites/Ui/Play/trash_can_01"));
    // The two wide buttons cover -180 to 44 and 60 to 284, which leaves 16 between them.
    page.SelectBtn = AddButton(window, "SelectBtn", Bottom(-68, kRow, {224, 96}), "TAKE", ButtonColor::Green);
    page.RetryBtn = AddButton(window, "RetryBtn", Bottom(172, kRow, {224, 96}), "<sprite=0> x2", ButtonColor::Amber);
    LabelOf(*page.RetryBtn).Glyphs = LoadGlyphSet("Glyphs/Advert");
}

}  // namespace

Ui_SlotPage& AddSlotPage(Object& parent) {
    const auto [root, window] = AddPopup(parent, "SlotPage", {656, 920});
    root.SetActive(false);
    auto& page = root.Add<Ui_SlotPage>();
    page.SelectText = AddLabel(window, "SelectText", Top(0, 72, {576, 64}), "BONUS SKILL", kTitle);
    AddCabinet(page, window);

    Object& card = AddInset(window, "Offer", Center(0, -156, {568, 256})).Self();
    page.SkillNameText = AddLabel(card, "SkillNameText", Top(0, 48, {520, 56}), "", kBody.Sized(48).Colored(kCyan));
    page.SkillInfoText = AddLabel(card, "SkillInfoText", Bottom(0, 92, {520, 152}), "");
    AddAnswers(page, window);

    // Last, so that a skill thrown away flies over the rest.
    AddReel(window);
    // Added to the root after the window, so it covers even the reel.
    page.FailedLoadAdsPopup = AddMessagePopup(root, "FailedLoadAdsPopup");
    return page;
}

}  // namespace qv
