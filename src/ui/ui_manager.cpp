/*
 * Fades the canvas of a scene and keeps the play screen in step with the game's start and
 * next-stage events. Both fades add a CanvasGroup where none is found, so callers need not prepare
 * one. The event methods make PlayUi the owner of their listeners, so it has to be bound before
 * they are called.
 */
#include "ui/ui_manager.h"

#include <fmt/format.h>
#include "engine/scene/object.h"
#include "engine/widgets/canvas_group.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_skill_button.h"

namespace qv {
namespace {

void LogStageStart() {
    // The reports' names for the boards, which are not the menu's.
    constexpr auto kModes = TableOf<Game_QuarnTypeTag, const char*>({"Easy", "Hard", "Boss"});
    // One index picks both the board's name and its furthest stage, so the table must keep the
    // order of the enum. With the entry "Hard" and stage 12, StageNo reads "Hard12".
    const int board = Index(Globals.GameQuarnType);
    const std::string stage = fmt::format("{}{}", kModes[board], Globals.StageNumber);
    const std::string furthest = fmt::format("{}{}", kModes[board], UserData.ClearStage[board]);
    Device().analytics.LogEvent("stage_clear", {{"StageNo", stage}, {"Max_Stage", furthest}});
}

}  // namespace

Tween UiManager::FadeCanvas(float value, float duration) const {
    auto* group = Self().FindInChildren<CanvasGroup>(Search::All);
    // The new group goes on the first child, or on this object when it has no children.
    if (!group) group = &(Self().Children().empty() ? Self() : *Self().Children().front()).Add<CanvasGroup>();
    // Two fades at once would both write the alpha of the same group.
    CompleteTweens(*group);
    return TweenFade(*group, value, duration);
}

Tween UiManager::FadeCanvas(Object& canvasObj, float value, float duration) {
    auto* group = canvasObj.FindInChildren<CanvasGroup>();
    return TweenFade(group ? *group : canvasObj.Add<CanvasGroup>(), value, duration);
}

void UiManager::AddGameStartEvent() {
    GameManager::GetInstance().OnGameStart.AddListener(PlayUi, [this] {
        PlayUi->SetActive(true);
        PlayUi->SetStageText(Globals.StageNumber);
        PlayUi->ShowStageText(Globals.GameStartDelay);
    });
}

void UiManager::AddNextStageEvent() {
    GameManager::GetInstance().OnNextStage.AddListener(PlayUi, [this](bool) {
        PlayUi->SetStageText(Globals.StageNumber);
        PlayUi->ShowStageText(Globals.NextStageDelay);
        // Put off by a frame, so that it is applied after the work of the current one.
        NextFrame(PlayUi, [this] { PlayUi->SkillUi->SetInteractive(false); });
        LogStageStart();
    });
}

}  // namespace qv
