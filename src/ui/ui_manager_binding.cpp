/*
 * Points the manager at the current scene's screen by searching its own children for the matching
 * component. The background is looked up in the whole world instead, whatever the scene is.
 */
#include "ui/ui_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "ui/debug/ui_debug.h"
#include "ui/debug/ui_skill_test.h"
#include "ui/menu/ui_intro.h"
#include "ui/menu/ui_main.h"
#include "ui/play/ui_background.h"
#include "ui/play/ui_play.h"
#include "ui/upgrade/ui_shop.h"
#include "ui/upgrade/ui_skill.h"

namespace qv {

void UiManager::SetUiElement() {
    // The type to search for is deduced from the field, so a case needs to name nothing but its
    // field.
    const auto bind = [this]<class Screen>(Ref<Screen>& field) { field = Self().FindInChildren<Screen>(); };
    switch (GameManager::GetInstance().CurrentSceneTag()) {
        case GameSceneTag::Intro: bind(IntroUi); break;
        case GameSceneTag::Main: bind(MainUi); break;
        case GameSceneTag::Skill: bind(SkillUi); break;
        case GameSceneTag::Shop: bind(ShopUi); break;
        case GameSceneTag::Debug: bind(DebugUi); break;
        case GameSceneTag::SkillTest: bind(TestUi); break;
        case GameSceneTag::Tutorial:
        case GameSceneTag::Play:
            // Bound before the two calls below, since both register listeners with PlayUi as their
            // owner.
            bind(PlayUi);
            AddGameStartEvent();
            AddNextStageEvent();
            break;
        default: break;
    }
    BackgroundUi = FindInWorld<Ui_Background>();
}

}  // namespace qv
