/*
 * Sets up the shooter field and runs its stages: it finds the child managers, brings in the
 * fighter and connects their events to the field's own methods. OnCreate comes first and has no
 * fighter yet; InitSkarn creates it and wires the rest. IsStart then drives Switch, which releases
 * or holds the fighter. Losing takes one path: IsLife turns false, the fighter raises OnPlayerDie,
 * and ExplodeFighter asks the game manager to continue.
 */
#include "shooter/field/game_skarn_manager.h"

#include "engine/physics/box_collider.h"
#include "engine/tween/motion.h"
#include "foundation/media/vibrator.h"
#include "game/flow/game_manager.h"
#include "shooter/bullets/bullet_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/fighter/player_manager.h"
#include "shooter/skills/item_manager.h"
#include "shooter/skills/skill_manager.h"

namespace qv {

void Game_SkarnManager::OnCreate() {
    PlayerMgr = Self().FindInChildren<PlayerManager>();
    BulletMgr = Self().FindInChildren<BulletManager>();
    EnemyMgr = Self().FindInChildren<EnemyManager>();
    SkillMgr = Self().FindInChildren<SkillManager>();
    ItemMgr = Self().FindInChildren<ItemManager>();
    WireBonusTimer();
    StageTimer.Duration = StageTimer.DefaultDuration = Globals.StageClearWait;
    StageTimer.TimerUpdate(Frames());
}

void Game_SkarnManager::WireBonusTimer() {
    // The timer is wired before InitSkarn has made a fighter, so the fighter is tested for null
    // before its life is read.
    const auto isLivePlay = [this] {
        return !Globals.IsPauseGame && !Globals.IsNextStageStop && !_isStopSkarn && PlayerAirplane &&
               PlayerAirplane->IsLife;
    };
    _bonusStageTimer.Duration = _bonusStageTimer.DefaultDuration = Globals.ShowBonusStageTime;
    _bonusStageTimer.IsLoop = true;
    _bonusStageTimer.IsUpdate = GameManager::GetInstance().CurrentSceneTag() == GameSceneTag::Play;
    _bonusStageTimer.TimerUpdate(Frames().Where(isLivePlay), [this] {
        constexpr float kRetryFrom = 0.9f;
        // With GetSkillEveryStage at 5, stages 5 and 10 hold the bonus back and stage 7 lets it
        // through. The divisor must not be zero.
        const bool stageHasOwnUfo =
            Globals.StageNumber % Globals.GetSkillEveryStage == 0 && Globals.StageNumber < Globals.FinalStage;
        if (stageHasOwnUfo) {
            // Winds the clock to nine tenths instead of starting over, so a duration of 60 seconds
            // tries again after 6.
            _bonusStageTimer.NowTime = _bonusStageTimer.Duration * kRetryFrom;
        } else {
            OnShowBonusStage.Invoke();
        }
    });
}

void Game_SkarnManager::InitSkarn(PlayerType player) {
    constexpr float kEntrySeconds = 2;
    constexpr float kDownSteps = 15;
    IsStart.Subscribe(this, [this](bool isRunning) { Switch(isRunning); });
    PlayerAirplane = PlayerMgr->CreatePlayer(player);
    PlayerAirplane->StartPlayerMove();
    PlayerAirplane->IsFireEffect = true;
    TweenMove(PlayerAirplane->Self(), PlayerAirplane->StartPosition, kEntrySeconds).OnComplete(this, [this] {
        OnFinishPlayerFinishMove.Invoke();
        PlayerAirplane->IsFireEffect = false;
    });
    _effectMgr = EffectManager::GetInstance();

    // The drop per step is the gap between the bottom row's lower edge and the fighter's line,
    // split in fifteen. An edge at 8.3 and a fighter at 0.8 give 7.5 / 15 = 0.5.
    const float lowestEdge = EnemyMgr->GetEnemyArrayPos(Globals.EnemyY - 1, 0).y - EnemyMgr->GetEnemySpriteSize().y / 2;
    EnemyMgr->MoveSpeed.y = (lowestEdge - PlayerAirplane->StartPosition.y) / kDownSteps;
    EnemyMgr->DefaultMoveSpeed = EnemyMgr->MoveSpeed;
    // Comes last because the listeners are added to the fighter created above.
    WireEvents();
}

void Game_SkarnManager::WireEvents() {
    PlayerAirplane->OnMove.AddListener(this, [this] { Aim(); });
    PlayerAirplane->OnBulletFire.AddListener(this, [this] { FireVolley(); });
    PlayerAirplane->OnLaserFire.AddListener(this, [this] { FirePowerUpBeam(); });
    PlayerAirplane->OnPlayerDie.AddListener(this, [this] { ExplodeFighter(); });
    EnemyMgr->OnCreateEnemy.AddListener(this, [this](Enemy& enemy) { HookEnemy(enemy); });
    // Clearing IsLife is enough: the fighter's own watcher ends its abilities and then raises
    // OnPlayerDie.
    EnemyMgr->OnFinishEnemyMove.AddListener(this, [this] { PlayerAirplane->IsLife = false; });
    EnemyMgr->OnSpeedUp.AddListener(this, [this](const EnemyData&) { SpeedUp(); });
    EnemyMgr->OnHpUp.AddListener(this, [this](const EnemyData& data) { HealAround(data); });
    EnemyMgr->OnIceBulletFire.AddListener(this, [this](const Enemy& enemy) { LaunchFrostMissile(enemy); });
    WireSkills();
    BulletMgr->OnCreateBullet.AddListener(this, [this](Bullet& bullet) { HookBullet(bullet); });
    GameManager::GetInstance().OnNextStage.AddListener(this, [this](bool clear) { PrepareStage(clear); });
}

void Game_SkarnManager::Switch(bool isRunning) {
    // IsStart is subscribed before the fighter is created, so a null fighter is possible here. For
    // a dead one nothing changes, not even IsPrepareStart.
    if (!PlayerAirplane || !PlayerAirplane->IsLife) return;
    PlayerAirplane->SetStop(!isRunning);
    if (isRunning) {
        PlayerAirplane->IsStop = EnemyMgr->IsStop = _isStopSkarn = false;
        EnemyMgr->AllEnemyMove();
    } else {
        // Old tweens go first; killed afterwards, the flight home would be lost with them.
        KillTweens(PlayerAirplane->Self());
        SendFighterHome();
    }
    IsPrepareStart = false;
}

// Beyond the fighter and the formation, this holds the bonus timer and the frost shivers.
// Switch(true) undoes it.
void Game_SkarnManager::Stop() {
    PlayerAirplane->IsStop = EnemyMgr->IsStop = _isStopSkarn = true;
}

// Brings back a fighter that ExplodeFighter hid, still held. It has to come before IsStart is set,
// since Switch ignores a dead fighter.
void Game_SkarnManager::ResetPlayer() const {
    PlayerAirplane->SetActive(true);
    PlayerAirplane->SetStop(true);
    PlayerAirplane->IsLife = true;
}

void Game_SkarnManager::PrepareStage(bool clear) const {
    clear ? EnemyMgr->ClearEnemy() : EnemyMgr->OnResetEnemy.Invoke();
    PlayerAirplane->IsTargetMoveStop = true;
    SendFighterHome();
}

void Game_SkarnManager::SendFighterHome() const {
    constexpr float kSeconds = 0.5f;
    TweenMove(PlayerAirplane->Self(), PlayerAirplane->StartPosition, kSeconds);
}

void Game_SkarnManager::HookEnemy(Enemy& enemy) {
    enemy.OnEnemyDie.AddListener(this, [this, &enemy] { KillEnemy(enemy); });
    // The exchange returns the old flag. An enemy announced again gets a new death listener but
    // keeps its one collider listener, so it reports the dead line once.
    if (std::exchange(enemy.IsCreate, true)) return;
    enemy.Self().Get<BoxCollider>()->OnTriggerEnter.AddListener(this, [this](const BoxCollider& other) {
        if (other.Self().Tag != kDeadLineTag) return;
        // The formation halts before the event that costs the fighter its life.
        EnemyMgr->IsStop = true;
        EnemyMgr->OnFinishEnemyMove.Invoke();
    });
}

void Game_SkarnManager::ExplodeFighter() const {
    PlayerAirplane->SetActive(false);
    _effectMgr->Burst(ParticleImpactType::NukeExplodeRed, PlayerAirplane->Position(), 2, Vec3(0.3f));
    Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
    GameManager::GetInstance().Continue();
}

}  // namespace qv
