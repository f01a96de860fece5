/*
 * Edits one line of text from the raw keyboard input. A press starts the editing, ReadKeys then
 * handles the keys of each frame, and EndEditing closes it and reports the result. Typing,
 * deleting and outside callers all change the text through SetText, which keeps the label, the
 * placeholder and the listeners in step.
 */
#include "engine/widgets/text_input.h"

#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/widgets/pointer_router.h"

namespace qv {

// Applies neither the character limit nor the Accepts filter; those hold for typed characters
// only.
void TextInput::SetText(std::string text) {
    if (text == _text) return;
    _text = text;
    Show();
    // Passes the local copy, so a listener that sets the text again does not change the string the
    // other listeners are reading.
    OnValueChanged.Invoke(text);
}

void TextInput::OnCreate() {
    Show();
    EveryFrame([this] {
        if (_isEditing) ReadKeys();
    });
}

void TextInput::OnPress(Vec2) {
    _isEditing = true;
    Show();
}

void TextInput::ReadKeys() {
    const InputState& input = RawInput();
    for (std::string_view typed = input.TypedText(); !typed.empty();) Type(TakeCharacter(typed));
    // Counts characters and not bytes, so a letter of several bytes goes as a whole.
    if (input.IsKeyDown(Key::Backspace)) SetText(std::string(FirstCharacters(_text, CountCharacters(_text) - 1)));

    const bool isPressedElsewhere = input.IsPointerDown() && TargetAt(input.PointerPosition()) != this;
    if (isPressedElsewhere || input.IsKeyDown(Key::Enter)) EndEditing();
}

void TextInput::Type(char32_t character) {
    // Checked one character at a time, so "-" or "." alone can be in the text, and listeners that
    // parse it must expect that.
    const bool isNumeric = (character >= '0' && character <= '9') || (character == '-' && _text.empty()) ||
                           (character == '.' && Accepts == Content::Decimal && _text.find('.') == _text.npos);
    // Free text still refuses the control characters below the space, such as tabs and line
    // breaks.
    const bool isAccepted = Accepts == Content::Any ? character >= ' ' : isNumeric;
    if (!isAccepted || CountCharacters(_text) >= CharacterLimit) return;

    std::string longer = _text;
    AppendCharacter(longer, character);
    SetText(std::move(longer));
}

void TextInput::EndEditing() {
    // OnDisable comes here too, so hiding a field that is not being edited raises nothing.
    if (!_isEditing) return;
    _isEditing = false;
    Show();
    OnEndEdit.Invoke(std::string(_text));
}

void TextInput::Show() const {
    if (Label) Label->SetText(_isEditing ? _text + "_" : _text);
    if (Placeholder) Placeholder->SetActive(_text.empty() && !_isEditing);
}

}  // namespace qv
