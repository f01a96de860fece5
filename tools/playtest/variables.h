#pragma once

#include <string_view>
#include <variant>

namespace qv {

using VariableValue = std::variant<bool, int, float>;

// The numbers and flags of Globals, UserData and Player, named as "UserData.SkillLevel[3]". Both throw PlaytestError.
VariableValue GetVariable(std::string_view name);
void SetVariable(std::string_view name, std::string_view value);

}  // namespace qv
