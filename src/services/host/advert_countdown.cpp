/*
 * Counts watched time on the unscaled clock, redraws the card every frame, and on closing tells
 * the card whether its full time was reached.
 */
#include "services/host/advert_countdown.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/text/text.h"
#include "services/host/host_screen.h"

namespace qv {

void AdvertCountdown::OnCreate() {
    Self().Get<HostScreen>()->OnClosed.AddListener(this, [this] { Card.onClosed(_watched >= Card.seconds); });
    EveryFrame([this] {
        _watched = std::min(_watched + Time::UnscaledDelta(), Card.seconds);
        Show();
    });
    Show();
}

void AdvertCountdown::Show() const {
    const bool isOver = _watched >= Card.seconds;
    // Rounded up: 3.8 s left shows 4, and 0 appears only at the end.
    SecondsText->SetText(std::to_string(static_cast<int>(std::ceil(Card.seconds - _watched))));
    // Taking 1 when over also avoids dividing by zero for a card of 0 seconds.
    Bar->SetAnchors(Vec2(0), {isOver ? 1 : _watched / Card.seconds, 1});
    WhileRunning->SetActive(!isOver);
    WhenOver->SetActive(isOver);
}

}  // namespace qv
