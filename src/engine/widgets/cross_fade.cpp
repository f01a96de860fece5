#include "engine/widgets/cross_fade.h"

#include "engine/scene/object.h"

namespace qv {

namespace {

// The tween's target, so that killing the graphic's tweens does not strand a button in a passing colour.
struct CrossFade : Component {
    Tween running;
};

}  // namespace

void CrossFadeColor(Graphic& graphic, Color to, float seconds) {
    to = glm::clamp(to, 0.0f, 1.0f);
    if (const auto* fade = graphic.Self().Get<CrossFade>()) fade->running.Kill();
    if (seconds <= 0 || graphic.MaterialTint == to) {
        graphic.MaterialTint = to;
        return;
    }
    const Ref<Graphic> faded = graphic;
    auto& fade = graphic.Self().GetOrAdd<CrossFade>();
    const auto apply = [faded, from = graphic.MaterialTint, to](float fraction) {
        if (faded) faded->MaterialTint = glm::mix(from, to, fraction);
    };
    fade.running = TweenFraction(
                       fade, seconds, [] {}, apply)
                       .Unscaled();
}

}  // namespace qv
