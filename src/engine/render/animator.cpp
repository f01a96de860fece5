/*
 * Advances a clip's clock in the late frame phase, shows the frame for that time and raises the
 * end event.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/clip.h"
#include "engine/core/time.h"
#include "engine/render/graphic.h"
#include "engine/scene/object.h"

namespace qv {

void Animator::OnCreate() {
    Self().LateFrames().Subscribe(this, [this] { Advance(); });
}

void Animator::OverrideClip(ClipPtr clip) {
    _clip = std::move(clip);
    Replay();
}

void Animator::Replay() {
    _seconds = 0;
    _hasEnded = false;
    ShowFrame();
}

void Animator::Advance() {
    const float step = Time::Delta() * Speed;
    if (_hasEnded || step <= 0) return;
    _seconds += step;
    const float length = _clip ? _clip->Seconds() : 0;
    if (_seconds < length) return ShowFrame();

    _hasEnded = length == 0 || !_clip->loops;
    // Time past the end carries over: 0.6 s into a 0.5 s loop becomes 0.1 s. However many passes
    // one step spans, the event is raised once.
    if (!_hasEnded) _seconds = std::fmod(_seconds, length);
    ShowFrame();
    // Raised last, so that a listener's Replay or new clip is not overwritten.
    OnAnimationEnd.Invoke();
}

void Animator::ShowFrame() const {
    SpriteGraphic* graphic = Self().Get<SpriteGraphic>();
    if (!graphic || !_clip || _clip->frames.empty()) return;
    const auto frame = static_cast<std::size_t>(_seconds * _clip->fps);
    graphic->Sprite = _clip->frames[std::min(frame, _clip->frames.size() - 1)];
}

}  // namespace qv
