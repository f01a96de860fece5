/*
 * Follows IsFever: a rise starts a repeating tick that lights the images in a fresh random colour,
 * and a fall stops it and hides them all.
 */
#include "ui/play/ui_fever_outline.h"

#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "foundation/core/utilities.h"

namespace qv {

void Ui_FeverOutline::OnStart() {
    constexpr float kTickSeconds = 0.1f;
    _feverOutlineImg = Self().FindAllInChildren<Image>(Search::All);
    IsFever.Subscribe(this, [this](bool isFever) {
        // Cancelling first means that two timers never run side by side.
        _ticks.Cancel();
        if (isFever) {
            _ticks = Every(this, kTickSeconds, [this] { LightNext(); });
        } else {
            for (const auto& image : _feverOutlineImg) image->SetActive(false);
        }
    });
}

void Ui_FeverOutline::LightNext() {
    // With four images the count goes 1, 2, 3, 4, 1. It is kept between fevers, so the next one
    // continues from there.
    if (++_activeImg > std::ssize(_feverOutlineImg)) _activeImg = 1;
    Color color = kWhite;
    Utilities::SetRandomColor(color);
    for (int i = 0; i < std::ssize(_feverOutlineImg); ++i) {
        Image& image = *_feverOutlineImg[i];
        image.SetActive(i < _activeImg);
        image.Tint = WithAlpha(color, image.Tint.a);
    }
}

}  // namespace qv
