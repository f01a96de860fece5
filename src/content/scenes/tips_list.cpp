/*
 * Builds a hidden page with a title bar over a scrolling plate, and gives its component the scroll
 * content, the box for the lines, the back button and a named builder for a single line. No line
 * is made here, so the list is empty when the page is returned.
 */
#include "content/scenes/menu_parts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/panels/ui_game_tip.h"

namespace qv {
namespace {

using namespace theme;

// The line's position is the top of its text.
void BuildTipLine(Object& root) {
    auto& line = root.Add<Ui_TipLine>();
    line.DefaultX = -236;
    line.BulletText = AddLabel(root, "Bullet", Center(-18, -15), "•", kNote.Colored(kCyan));
    line.TipText = AddLabel(root, "Tip", Center(0, 0, {528, 100}), "", kBody.Aligned(Align::TopLeft));
    // With the pivot at the top left, longer text grows to the right and downwards and its first
    // row stays put.
    line.TipText->Self().SetPivot({0, 1});
    line.TipText->Wraps = false;
}

}  // namespace

Ui_GameTip& BuildTipsList(Object& parent) {
    constexpr float kTopMargin = 16;
    Object& root = AddDimmer(parent, "TipUi").Self();
    root.SetActive(false);
    auto& tips = root.Add<Ui_GameTip>();
    tips.TipElementPrefab = {"TipLine", BuildTipLine};

    Object& plate = AddPlate(root, "Plate", Fill()).Self();
    // Both horizontal anchors are at the middle, so the plate stays 672 wide (-336 to 336) on any
    // screen, while its height follows the parent less the title bar and the margins.
    Stretch(plate, {0.5f, 0}, {0.5f, 1}, {{-336, kMargin}, {336, -kTitleBarHeight - kMargin}});
    tips.TipContentRect = AddScrollView(plate, "TipScroll", Fill({16, 24}), 0).Content;
    tips.ScrollViewContent = AddBox(*tips.TipContentRect, "Lines", Top(0, Ui_GameTip::kFirstLineY + kTopMargin));
    tips.BackBtn = AddTitleBar(root, "TitleBar", "TIPS").back;
    return tips;
}

}  // namespace qv
