#pragma once

#include <array>
#include <functional>

#include "engine/core/math.h"
#include "foundation/data/tags.h"

namespace qv {

// The tuning values (constants), and the state of the run in progress. Times are in seconds.
struct GlobalState {
    // Board and input
    static constexpr float BloackAnimDuration = 0.1f;
    int MaxQuarnNumber = 2048;
    static constexpr float SwipeSensitive = 70;  // screen pixels
    Game_QuarnTypeTag GameQuarnType = Game_QuarnTypeTag::Game_4x4;

    // Stages and the bonus UFO
    int StageNumber = 1;
    int GetSkillEveryStage = 5;
    static constexpr float GameStartDelay = 3;
    static constexpr float StageClearWait = 0.5f;
    static constexpr float NextStageDelay = 2;
    static constexpr int FinalStage = 200;
    static constexpr int FinalBossStage = 100;
    static constexpr int TestingStage = 45;
    float ShowBonusStageTime = 500;
    bool IsShowUfo = false;  // a UFO is owed to the next continue
    static constexpr int ReviewPopupStage = 20;
    static constexpr float WarningDuration = 2;

    // Enemies
    static constexpr int EnemyX = 10;
    static constexpr int EnemyY = 4;
    static constexpr int EnemyTypeNum = 5;
    static constexpr float EnemyFlashTime = 0.3f;
    bool IsShowEnemyHp = false;

    // Combo, fever and laser
    float ComboEffectDuration = 0.5f;
    static constexpr int FeverComboNum = 4;
    static constexpr float FeverTime = 10;
    static constexpr int GetLaserBlockNum = 256;
    float BulletTextEffectDuration = 1;

    // Fighter and skills
    static constexpr auto DefaultMoveValue =
        TableOf<kPlayableFighters, float>({0.333f, 0.5f, 0.7f});  // between volleys
    static constexpr int DefaultDoubleShotNum = 20;
    static constexpr float DefaultLaserDuration = 5;
    static constexpr int DefaultLaserNum = 20;
    static constexpr int DefaultHitRate = 55;  // percent
    static constexpr int DefaultSkillLevel = 9;
    static constexpr int DefaultFighterLevel = 9;
    static constexpr int MaxFighterLevel = 9;
    static constexpr int MaxSkillLevel = 10;
    static constexpr int MaxSkillSlot = 5;
    static constexpr int MaxBulletNumber = 1998;
    static constexpr BulletType PlayerBulletType = BulletType::BULLET_PLAYER1;
    Vec3 FighterSceneCenterScale{0.8f, 0.8f, 1};
    bool IsLimitBullet = true;
    bool IsBulletX2 = false;

    // Score and coins
    int Score = 0;
    float NowMoney = 0;                             // earned, not yet in the wallet
    float PlayingMoney = 0;                         // moved to the wallet in this run
    static constexpr float ChangeMoneyScale = 200;  // points per coin
    static constexpr int TutorialMoney = 1000;
    bool IsShowStageGold = false;

    // Run and screen
    float CameraHeight = 0;
    float CameraWidth = 0;
    float GameTimeScale = 1;
    bool IsPauseGame = false;
    bool IsNextStageStop = false;
    bool IsChangeScene = false;
    float PlayTime = 0;
    float AchievementPlayTime = 0;
    bool IsShowSettingPage = true;
    GameSceneTag ShopPrevScene = GameSceneTag::Splash;
    GameSceneTag MoreGamePrevScene = GameSceneTag::Splash;
    static constexpr int MaxIntroStory = 3;
    static constexpr int MaxTutorial = 15;
    static constexpr float SlotRotateTime = 1.5f;
    bool IsTutorialComplete = false;
    bool IsRemoveAds = false;

    // What the coin transfer needs from the layers above; the application hands them in.
    std::function<bool()> IsInTutorial = [] { return false; };
    std::function<void()> UnlockMillionCoins = [] {};

    static constexpr int LastStageOf(Game_QuarnTypeTag board) {
        return board == Game_QuarnTypeTag::Game_6x6 ? FinalBossStage : FinalStage;
    }

    // Sets CameraHeight and CameraWidth from the camera as it is now.
    void MeasureCamera();

    // Adds to the score, which saturates, and a share to the run's coins, and moves those to the wallet.
    void AddScore(int points);

    void MoveNowMoneyOfUserMoney();
    void SaveHighScore() const;
};

inline GlobalState Globals;

}  // namespace qv
