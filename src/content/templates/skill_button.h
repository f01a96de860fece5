#pragma once

namespace qv {

class Object;

void BuildSkillButton(Object& root);

}  // namespace qv
