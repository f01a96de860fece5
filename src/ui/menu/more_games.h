#pragma once

#include "platform/device.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/more_manager.h"

namespace qv {

// Whether a more-games button leads to the game's own screen rather than to the developer's page.
inline bool CanShowMoreGames() {
    return Device().preferences.GetInt(ConstantData::KEY_FIRST_OPEN, 0) != 0 &&
           QZ::MoreManager::Instance().isMoreViewOk();
}

}  // namespace qv
