/*
 * Moves the fighter, times its shots and reads the player's taps. SetPlayerData fills in the
 * values for type and level, and StartPlayerMove starts the drift and the firing tick. The tick
 * raises OnMove when a shot is allowed, and the listener does the aiming. A tap on the field turns
 * on the double shot through flags whose watchers do the work.
 */
#include "shooter/fighter/player.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/reactive/timers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"

namespace qv {

void Player::OnCreate() {
    constexpr float kEntryDepth = 8;
    _fireSprite = ResourceManager::GetInstance().LoadFighterFire();
    // Waits 8 units below its start, at y = -7.2 for the default 0.8, so that the entry tween has
    // a way to fly.
    SetPosition(StartPosition - Vec3(0, kEntryDepth, 0));
}

void Player::OnStart() {
    WatchFlags();
    WireTimers();
    EveryFrame([this] { UpdateAbilities(); });
    EveryFrame([this] { ReadTap(); });
}

void Player::SetPlayerData(PlayerType player, int level) {
    constexpr int kHitRatePerLevel = 5;
    // Set before the intervals, because BaseInterval looks them up by this type.
    PlayerAirplaneType = player;
    HitRate = Globals.DefaultHitRate + kHitRatePerLevel * level;
    Damage = TextManager::GetInstance().GetPlayerDamage(Index(player), level);
    BulletFireNum = TextManager::GetInstance().GetPlayerBulletFireNum(Index(player), level);
    MoveInterval = MoveDuration = BaseInterval();
    // The double shot from a tap therefore lasts one base firing interval.
    _touchTimer.Duration = _touchTimer.DefaultDuration = BaseInterval();
}

void Player::SetSprite(SpritePtr sprite) const {
    Self().Get<SpriteRenderer>()->Sprite = std::move(sprite);
}

void Player::StartPlayerMove() {
    EveryFrame([this] { Drift(); });
    Watch(
        this, [this] { return MoveInterval; },
        [this](float interval) {
            // A new interval replaces the running tick; without the cancel, both would fire.
            _fireTick.Cancel();
            _fireTick = Every(this, interval, [this] {
                // Fever and unlimited bullets let the fighter shoot with no ammunition left.
                const bool hasShot = MoveNum > 0 || IsFever || !Globals.IsLimitBullet;
                if (CanFire() && hasShot && !Globals.IsPauseGame) OnMove.Invoke();
            });
        });
}

bool Player::CanFire() const {
    return IsLife && !IsTargetMoveStop && !Globals.IsNextStageStop && !IsFrozen && !IsStop;
}

void Player::Drift() {
    if (IsNormalMoveStop || Globals.IsNextStageStop || IsFrozen || IsStop) return;
    // Only the edge ahead is tested. A fighter still beyond the left edge in the next frame would
    // otherwise turn again and get stuck there. With a range of 2 it turns below -2, then above 2.
    if (_isTurn ? Position().x > Range() : Position().x < -Range()) {
        _isTurn = !_isTurn;
        _lrMove = -_lrMove;
    }
    Self().Translate({static_cast<float>(_lrMove) * Time::Delta(), 0, 0});
}

void Player::ReadTap() {
    constexpr float kTapSlack = 30;  // screen pixels
    const Vec2 pointer = Input().PointerPosition();
    // The press is noted before the checks, so a release after a pause is still measured from its
    // own press.
    if (Input().IsPointerDown()) _pressPoint = pointer;
    if (!Input().IsPointerUp() || Globals.IsPauseGame || !IsLife || Globals.IsNextStageStop) return;
    // A longer way counts as a drag. Pressed at (100, 200) and released at (118, 224), the
    // distance is exactly 30 and still a tap.
    if (glm::distance(pointer, _pressPoint) > kTapSlack ||
        !ColliderAt(Camera::Main().ScreenToWorld(pointer), kFieldTag))
        return;
    IsDoubleBullet = true;
    IsFlashColor = true;
    // Another tap starts the time over rather than adding to it.
    _touchTimer.NowTime = 0;
    _touchTimer.IsUpdate = true;
}

BulletType Player::GetBulletType() const {
    if (PlayerAirplaneType == PlayerType::Player2) return BulletType::BULLET_BOOM_GUIDED;
    if (PlayerAirplaneType != PlayerType::Player3) return BulletType::BULLET_PLAYER1;
    const int level = UserData.PlayerLevel[Index(PlayerType::Player3)];
    // Levels 4 to 7 use the second laser; those below and above use the first.
    return level >= 4 && level <= 7 ? BulletType::BULLET_LASER2 : BulletType::BULLET_LASER1;
}

std::vector<Vec3> Player::GetBulletStartPos(BulletType bullet, int bulletNum) const {
    static const std::vector<std::vector<float>> kMuzzles{{0},
                                                          {-0.1f, 0.2f},
                                                          {-0.15f, 0, 0.15f},
                                                          {-0.25f, -0.15f, 0.15f, 0.25f},
                                                          {-0.25f, -0.15f, 0, 0.15f, 0.25f},
                                                          {-0.3f, -0.2f, -0.1f, 0.1f, 0.2f, 0.3f}};
    // A beam is placed by its middle.
    constexpr float kBeamLift = 3.3f;
    // Rows are picked by count, from 1 to 6; any other count yields no points.
    if (bulletNum < 1 || bulletNum > std::ssize(kMuzzles)) return {};
    // The comparison relies on the order of the enum: types from BULLET_LASER1 on count as beams.
    // A fighter at (1, 0.8) with two of them gets (0.9, 4.1) and (1.2, 4.1).
    const float lift = bullet >= BulletType::BULLET_LASER1 && bulletNum <= 2 ? kBeamLift : 0;
    std::vector<Vec3> points;
    for (const float offset : kMuzzles[bulletNum - 1]) points.push_back(Position() + Vec3(offset, lift, 0));
    return points;
}

}  // namespace qv
