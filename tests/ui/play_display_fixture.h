#pragma once

#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "game/flow/game_manager.h"
#include "support/game_test.h"
#include "ui/play/ui_play.h"
#include "ui/ui_manager.h"

namespace qv {

// A 4x4 game whose formation has just been released.
class PlayDisplayTest : public GameTest {
protected:
    void SetUp() override { Do("play 4x4 1"); }
    static Ui_Play& Display() { return *GameManager::GetInstance().UiMgr().PlayUi; }
};

}  // namespace qv
