/*
 * Declares the builders that furnish a bare root object as the board or as one block.
 */
#pragma once

namespace qv {

class Object;

void BuildBoard(Object& root);
void BuildBlock(Object& root);

}  // namespace qv
