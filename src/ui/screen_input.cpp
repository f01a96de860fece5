/*
 * Wraps click and Back key handlers in a check of the scene change that is made at each input, not
 * at registration.
 */
#include "ui/screen_input.h"

#include "engine/core/input.h"
#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"

namespace qv {

void OnClickInScene(Button& button, Owner owner, Action action) {
    button.OnClick.AddListener(owner, [action = std::move(action)] {
        if (!Globals.IsChangeScene) action();
    });
}

void OnBackKeyInScene(const Component& screen, Action action, Condition isTaken) {
    screen.EveryFrame([action = std::move(action), isTaken = std::move(isTaken)] {
        // The key is asked for last, so nothing is taken while the other conditions fail.
        if (!Globals.IsChangeScene && (!isTaken || isTaken()) && Input().TakeKeyDown(Key::Back)) action();
    });
}

}  // namespace qv
