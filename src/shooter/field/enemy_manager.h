#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "foundation/core/custom_timer.h"
#include "foundation/core/object_pooling.h"
#include "foundation/data/globals.h"
#include "shooter/field/enemy.h"

namespace qv {

// The formation: a grid of anchors that sweeps and steps down as one body. A one-cell enemy is the child of its
// anchor; a big one lies under the pool object, with a hidden sub-enemy on each anchor that it covers.
class EnemyManager : public Component {
public:
    using Enemies = std::vector<Ref<Enemy>>;

    Template EnemyPrefab;
    std::optional<ObjectPooling<Enemy>> EnemyObjPool;
    Enemies BigEnemyList;

    // Moves since the stage began; -1 when rewound past the start.
    Reactive<int> MoveNum;
    Reactive<bool> IsSpeedUp;
    CustomTimer EmpTimer;
    CustomTimer ReverseTimer;
    CustomTimer FrozenTimer;
    CustomTimer MoveTimer;
    bool IsStop = true;
    bool IsMoved = false;
    // The abilities of dying enemies take effect.
    bool IsUsedSkill = true;
    bool IsFrozen = false;
    int DoSpeedUpMove = 0;
    int EnemyCreateIdx = 0;
    float MoveIntervalTime = 0.5f;
    float DefaultMoveIntervalTime = 0.5f;
    float DefaultEnemyAnimationSpeed = 0.083f;
    Vec3 StartPos{0};
    Vec3 MoveSpeed{0};
    Vec3 DefaultMoveSpeed{0};
    Vec3 DefaultEnemySize{1};

    Event_Enemy OnCreateEnemy;
    Event_Default OnFinishStage;
    Event_Default OnFinishEnemyMove;
    Event_Bool OnShowWarning;
    Event_EnemyData OnSpeedUp;
    Event_EnemyData OnHpUp;
    Event_EnemyData OnCreateIronBlock;
    Event_Enemy OnIceBulletFire;
    Event_Default OnResetEnemy;

    // Coming and going
    Enemy& CreateEnemy(int enemyType, EnemyMoveMent movement, Vec3 endPosition, const EnemyData& enemyData);
    Enemy& CreateEnemy(int enemyType, EnemyMoveMent movement, int x, int y, const EnemyData& enemyData);
    Enemy& CreateBigEnemy(int enemyType, EnemyMoveMent movement, int x, int y, const EnemyData& enemyData, int sizeX,
                          int sizeY);
    void SeperateSubEnemy(int x, int y, int sizeX, int sizeY) const;
    void RemoveSubEnemy(int x, int y, int sizeX, int sizeY);
    // Back into the pool, and under the pool object.
    void RemoveEnemy(Enemy& enemy);
    void ClearEnemy();
    void InvokeEnemySkill(Enemy& enemy) const;

    // Rules
    static float GetEnemyHp(int stage, int size, EnemyAbility enemyAbility);
    int GetEnemyScore(float hp, const EnemyData& data) const;
    static EnemyColor EnemyAbilityToColor(EnemyAbility ability);
    static Color GetColorByEnemyAbility(EnemyAbility ability);

    // The sweep
    void AllEnemyMove();
    void SetMoveSlowTime(float time, float slowPercent);
    void SetReverseMove(float duration);
    void SetEnemyStop(float duration);
    void DoActionAfterMove(int moveNum, Action action);
    void ResetEnemy();
    bool IsWarning() const;

    // Looks
    void SetEnemyAnimation(const Object& obj, int enemyType, EnemyColor color) const;
    void SetAllEnemyColor(Color color) const;
    void SetAllEnemyMaterial(const MaterialPtr& material) const;
    void SetAllEnemyDOColor(Color color, float duration);
    void SetIntervalTwoColor(Color color1, Color color2, float interval);
    void DisposeIntervalTwoColor() const { _intervalTwoColorDisposable.Cancel(); }
    void KillDoEnemysColorTween();

    // Queries; x is a column and y a row.
    Enemy* GetEnemy(int x, int y) const;
    Enemies GetEnemies() const;
    Enemy* GetEnemyOfIdx(int idx) const;
    Enemies GetEnemyOfLife() const { return Self().FindAllInChildren<Enemy>(); }
    bool IsExist(int x, int y) const { return !_enemyArray[y][x]->Children().empty(); }
    int GetEnemyLineExist(int y) const;
    int GetEnemyCount(int startX = 0, int startY = 0, int endX = GlobalState::EnemyX - 1,
                      int endY = GlobalState::EnemyY - 1) const;
    bool IsFinishStage() const { return BigEnemyList.empty() && GetEnemyCount() == 0; }
    Vec3 GetEnemyArrayPos(int row, int column) const { return _enemyArray[row][column]->Position(); }
    Vec3 GetCenterOfEnemy(int x1, int y1, int x2, int y2) const;
    Vec3 GetCenterInEnemyArray() const;
    Vec3 GetEnemySpriteSize() const;
    std::vector<Vec3> GetAllEnemyPos() const;
    Enemies GetBigEnemyListOfArray(int x, int y, int size) const;

    // Choosing targets, and booking the damage on its way to them
    Enemy* GetFirstEnemy(bool isCompareTarget, bool isPriorityAbilityEnemy = false) const;
    // The first enemy in a straight shot's path, on which its damage is booked: its number, or -1 for none; or the
    // enemy itself, or null.
    static int RaycastingBullet(Vec3 start, Vec3 dir, float damage);
    static Enemy* BookFirstInPath(Vec3 start, Vec3 dir, float damage);
    Enemy* GetRandomEnemyInArray(float damage) const;
    Enemies GetRandomEnemyListInArray(int enemyNum, float damage) const;
    Enemy* GetRandomAbilityEnemy(float damage) const;
    void SetAllEnemyTargeting(bool isTarget) const;
    // The caller destroys the object.
    Object& GetRandomCenterEnemy(int sizeX, int sizeY) const;
    std::vector<float> GetRandomEnemyXposList(int num, bool isOverlap) const;
    std::vector<float> GetRandomEnemyYposList(int num, bool isOverlap) const;

private:
    void OnCreate() override;
    void LayOutAnchors();
    void WireTimers();
    void Tick();
    void ChooseDirection();
    void ResetSweep();
    void EndRewind();
    // Row by row, hidden ones too.
    std::vector<Enemy*> EnemiesIn(int x, int y, int sizeX, int sizeY) const;
    // Column by column.
    Enemies ActiveCellEnemies() const;

    std::array<std::array<Ref<Object>, GlobalState::EnemyX>, GlobalState::EnemyY> _enemyArray;
    Vec2 _enemyDistance{0};
    float _turnPositionLeft = 0;
    float _turnPositionRight = 0;
    Vec3 _moveDir{-1, 0, 0};
    Vec3 _prevDir{-1, 0, 0};
    // Heading left.
    bool _isTurn = true;
    int _downMoveNum = 0;
    std::vector<ClipPtr> _enemyAnimation;
    MaterialPtr _defaultMaterial;
    std::deque<Subscription> _speedUpDisposables;
    Subscription _intervalTwoColorDisposable;
    std::vector<Tween> _doColorEnemysTween;
};

}  // namespace qv
