#pragma once

#include "foundation/data/tags.h"

namespace qv::QZ {

// Loads the GDPR scene while that consent is due, else goes on towards the intro.
void LoadGdprOrIntro();

// Loads `next`, by way of the more-games screen when that may be shown.
void LoadThroughPromotion(GameSceneTag next);

// From now on the more-games screen may be shown; a first start is spared it.
void MarkGameOpened();

// Whether a more-games button leads to the game's own screen rather than to the developer's page.
bool CanShowMoreGames();

// Whether a more-games button leads anywhere: to the game's own screen, or to the developer's page.
bool HasMoreGames();

}  // namespace qv::QZ
