#pragma once

#include <string>
#include <string_view>

namespace qv {

// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// An http or https address without spaces or control characters.
bool IsWebAddress(std::string_view address);

// `pattern` with the package id in place of its "{0}".
std::string StorePageAddress(std::string_view pattern, std::string_view package);

}  // namespace qv
