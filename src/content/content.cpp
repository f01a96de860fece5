/*
 * Fills the engine's tables of scenes and templates in one pass. Each entry pairs a name with a
 * function that builds the object later, so no scene is built here. Application calls
 * RegisterContent before it loads its first scene, by index or by name, so both must already be
 * known.
 */
#include "content/content.h"

#include "content/scenes/debug_screens.h"
#include "content/scenes/leader_board_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/sdk_scenes.h"
#include "content/scenes/upgrade_screens.h"
#include "content/templates/backdrop.h"
#include "content/templates/board.h"
#include "content/templates/effects.h"
#include "content/templates/field.h"
#include "content/templates/skill_button.h"
#include "content/templates/tutorial.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/data/tags.h"
#include "services/sdk/constant_data.h"

namespace qv {
namespace {

// The scene's index comes from its tag and not from the order of the calls, so a load by tag, like
// that of Splash at start-up, finds it.
void RegisterScene(GameSceneTag tag, std::string name, Object::Builder build) {
    Scenes::Register(Index(tag), std::move(name), std::move(build));
}

void RegisterScenes() {
    using enum GameSceneTag;
    RegisterScene(Splash, "Splash", BuildSplashScene);
    RegisterScene(Tutorial, "Tutorial", BuildTutorialScene);
    RegisterScene(Play, "Play", BuildPlayScene);
    RegisterScene(Agree, std::string(ConstantData::SCENE_AGREE), BuildAgreeScene);
    RegisterScene(Gdpr, std::string(ConstantData::SCENE_GDPR), BuildGdprScene);
    RegisterScene(MoreGame, std::string(ConstantData::SCENE_MORE), BuildMoreGamesScene);
    // This scene and SlotTest are registered by number, two and one past SkillTest, not under a
    // tag. A tag added at either number would clash with them.
    Scenes::Register(Index(SkillTest) + 2, "Sample", BuildSampleScene);
    RegisterScene(Fighter, "Fighter", BuildFighterScene);
    RegisterScene(Skill, "Skill", BuildSkillScene);
    RegisterScene(Shop, "Shop", BuildShopScene);
    RegisterScene(LeaderBoard, "LeaderBoard", BuildLeaderBoardScene);
    RegisterScene(Debug, "Debug", BuildDebugScene);
    RegisterScene(SkillTest, "SkillTest", BuildSkillTestScene);
    RegisterScene(Intro, "Intro", BuildIntroScene);
    RegisterScene(Main, "Main", BuildMainScene);
    Scenes::Register(Index(SkillTest) + 1, "SlotTest", BuildSlotTestScene);
}

void RegisterTemplates() {
    RegisterSpriteEffects();
    RegisterImpacts();
    RegisterProjectiles();
    // The paths are the keys that templates are registered under, so they are kept exactly as
    // spelled, including the one that begins with a small p.
    RegisterTemplate("Prefab/Manager/Game_SkarnMgr", BuildField);
    RegisterTemplate("Prefab/Object/Bullet/Bullet", BuildBullet);
    RegisterTemplate("prefab/Object/Bullet/Laser", BuildLaser);
    RegisterTemplate("Prefab/Manager/Game_QuarnMgr", BuildBoard);
    RegisterTemplate("Prefab/Manager/Game_Tutorial", BuildTutorial);
    RegisterTemplate("Prefab/Object/Background", BuildBackdrop);
    RegisterTemplate("Prefab/Object/block", BuildBlock);
    RegisterTemplate("Prefab/Ui/Play/SkillBtn", BuildSkillButton);
    RegisterTemplate("Prefab/Ui/Text/RankingText", BuildRankingText);
    RegisterTemplate("Prefab/Ui/Tutorial/Tutorial1Panel", BuildTutorialPanel);
    // Needs only one component, so it is built in place.
    RegisterTemplate("Prefab/Object/AudioSource", [](Object& root) { root.Add<AudioSource>().StartVolume = 0.5f; });
}

}  // namespace

void RegisterContent() {
    RegisterScenes();
    RegisterTemplates();
}

}  // namespace qv
