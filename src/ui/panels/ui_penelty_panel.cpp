/*
 * Words the question in the device language's font and closes the panel on cancel.
 */
#include "ui/panels/ui_penelty_panel.h"

#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/data/text_manager.h"
#include "foundation/media/audio_manager.h"

namespace qv {

void Ui_PeneltyPanel::SetText() {
    // Looked up on first use, since the pause page may call this on a language change before
    // OnStart has run.
    if (!_proposeText) _proposeText = Self().FindInChildren<Text>(Search::All);
    _proposeText->Font = TextManager::GetInstance().GetFontToDeviceLanguage();
    _proposeText->SetText(WithLineBreaks(Localized(0, "penelty_propose")));
}

void Ui_PeneltyPanel::OnStart() {
    SetText();
    CancleBtn->OnClick.AddListener(this, [this] {
        PlayClickSound();
        SetActive(false);
    });
}

}  // namespace qv
