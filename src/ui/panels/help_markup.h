#pragma once

#include <string>
#include <string_view>

#include "foundation/core/strings.h"
#include "foundation/data/text_manager.h"

namespace qv {

// Turns the placeholders of a help page or a tip into rich text. The two differ in their yellow.
inline std::string WithHelpMarkup(std::string text, std::string_view yellowTag) {
    text = Replace(WithLineBreaks(std::move(text)), "{yellow}", yellowTag);
    text = Replace(std::move(text), "{blue}", "<color=#6bf3ff>");
    return Replace(std::move(text), "{color_end}", "</color>");
}

}  // namespace qv
