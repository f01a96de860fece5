#pragma once

namespace qv {

// Tells the engine of every scene and template of the game.
void RegisterContent();

}  // namespace qv
