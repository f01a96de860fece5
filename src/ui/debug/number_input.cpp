/*
 * Passes numbers typed into a text input on to a callback.
 */
#include "ui/debug/number_input.h"

#include "engine/widgets/text_input.h"
#include "foundation/core/strings.h"

namespace qv {

void OnNumberTyped(TextInput& input, int highest, std::function<void(int)> take) {
    input.OnValueChanged.AddListener(input, [highest, take = std::move(take)](const std::string& text) {
        // Text that does not parse is skipped, so the last accepted number stands.
        if (const auto number = ParseInt(text); number && *number >= 1 && *number <= highest) take(*number);
    });
}

}  // namespace qv
