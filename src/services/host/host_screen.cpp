/*
 * Closes the screen on the back key or on a call to Close.
 */
#include "services/host/host_screen.h"

#include "engine/core/input.h"
#include "engine/scene/object.h"

namespace qv {

void HostScreen::OnCreate() {
    CaptureInput(this);
    EveryFrame([this] {
        if (RawInput().TakeKeyDown(Key::Back)) Close();
    });
}

void HostScreen::Close() {
    // Ignores repeated calls, so OnClosed is raised once.
    if (Self().IsDestroyed()) return;
    Self().Destroy();
    OnClosed.Invoke();
}

}  // namespace qv
