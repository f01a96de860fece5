/*
 * Shows a message until it is closed or for a given time, by switching its own object on and off.
 */
#include "ui/panels/ui_popup.h"

#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace qv {

void Ui_Popup::SetText(std::string_view text) {
    // The owner may set the text before OnCreate has run.
    FindText();
    PopupText->SetText(text);
}

void Ui_Popup::ShowPopup(float duration) {
    SetActive(true);
    if (duration > 0) ClosePopup(duration);
}

void Ui_Popup::ClosePopup(float duration) {
    if (duration <= 0) return SetActive(false);
    After(this, duration, [this] { SetActive(false); });
}

void Ui_Popup::FindText() {
    if (!PopupText) PopupText = Self().FindInChildren<Text>(Search::All);
}

}  // namespace qv
