#pragma once

namespace qv {

class Object;

void BuildBackdrop(Object& root);

}  // namespace qv
