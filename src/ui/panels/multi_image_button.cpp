/*
 * Fades several graphics together on a change of button state, using a list that is collected once
 * and kept.
 */
#include "ui/panels/multi_image_button.h"

#include "engine/scene/object.h"
#include "engine/widgets/cross_fade.h"
#include "engine/widgets/image.h"

namespace qv {

void MultiImageButton::DoStateTransition(SelectionState state, bool isInstant) {
    if (!IsActive() || !TargetGraphic || Transition != TransitionMode::ColorTint) return;
    // Graphics added under the target after this are not tinted.
    if (_graphics.empty()) _graphics = TargetGraphic->Self().FindAllInChildren<Graphic>();

    const Color color = Colors.Of(state) * Colors.colorMultiplier;
    for (const auto& graphic : _graphics) {
        // An entry may have lost its graphic since.
        if (graphic) CrossFadeColor(*graphic, color, isInstant ? 0 : Colors.fadeDuration);
    }
}

}  // namespace qv
