#pragma once

#include <string>
#include <vector>

#include "bake/pixels/picture.h"

namespace qv::bake {

class Library;
class Store;

std::string EncodePng(const Picture& picture);

/// Writes the sprites, their index and the clips. A sprite whose name starts with '_' is only a part of others.
void ExportSprites(Library& library, Store& store);

/// The sprites whose paths start with one of the prefixes, in rows on the night sky. Prints what each row holds.
Picture ContactSheet(Library& library, const std::vector<std::string>& prefixes, int scale);

}  // namespace qv::bake
