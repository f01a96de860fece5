#pragma once

#include "foundation/data/tags.h"

namespace qv::QZ {

// Loads the GDPR scene while that consent is due, else goes on towards the intro.
void LoadGdprOrIntro();

// Loads `next`, by way of the more-games screen when that may be shown.
void LoadThroughPromotion(GameSceneTag next);

}  // namespace qv::QZ
