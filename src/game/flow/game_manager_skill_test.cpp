/*
 * Sets up a game for trying out skills: both sub games, their board and skill listeners, and one
 * test stage. StageSetup is called directly and no listener for a finished stage is registered, so
 * clearing the formation starts no further one.
 */
#include "engine/widgets/button.h"
#include "foundation/data/user_data.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/fade.h"
#include "game/flow/game_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/skills/skill_manager.h"
#include "ui/debug/ui_skill_test.h"
#include "ui/ui_manager.h"

namespace qv {

// The game was started in this scene, so no scene change has bound its screen.
void GameManager::RunSkillTest() {
    UiMgr().SetUiElement();
    CreateSubGames();
    Game_SkarnMgr->InitSkarn(UserData.PlayerType);
    Game_QuarnMgr->InitQuarn();
    Game_QuarnMgr->IsStartQuarn = true;
    DOFadeSubGame(1, kFadeSeconds);
    AddQuarnEvent(Fighter());
    AddSkillEvent(Fighter());
    Formation().IsStop = false;

    int index = 0;
    for (const auto& button : UiMgr().TestUi->SkillBtns) {
        // A button's place in SkillBtns decides its skill, the first standing for value 0, and
        // index++ fixes it at registration.
        button->OnClick.AddListener(Game_SkarnMgr, [this, skill = static_cast<SkillType>(index++)] {
            Game_SkarnMgr->SkillMgr->OnUsedSkill.Invoke(skill);
        });
    }
    StageSetup(Globals.TestingStage);
}

}  // namespace qv
