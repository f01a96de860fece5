/*
 * Builds an 88 by 88 skill button whose icon is also its target graphic, with a count badge in the
 * corner.
 */
#include "content/templates/skill_button.h"

#include "content/theme/theme.h"
#include "ui/panels/multi_image_button.h"

namespace qv {

using namespace theme;

void BuildSkillButton(Object& root) {
    root.SetSize({88, 88});
    auto& icon = root.Add<Image>();
    auto& button = root.Add<MultiImageButton>();
    button.TargetGraphic = icon;
    button.Colors.disabledColor = {0.4f, 0.4f, 0.5f, 1};

    // With its middle 16 in from the right and a width of 36, the badge juts 2 units past the
    // edge.
    Object& badge = AddColor(root, "Badge", BottomRight(16, 14, {36, 28}), kInk).Self();
    AddLabel(badge, "Count", Center(0, 0), "1", kNumber.Sized(20).Colored(kGold));
}

}  // namespace qv
