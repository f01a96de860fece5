/*
 * Turns merges on the board into ammunition, laser shots, sound and combo, and an enemy's iron
 * block event into a tile on the board. AddQuarnEvent registers the listeners; a merge goes
 * through RewardMerges to SendAmmunition, whose sparkle later calls CreditAmmunition and, unit by
 * unit, AddBullet. MoveNum and the row in BulletUi rise together in AddBullet, which is also where
 * the upper limit is kept.
 */
#include <algorithm>

#include "foundation/media/audio_manager.h"
#include "foundation/media/vibrator.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/board_effects.h"
#include "game/flow/game_manager.h"
#include "services/games/achievement_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "ui/play/ui_bullet.h"
#include "ui/play/ui_play.h"

namespace qv {
namespace {

constexpr int kTopBlockNumber = 2048;

void PlayMergeSound(int number) {
    // Larger tiles share the sound of 2048. The sounds must stand in AudioType in the order of
    // rank, starting at AUDIO_DUPLICATE_2.
    const int rank = RankOfBlock(std::min(number, kTopBlockNumber));
    const auto sound = static_cast<AudioType>(Index(AudioType::AUDIO_DUPLICATE_2) + rank);
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT1, sound);
}

// An empty cell, or else that of the smallest tile, which gives way. False when neither exists.
bool ClaimCell(Game_QuarnManager& board, int& row, int& column) {
    board.GetRandomEmptyRowColumn(row, column);
    // A negative row means that no empty cell was found. The search doubles the number until a
    // tile turns up and stops short of 2048, so tiles of that value or more are never sacrificed.
    for (int number = kSmallestBlockNumber; row < 0 && number < kTopBlockNumber; number *= 2) {
        const Block* victim = board.FindBlock(number);
        if (!victim) continue;
        row = victim->BlockData.Row;
        column = victim->BlockData.Column;
        // The position has been copied out first, so nothing here reads the victim after its
        // removal.
        board.RemoveBlock(row, column);
    }
    return row >= 0;
}

}  // namespace

void GameManager::AddQuarnEvent(Player& fighter) {
    Game_QuarnManager& board = *Game_QuarnMgr;
    board.OnSlideBlock.AddListener(fighter, [&board] {
        if (!Globals.IsChangeScene) board.CreateNewBlock(kSmallestBlockNumber);
    });
    board.OnFullBlockMatrix.AddListener(fighter, [this] { OnBoardStuck(); });
    board.OnDuplicateBlock.AddListener(fighter, [this](std::vector<Ref<Block>>& merged) { RewardMerges(merged); });
    board.OnNotExistDuplicateBlock.AddListener(fighter, [this] { Combo = 0; });
    Formation().OnCreateIronBlock.AddListener(fighter, [this](const EnemyData& enemy) {
        CreateIronBlock(Formation().GetEnemyArrayPos(enemy.EnemyY, enemy.EnemyX));
        Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
    });
}

void GameManager::RewardMerges(std::vector<Ref<Block>>& merged) {
    // The largest tile is found before anything is handed out, because the sound and the laser
    // text both describe the whole slide and not a single tile.
    int largest = 0;
    for (const Ref<Block>& block : merged) largest = std::max(largest, block->BlockData.Number);
    if (largest >= kTopBlockNumber) AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_21);
    PlayMergeSound(largest);

    for (const Ref<Block>& block : merged) {
        SendAmmunition(*block);
        if (block->BlockData.Number >= Globals.GetLaserBlockNum) ArmLaser(*block, largest);
    }
    CompareCombo(merged);
}

// The top left corner of the top left cell.
Vec2 GameManager::AmmunitionOrigin() const {
    return Vec2(Game_QuarnMgr->GetBackgroundBlockPosition(0, 0)) + Game_QuarnMgr->BlockSize * Vec2(-0.5f, 0.5f);
}

void GameManager::SendAmmunition(const Block& block) {
    constexpr Vec2 kAboveOrigin{0, 0.2f};
    // The units are worked out at launch and captured by value, so the credit does not depend on
    // the tile still existing when the sparkle's event fires.
    const int units = RankOfBlock(block.BlockData.Number);
    LaunchSparkle(block.Position(), {AmmunitionOrigin() + kAboveOrigin, 0}).AddListener(Game_SkarnMgr, [this, units] {
        CreditAmmunition(units);
    });
}

void GameManager::CreditAmmunition(int units) {
    // With IsBulletX2 set, 3 units make 6 calls, and AddBullet drops those beyond MaxBulletNumber.
    // The notice is still given 3.
    for (int i = 0; i < (Globals.IsBulletX2 ? 2 * units : units); ++i) AddBullet();
    if (units > 0) ShowAmmunitionGain(*Game_QuarnMgr, units);
}

void GameManager::AddBullet() {
    // Credits can arrive some time after the merge, so the field and the screen are tested before
    // they are used.
    if (!Game_SkarnMgr || !Display() || Fighter().MoveNum >= Globals.MaxBulletNumber) return;
    Display()->BulletUi->AddBullet(1);
    ++Fighter().MoveNum;
}

void GameManager::ArmLaser(const Block& block, int largestNumber) {
    Fighter().IsLaserBullet.Force(true);
    if (Display()) Display()->SetBlockFeverText(largestNumber, Globals.DefaultLaserDuration);
    ShowLargeMerge(block);
}

void GameManager::CreateIronBlock(Vec3 startPosition) {
    int row = 0;
    int column = 0;
    if (ClaimCell(*Game_QuarnMgr, row, column)) {
        LaunchFireball(startPosition, *Game_QuarnMgr->CreateNewBlock(kIronBlockNumber, row, column));
    }
}

}  // namespace qv
