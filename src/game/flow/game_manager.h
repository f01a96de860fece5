#pragma once

#include "engine/scene/template.h"
#include "foundation/core/events.h"
#include "foundation/core/singleton_base.h"
#include "game/flow/stage_map.h"

namespace qv {

class EffectManager;
class EnemyManager;
class Game_QuarnManager;
class Game_SkarnManager;
class Game_Tutorial;
class Player;
class Ui_Play;
class UiManager;

// Changes scenes and runs a game: it makes the board and the field, and ties them to each other and to the display.
// It outlives every scene, so whatever it subscribes for one game belongs to that game's field.
// Its duties lie in game_manager_*.cpp: start, stage, formation, bonus (the UFO and its slot machine), merges, combo,
// skills, continue, display, control (pausing the two halves), score, tutorial and skill_test.
class GameManager : public SingletonBase<GameManager> {
public:
    // These die with their scene.
    Ref<Game_QuarnManager> Game_QuarnMgr;
    Ref<Game_SkarnManager> Game_SkarnMgr;
    Ref<Game_Tutorial> Game_TutorialMgr;

    // These lose their listeners at every scene change.
    Event_Default OnGameStart;
    Event_Bool OnNextStage;
    Event_Int OnIncreaseCombo;

    int Combo = 0;
    // The tile value that the next merge must beat.
    int ComboBlockNum = 0;
    // The run is lost and a continue is pending.
    bool IsGameOver = false;

    // Scenes. Both questions are answered for the scene that is loaded, by whichever way it came.
    GameSceneTag CurrentSceneTag() const;
    UiManager& UiMgr();
    // `onComplete` runs in the new scene, so it must not use anything of the old one.
    void ChangeScene(GameSceneTag scene, Action onComplete = {});
    void ChangeSceneNormal(GameSceneTag scene);

    // A game as a whole
    void GameStart(Game_QuarnTypeTag boardType);
    void Tutorial(Game_QuarnTypeTag boardType);
    void SetActiveSubGame(bool isActive);
    void StopGame();
    void DOFadeSubGame(float alpha, float duration);

    // The stage cycle
    void StartStage(bool isCreateEnemy);
    void StageSetup(int stage);
    bool IsCreateBigEnemy(int x, int y, int sizeX, int sizeY) const;
    void CheckFinishStage();
    void ShowUfo();
    void Continue();
    void ContinueReward();
    void Ending();

    // Rewards
    void AddBullet();
    void CompareCombo(std::vector<Ref<Block>>& merged);
    void CreateIronBlock(Vec3 startPosition);

    // Wiring, once a game
    void AddQuarnEvent(Player& fighter);
    void AddSkillEvent(Player& fighter);
    void AddScoreEvent();
    void AddUiEvent();
    void AddTutorialEvent();
    void AddPlayerSubscribe();

private:
    void OnCreate() override;
    void OnStart() override;
    void CountPlayTime();
    UiManager* FindUiMgr();
    void EnterScene();

    Player& Fighter() const;
    EnemyManager& Formation() const;
    // Null in the skill test, which has no play display.
    Ui_Play* Display();

    void CreateSubGames();
    void OpenGame(Game_QuarnTypeTag boardType);
    void GiveHeadStart();
    void OpenTutorial();
    void RunSkillTest();
    void ResumeSubGame();
    void SuspendSubGame();
    void SetFeverBackdrop(bool isFever);
    void HoldFeverClock(bool isHeld);
    void EnableSkillButtons(bool isEnabled);

    static void PlayStageSound();
    void BuildStage(bool isCreateEnemy);
    void ReleaseStage();
    void ClearStage();
    static bool IsBonusDue();
    void AdvanceStage();
    void CreateEnemy(int x, int y, const StageMap::Entry& entry);

    bool IsUfoOpen();
    void ShowUfoAfterStrike();
    void ShowTimedUfo();
    void OpenSlotMachine();
    void FinishSlotMachine();

    void AddContinueAdvertEvent();
    void AskForContinueAdvert();
    void OnBoardStuck();

    void RewardMerges(std::vector<Ref<Block>>& merged);
    void SendAmmunition(const Block& block);
    void ArmLaser(const Block& block, int largestNumber);
    Vec2 AmmunitionOrigin() const;
    void CreditAmmunition(int units);
    void RestartCombo(const Block& record);
    void StartComboFever();

    void AddWarningEvent();
    void SpendAmmunition(const Bullet& bullet);
    void ReportEmptyAmmunition();
    void OfferSkill(SkillType skill);
    void OfferRandomSkill();
    void GrantSkill(SkillType skill);
    void ApplyFighterLevel();
    void RaiseHammer();
    void FinishHammer(Vec3 position, bool isSuccess);
    void GiveHammerBack();

    // How far the game has come between a cleared stage and the start of the next.
    enum class Interlude { None, WaitingForSlot, WaitingForHammer, Bonus };

    Template _gameQuarn;
    Template _gameSkarn;
    Template _gameTutorial;
    StageMap _stage;
    bool _isCloseContinueAds = false;
    bool _isGetContinueReward = false;
    Ref<EffectManager> _effectMgr;
    Ref<UiManager> _uiMgr;
    Interlude _interlude = Interlude::None;
    bool _isSlotOpen = false;
    Subscription _waitForStrike;
    Subscription _stageRelease;
};

}  // namespace qv
