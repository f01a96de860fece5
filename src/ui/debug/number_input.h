#pragma once

#include <functional>

namespace qv {

class TextInput;

// Calls `take` at every change that leaves a whole number from 1 to `highest` in the input.
void OnNumberTyped(TextInput& input, int highest, std::function<void(int)> take);

}  // namespace qv
