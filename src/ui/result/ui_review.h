#pragma once

#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Ui_Popup;

// Asks the player, once, to rate the game in the store.
class Ui_Review : public Component {
public:
    Ref<Button> NoBtn;
    Ref<Button> YesBtn;
    Event_Default OnCloseReview;

    // Whether YES has a page to lead to. Without one the player is not asked.
    static bool CanOpenStorePage();

    // Any answer counts the same.
    void CloseReview(bool isOk);

private:
    void OnCreate() override;

    Ref<Ui_Popup> _reviewPopup;
};

}  // namespace qv
