/*
 * Moves the formation in a zigzag, one timed step at a time. AllEnemyMove arms MoveTimer, Tick
 * takes the step and updates MoveNum, and ChooseDirection sets the heading for the next step and
 * arms the timer again. Slowing, rewinding and freezing each have a timer of their own and act on
 * this loop through MoveIntervalTime, MoveSpeed and IsFrozen.
 */
#include "engine/scene/camera.h"
#include "foundation/media/resource_manager.h"
#include "shooter/field/enemy_manager.h"

namespace qv {
namespace {

const Vec3 kLeft{-1, 0, 0};
const Vec3 kDown{0, -1, 0};

}  // namespace

void EnemyManager::WireTimers() {
    const FrameStream running = Frames().Where([this] { return !IsStop; });
    const FrameStream thawed = running.Where([this] { return !FrozenTimer.IsUpdate; });
    const auto isUnpaused = [] { return !Globals.IsPauseGame; };

    EmpTimer.OnUpdate.AddListener(this, [this] { IsUsedSkill = false; });
    EmpTimer.TimerUpdate(thawed.Where(isUnpaused).Where([this] { return !ReverseTimer.IsUpdate; }), [this] {
        IsUsedSkill = true;
        MoveIntervalTime = DefaultMoveIntervalTime;
    });
    ReverseTimer.TimerUpdate(thawed, [this] { EndRewind(); });
    FrozenTimer.TimerUpdate(running.Where(isUnpaused), [this] {
        IsFrozen = false;
        // AllEnemyMove does nothing during a freeze, so the loop may have broken off; IsMoved,
        // cleared when the freeze began, tells whether it must be started again.
        if (!IsMoved) AllEnemyMove();
    });
    MoveTimer.Duration = MoveTimer.DefaultDuration = MoveIntervalTime;
    MoveTimer.TimerUpdate(Frames(), [this] { Tick(); });

    OnFinishStage.AddListener(this, [this] {
        for (CustomTimer* timer : {&EmpTimer, &FrozenTimer, &ReverseTimer}) timer->Complete();
    });
}

void EnemyManager::AllEnemyMove() {
    if (FrozenTimer.IsUpdate) return;
    IsMoved = true;
    MoveTimer.IsUpdate = true;
    MoveTimer.NowTime = 0;
}

void EnemyManager::Tick() {
    MoveTimer.Duration = MoveTimer.DefaultDuration = MoveIntervalTime;
    if (IsStop || IsFrozen) return;
    // A rewind stops at -1, and the next step forward jumps to 1. Going back from 1 to 0 undoes a
    // step, while going from 0 to -1 moves nothing.
    MoveNum.Force(ReverseTimer.IsUpdate ? std::max(MoveNum - 1, -1) : std::max(MoveNum + 1, 1));
    if (MoveNum >= 0) Self().Translate(_moveDir * (_moveDir.y == 0 ? MoveSpeed.x : MoveSpeed.y));
}

// A rewind negates the speed and toggles _isTurn, so the same steps retrace the zigzag upwards.
void EnemyManager::ChooseDirection() {
    if (IsStop) return;
    AllEnemyMove();
    _moveDir = _prevDir;
    const bool isPastRight = GetEnemyArrayPos(0, Globals.EnemyX - 1).x > _turnPositionRight;
    const bool isPastLeft = GetEnemyArrayPos(0, 0).x < _turnPositionLeft;
    // Only the edge ahead is tested; otherwise a formation still past the edge it has just turned
    // from would step down again.
    if (_isTurn ? isPastLeft : isPastRight) {
        _isTurn = !_isTurn;
        _prevDir = -_prevDir;
        _moveDir = kDown;
        // Negative speed means that the step goes up, so a rewind takes back the count on which
        // score and warning depend.
        _downMoveNum += MoveSpeed.y >= 0 ? 1 : -1;
    }
    OnShowWarning.Invoke(IsWarning());
}

void EnemyManager::ResetSweep() {
    // A rewind that ended later would toggle the heading of a formation that has been set straight.
    if (ReverseTimer.IsUpdate) ReverseTimer.Complete();
    SetPosition(StartPos);
    MoveNum = 0;
    _downMoveNum = 0;
    IsStop = true;
    _isTurn = true;
    _moveDir = _prevDir = kLeft;
    DisposeIntervalTwoColor();
    KillDoEnemysColorTween();
}

void EnemyManager::SetMoveSlowTime(float time, float slowPercent) {
    // The interval is stretched only when StartOrExtend returns true, so that repeated calls do
    // not compound it: 50 percent turns 0.5 into 0.75.
    if (EmpTimer.StartOrExtend(time)) MoveIntervalTime *= (slowPercent + 100) / 100;
}

void EnemyManager::SetReverseMove(float duration) {
    if (!ReverseTimer.StartOrExtend(duration)) return;
    SetAllEnemyColor(kWhite);
    SetAllEnemyMaterial(ResourceManager::GetInstance().LoadSpriteMaterial()[0]);
    Camera::Main().BackgroundColor = Rgb(53, 53, 53);
    // Negating twice would send the formation forward again, which is why a call that merely
    // extends the rewind returns before this.
    MoveSpeed = -MoveSpeed;
    _isTurn = !_isTurn;
}

void EnemyManager::EndRewind() {
    MoveSpeed = DefaultMoveSpeed;
    _isTurn = !_isTurn;
    SetAllEnemyMaterial(_defaultMaterial);
    Camera::Main().BackgroundColor = kBlack;
}

void EnemyManager::SetEnemyStop(float duration) {
    if (!FrozenTimer.StartOrExtend(duration)) return;
    IsMoved = false;
    IsFrozen = true;
}

void EnemyManager::DoActionAfterMove(int moveNum, Action action) {
    DoSpeedUpMove += moveNum;
    auto countDown = [this, moveNum, action = std::move(action), movesLeft = moveNum](int) mutable {
        if (--movesLeft > 0) return;
        // Before the action, which may reset the formation and empty the queue.
        _speedUpDisposables.front().Cancel();
        _speedUpDisposables.pop_front();
        // Pending counts add up: with two counts of 3, DoSpeedUpMove goes from 6 to 3 to 0, and
        // only the action of the last one runs.
        DoSpeedUpMove = std::max(DoSpeedUpMove - moveNum, 0);
        MoveIntervalTime *= 2;
        if (DoSpeedUpMove == 0) action();
    };
    _speedUpDisposables.push_back(MoveNum.SubscribeToChanges(this, std::move(countDown)));
}

void EnemyManager::ResetEnemy() {
    DisposeIntervalTwoColor();
    KillDoEnemysColorTween();
    IsSpeedUp = false;
    MoveIntervalTime = DefaultMoveIntervalTime;
    if (!ReverseTimer.IsUpdate) SetAllEnemyMaterial(_defaultMaterial);
    SetAllEnemyColor(kWhite);
    // A count left running would later double the interval that has just been reset.
    for (const Subscription& pending : _speedUpDisposables) pending.Cancel();
    _speedUpDisposables.clear();
    DoSpeedUpMove = 0;
}

}  // namespace qv
