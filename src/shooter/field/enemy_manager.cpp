/*
 * Builds the formation on a grid of anchor objects and takes enemies from a pool to fill it. The
 * anchors are children of this object, so moving it moves the whole formation. CreateEnemy rents,
 * fills and sizes an enemy and then announces it through OnCreateEnemy, where it gets its number.
 * A big enemy is one visible enemy plus hidden one-cell parts on the cells it covers, and its
 * death either releases those parts or returns them to the pool.
 */
#include "shooter/field/enemy_manager.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "foundation/data/text_manager.h"
#include "foundation/media/resource_manager.h"
#include "platform/log.h"
#include "shooter/effects/effect_manager.h"
#include "ui/play/ui_play.h"

namespace qv {
namespace {

Vec3 SpriteSizeOf(const Template& source) {
    // The size can only be read from a live object, so one is made, measured and destroyed.
    Object& sample = source.Instantiate();
    const Vec2 size = sample.Get<SpriteRenderer>()->LocalBounds().Size();
    sample.Destroy();
    // Enemy::SetColliderSize divides by this size, so a sprite that measures nothing counts as 1
    // by 1.
    return size == Vec2(0) ? Vec3(1, 1, 0) : Vec3(size, 0);
}

// Where no play display covers the top, the field reaches the top of the screen.
float TopOfField() {
    const Ui_Play* display = FindInWorld<Ui_Play>();
    return display ? display->TopOfField() : Globals.CameraHeight / 2;
}

}  // namespace

void EnemyManager::OnCreate() {
    _enemyAnimation = ResourceManager::GetInstance().LoadEnemyAnimation();
    _defaultMaterial = ResourceManager::GetInstance().LoadDefaultSpriteMaterial();
    DefaultEnemySize = SpriteSizeOf(EnemyPrefab);
    LayOutAnchors();
    EnemyObjPool.emplace(Self().AddChild("Pooling"), EnemyPrefab);
    WireTimers();

    // SetData keeps the enemy's own number, so a reused enemy carries its old one until this
    // listener gives it the next.
    OnCreateEnemy.AddListener(this, [this](Enemy& enemy) { enemy.EnemyCharacteristic.EnemyIdx = ++EnemyCreateIdx; });
    OnResetEnemy.AddListener(this, [this] { ResetSweep(); });
    MoveNum.SubscribeToChanges(this, [this](int) { ChooseDirection(); });
}

void EnemyManager::LayOutAnchors() {
    constexpr float kCellsAcross = 14;
    constexpr float kStepsAcross = 10;
    const float width = Globals.CameraWidth;
    const float height = Globals.CameraHeight;
    // The y step is negative because rows count downwards. A width of 7 gives cells 0.5 apart; on
    // a wide field only the row step shrinks, to 0.4.
    _enemyDistance = Vec2(1, IsWideField() ? -kWideFieldShrink : -1) * (width / kCellsAcross);
    for (int row = 0; row < Globals.EnemyY; ++row) {
        for (int column = 0; column < Globals.EnemyX; ++column) {
            // Indexed by row first, though the name and most calls give the column first.
            _enemyArray[row][column] = Self().AddChild(fmt::format("enemyPos: {},{}", column, row));
            _enemyArray[row][column]->SetLocalPosition({Vec2(column, row) * _enemyDistance, 0});
        }
    }
    _turnPositionRight = width * 0.5f - width / 20;
    _turnPositionLeft = -_turnPositionRight;
    StartPos = {width / -3, height / 2.5f + Screen::SafeArea().min.y / -150, 0};
    SetPosition(StartPos);

    // The room left for the sweep once the grid's own width is taken off. With a width of 14 and
    // seven columns, the turning points are at 6.3 either way, so 12.6 - 6 = 6.6 is free and one
    // step is 0.66.
    const float freeWidth = _turnPositionRight - _turnPositionLeft - _enemyDistance.x * (Globals.EnemyX - 1);
    MoveSpeed = DefaultMoveSpeed = {freeWidth / kStepsAcross, height / 110, 0};
}

Enemy& EnemyManager::CreateEnemy(int enemyType, EnemyMoveMent movement, Vec3 endPosition, const EnemyData& enemyData) {
    Enemy& enemy = EnemyObjPool->Rent();
    SetEnemyAnimation(enemy.Self(), enemyType, enemyData.Color);
    // A reused enemy still has the listeners of its last life, and the death of an earlier big
    // enemy would run again. Listeners for the new life must be added after this call.
    enemy.OnEnemyDie.RemoveAllListeners();
    enemy.SetEnemyData(movement, endPosition, enemyData);
    // Reads the size and colour that SetEnemyData has just stored, so the order matters.
    enemy.SetColliderSize(DefaultEnemySize);
    OnCreateEnemy.Invoke(enemy);
    return enemy;
}

Enemy& EnemyManager::CreateEnemy(int enemyType, EnemyMoveMent movement, int x, int y, const EnemyData& enemyData) {
    EnemyData placed = enemyData;
    placed.EnemyX = x;
    placed.EnemyY = y;
    Enemy& enemy = CreateEnemy(enemyType, movement, GetEnemyArrayPos(y, x), placed);
    // Makes the cell the enemy's local origin, which Enemy::Bounce and Enemy::MoveEnemyPos rely
    // on.
    enemy.Self().SetParent(*_enemyArray[y][x]);
    return enemy;
}

Enemy& EnemyManager::CreateBigEnemy(int enemyType, EnemyMoveMent movement, int x, int y, const EnemyData& enemyData,
                                    int sizeX, int sizeY) {
    // The corners are inclusive: x = 3 with sizeX = 2 spans columns 3 to 4.
    const Vec3 center = GetCenterOfEnemy(x, y, x + sizeX - 1, y + sizeY - 1);
    Enemy& big = CreateEnemy(enemyType, movement, center, enemyData);
    BigEnemyList.emplace_back(big);

    EnemyData part = enemyData;
    part.Size = 1;
    part.IsSubEnemy = true;
    part.Level = EnemyLevel::Normal;
    // A part has the hit points of a one-cell enemy, not a share of the big one's.
    part.Hp = GetEnemyHp(Globals.StageNumber, 1, enemyData.Ability);
    for (int row = y; row < y + sizeY; ++row) {
        for (int column = x; column < x + sizeX; ++column) {
            // Moved from its cell to the centre, so that a split spreads outwards from the big
            // enemy.
            CreateEnemy(enemyType, EnemyMoveMent::EnemyNonMovement, column, row, part).SetPosition(center);
        }
    }

    // The cells are captured by value and the enemy by reference; the listener lasts until
    // CreateEnemy clears it when this object is rented again.
    big.OnEnemyDie.AddListener(this, [=, this, &big] {
        std::erase(BigEnemyList, Ref(big));
        const bool splits = HasAbility(big.EnemyCharacteristic.Ability, EnemyAbility::Seperate) && IsUsedSkill;
        splits ? SeperateSubEnemy(x, y, sizeX, sizeY) : RemoveSubEnemy(x, y, sizeX, sizeY);
        // Asked after the parts are released or removed, so that it judges the field as this death
        // leaves it.
        if (IsFinishStage()) OnFinishStage.Invoke();
    });
    return big;
}

void EnemyManager::SeperateSubEnemy(int x, int y, int sizeX, int sizeY) const {
    for (Enemy* part : EnemiesIn(x, y, sizeX, sizeY)) {
        part->MoveEnemyPos();
        part->SetActive(true);
        part->EnemyCharacteristic.IsSubEnemy = false;
    }
}

void EnemyManager::RemoveSubEnemy(int x, int y, int sizeX, int sizeY) {
    for (Enemy* part : EnemiesIn(x, y, sizeX, sizeY)) RemoveEnemy(*part);
}

void EnemyManager::RemoveEnemy(Enemy& enemy) {
    EnemyObjPool->Return(enemy);
    // Taken off its anchor, so that an enemy at rest no longer belongs to a cell of the formation.
    enemy.Self().SetParent(EnemyObjPool->Parent());
}

void EnemyManager::ClearEnemy() {
    for (const auto& enemy : GetEnemies()) RemoveEnemy(*enemy);
    // Enemies are returned here without dying, so the death listener that takes a big enemy off
    // this list does not run.
    BigEnemyList.clear();
    OnResetEnemy.Invoke();
}

void EnemyManager::InvokeEnemySkill(Enemy& enemy) const {
    const EnemyData& data = enemy.EnemyCharacteristic;
    // Only the first ability that matches raises its event: an enemy with both SpeedUp and HpUp
    // raises just OnSpeedUp. The banner below is shown in each case.
    if (HasAbility(data.Ability, EnemyAbility::SpeedUp)) {
        OnSpeedUp.Invoke(data);
    } else if (HasAbility(data.Ability, EnemyAbility::HpUp)) {
        OnHpUp.Invoke(data);
    } else if (HasAbility(data.Ability, EnemyAbility::IronBlock)) {
        OnCreateIronBlock.Invoke(data);
    } else if (HasAbility(data.Ability, EnemyAbility::FireIceBullt)) {
        OnIceBulletFire.Invoke(enemy);
    }

    constexpr float kBannerSeconds = 1;
    constexpr float kBannerRise = 0.5f;
    Text& text = *EffectManager::GetInstance()
                      .PlayOnce(EffectType::Effect_EnemySkillText, enemy.Position(), kBannerSeconds)
                      .Self()
                      .Get<Text>();
    Object& banner = text.Self();
    // Scale, font size and text have to be set before the banner is measured below.
    banner.SetLocalScale(1);
    text.FontSize = 1;
    text.SetText(TextManager::GetInstance().GetEnemySkillText(data.Color, data.Type, data.Ability));
    // Near the top it would rise behind the band of the scores, and near a side it would run off the screen: it
    // starts as much lower and further in as it must to show whole.
    const Vec2 half = text.DrawnSize() / 2.0f;
    const Vec2 center = banner.LocalRect().Center();
    const Rect drawn = banner.WorldMatrix().Bounds({center - half, center + half});
    // How far the text reaches from the banner's position on each side; the two differ when the
    // text is not centred on it.
    const Vec2 toLowerLeft = Vec2(banner.Position()) - drawn.min;
    const Vec2 toUpperRight = drawn.max - Vec2(banner.Position());
    const float side = Globals.CameraWidth / 2;
    // With the field's top at 4 and a reach of 0.2 upwards, the start is at most 3.3, and after
    // rising 0.5 the text just touches 4.
    const float start = std::min(enemy.Position().y, TopOfField() - kBannerRise - toUpperRight.y);
    // With side 3 and a reach of 1 both ways, x is held between -2 and 2. For a text wider than
    // the screen the outer max wins, so its left end stays visible.
    const float x = std::max(toLowerLeft.x - side, std::min(enemy.Position().x, side - toUpperRight.x));
    banner.SetPosition({x, start, enemy.Position().z});
    TweenMoveY(banner, start + kBannerRise, kBannerSeconds);
}

}  // namespace qv
