#include "ui/ui_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "ui/play/ui_background.h"
#include "ui/play/ui_play.h"

namespace qv {

void UiManager::SetUiElement() {
    const auto bind = [this]<class Screen>(Ref<Screen>& field) { field = Self().FindInChildren<Screen>(); };
    switch (GameManager::GetInstance().CurrentSceneTag()) {
        case GameSceneTag::Tutorial:
        case GameSceneTag::Play:
            bind(PlayUi);
            AddGameStartEvent();
            AddNextStageEvent();
            break;
        default: break;
    }
    BackgroundUi = FindInWorld<Ui_Background>();
}

}  // namespace qv
