#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qv {

class Text;

// A short message. Its owner sets the text and then shows it.
class Ui_Popup : public Component {
public:
    // The first text under the popup, unless the scene names one.
    Ref<Text> PopupText;

    void SetText(std::string_view text);
    // With 0 or less it stays until it is closed. A later call does not cancel an earlier call's timer.
    void ShowPopup(float duration);
    // At once for 0 or less.
    void ClosePopup(float duration);

private:
    void OnCreate() override { FindText(); }
    void FindText();
};

}  // namespace qv
