#include "ui/play/ui_warning_line.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace qv {

void Ui_WarningLine::OnStart() {
    EveryFrame([this] { Scroll(); });
}

void Ui_WarningLine::Scroll() const {
    // All move before any wraps, or a seam of one frame's travel would open behind the last image.
    for (const auto& image : WarningTextImg) {
        image->Self().SetAnchoredX(image->Self().AnchoredPosition().x + Speed * Time::Delta());
    }
    const float width = WarningTextImg.front()->Self().Size().x;
    const Object* previous = &WarningTextImg.back()->Self();
    for (const auto& image : WarningTextImg) {
        Object& stripe = image->Self();
        const float x = stripe.AnchoredPosition().x;
        if (Speed < 0 && x <= -width) stripe.SetAnchoredX(previous->AnchoredPosition().x + width);
        if (Speed >= 0 && x >= width / 2 + Screen::Size().x)
            stripe.SetAnchoredX(previous->AnchoredPosition().x - width);
        previous = &stripe;
    }
}

}  // namespace qv
