/*
 * Builds the warning page: a red flash, an edge glow, two rows of stripes that run in opposite
 * directions, a banner strip with text, and a hand. The page is put together in a state where
 * nothing can be seen, and its component receives most of the parts, so that it can reveal them
 * when needed.
 */
#include "content/scenes/play_pages.h"

#include "content/theme/theme.h"
#include "engine/assets/material.h"
#include "engine/widgets/canvas_group.h"
#include "ui/play/ui_warning.h"
#include "ui/play/ui_warning_enemy_text.h"
#include "ui/play/ui_warning_line.h"

namespace qv {
namespace {

using namespace theme;

Image& AddTiled(Object& parent, std::string name, const Place& place, std::string_view sprite) {
    Image& image = AddImage(parent, std::move(name), place, LoadSprite(sprite));
    image.Type = ImageType::Tiled;
    return image;
}

// Lays five stripes end to end, starting from the left edge of the page. At a negative speed they
// stand at x = 0, 512, 1024, 1536 and 2048, at a positive one at 512, 0, -512, -1024 and -1536. So
// the first entry is the one furthest ahead in the direction of travel, and the others trail
// behind it.
void AddStripes(Object& page, float anchorY, float y, float speed) {
    constexpr int kCount = 5;
    const Vec2 size{512, 48};
    auto& line = AddBox(page, "WarningLine").Add<Ui_WarningLine>();
    line.Speed = speed;
    for (int i = 0; i < kCount; ++i) {
        // The chain is listed from its leading end.
        const float x = size.x * static_cast<float>(speed < 0 ? i : 1 - i);
        line.WarningTextImg.emplace_back(
            AddTiled(line.Self(), "Stripe", {{0, anchorY}, {x, y}, size}, "Sprites/Ui/Play/warning_stripe"));
    }
}

Ui_WarningEnemyText& AddBanner(Object& page) {
    // The same text is laid twice, the black copy first and shifted by 4 units, so that it shows
    // as a shadow behind the gold one. Both layers need the same text and glyph set to stay
    // aligned.
    Object& banner = AddBox(page, "WarningEnemyText", AtWorldHeight(0, kBannerHeight));
    const auto addLayer = [&banner](std::string name, Vec2 offset, Color color) {
        AddLabel(banner, std::move(name), Center(offset.x, offset.y), "{enemy} {skill}", kTitle.Colored(color)).Glyphs =
            LoadGlyphSet("Glyphs/Enemies");
    };
    addLayer("Shadow", {4, -4}, kBlack);
    addLayer("Face", {0, 0}, kGold);
    // With a height scale of zero the banner is flat and can't be seen until the scale is raised.
    banner.SetLocalScale({1, 0, 1});
    return banner.Add<Ui_WarningEnemyText>();
}

}  // namespace

Ui_Warning& AddWarningPage(Object& parent) {
    constexpr float kStripeSpeed = 160;
    Object& root = AddBox(parent, "WarningPage");
    // The group hides the page by its alpha while the object itself stays active.
    root.Add<CanvasGroup>().Alpha = 0;
    auto& page = root.Add<Ui_Warning>();

    // The flash pulses in white; its material turns that into a red light enough to play through.
    page.BackgroundImg = AddColor(root, "BackgroundImg", Fill(), WithAlpha(kWhite, 0.5f));
    page.BackgroundImg->MaterialTint = WithAlpha(kRed, 0.35f);
    AddImage(root, "Edge", Fill(), LoadSprite("Sprites/Ui/Play/fever_edge")).Tint = WithAlpha(kRed, 0.7f);
    // The top row runs left and the bottom row right; the offsets of 4 and -4 push each slightly
    // past its own edge of the page.
    AddStripes(root, 1, 4, -kStripeSpeed);
    AddStripes(root, 0, -4, kStripeSpeed);

    page.EnemyAbilityBgImg = AddTiled(root, "EnemyAbilityBgImg", AtWorldHeight(0, kBannerHeight, {2560, 96}),
                                      "Sprites/Ui/Play/banner_strip");
    // The strip gets a newly made material, so that changes to it stay with this image.
    page.EnemyAbilityBgImg->Material = MakeMaterial();
    page.EnemyAbilityBgImg->SetActive(false);
    page.WarningEnemyText = AddBanner(root);

    page.HandImg = AddImage(root, "HandImg", AtWorldHeight(200, 2.6f), LoadSprite("Sprites/Tutorial/hand_stand"));
    page.HandImg->SetActive(false);
    return page;
}

}  // namespace qv
