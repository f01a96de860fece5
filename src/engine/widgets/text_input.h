#pragma once

#include <string>

#include "engine/widgets/pointer_target.h"

namespace qv {

class Text;

// One line of typed text. A press on it starts the editing; Enter, a press elsewhere or hiding it ends that.
class TextInput : public PointerTarget {
public:
    enum class Content { Any, Integer, Decimal };

    // Also raised by SetText, when the text changes.
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    Ref<Text> Label;
    // Active while there is nothing else to show.
    Ref<Object> Placeholder;
    Content Accepts = Content::Any;
    int CharacterLimit = 32;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

private:
    void OnCreate() override;
    void OnDisable() override { EndEditing(); }
    void OnPress(Vec2 point) override;

    void ReadKeys();
    void Type(char32_t character);
    void EndEditing();
    void Show() const;

    std::string _text;
    bool _isEditing = false;
};

}  // namespace qv
