#pragma once

#include "engine/scene/object.h"

namespace qv::QZ {

enum class ButtonType {
    MOREGAME,
    GDPR_POPUP,
    SHARE,
    HELP,
    REWARD,
    QUIT_APP,
    CLOSE_POPUP,
    SHOW_QUIT_POPUP,
    YOUTUBE_PAGE,
    FACEBOOK_PAGE,
    REVIEW = 14
};

// A button of the sample menu, which tries out one function of the SDK.
class TestButton : public Component {
public:
    ButtonType _type{};
    Ref<Object> Linked;  // the popup that the button shows or hides

    void OnClick();

private:
    void RequestReward();
};

}  // namespace qv::QZ
