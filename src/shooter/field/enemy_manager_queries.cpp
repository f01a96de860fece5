/*
 * Answers who stands where by reading the children of the anchors, so the scene itself is the
 * record of occupied cells. The queries differ over hidden sub-enemies: GetEnemies and
 * GetEnemyLineExist include them, while ActiveCellEnemies and GetEnemyCount leave them out. Big
 * enemies are not found in the cells and have to be taken from BigEnemyList.
 */
#include "shooter/field/enemy_manager.h"

namespace qv {

Enemy* EnemyManager::GetEnemy(int x, int y) const {
    // The cell must lie in the grid, since neither this nor IsExist checks the indices; an empty
    // cell gives null.
    return IsExist(x, y) ? _enemyArray[y][x]->Children().front()->Get<Enemy>() : nullptr;
}

std::vector<Enemy*> EnemyManager::EnemiesIn(int x, int y, int sizeX, int sizeY) const {
    std::vector<Enemy*> found;
    for (int row = y; row < y + sizeY; ++row) {
        for (int column = x; column < x + sizeX; ++column) {
            if (Enemy* enemy = GetEnemy(column, row)) found.push_back(enemy);
        }
    }
    return found;
}

EnemyManager::Enemies EnemyManager::ActiveCellEnemies() const {
    Enemies active;
    for (int column = 0; column < Globals.EnemyX; ++column) {
        for (Enemy* enemy : EnemiesIn(column, 0, 1, Globals.EnemyY)) {
            if (enemy->IsActiveSelf()) active.emplace_back(enemy);
        }
    }
    return active;
}

EnemyManager::Enemies EnemyManager::GetEnemies() const {
    const std::vector<Enemy*> inCells = EnemiesIn(0, 0, Globals.EnemyX, Globals.EnemyY);
    Enemies all(inCells.begin(), inCells.end());
    all.insert(all.end(), BigEnemyList.begin(), BigEnemyList.end());
    return all;
}

Enemy* EnemyManager::GetEnemyOfIdx(int idx) const {
    // Zero and below stand for no enemy, which lets the -1 from RaycastingBullet come through as
    // null.
    if (idx <= 0) return nullptr;
    for (const auto& enemy : GetEnemies()) {
        if (enemy->EnemyCharacteristic.EnemyIdx == idx) return enemy.Get();
    }
    return nullptr;
}

int EnemyManager::GetEnemyLineExist(int y) const {
    int count = 0;
    for (int column = 0; column < Globals.EnemyX; ++column) count += IsExist(column, y) ? 1 : 0;
    return count;
}

int EnemyManager::GetEnemyCount(int startX, int startY, int endX, int endY) const {
    int count = 0;
    // Both end corners are included, so a 2x2 block at column 3, row 1 is asked for as 3, 1, 4, 2.
    for (int row = startY; row <= endY; ++row) {
        for (int column = startX; column <= endX; ++column) {
            const Enemy* enemy = GetEnemy(column, row);
            if (enemy && enemy->IsActiveSelf() && enemy->IsLife) ++count;
        }
    }
    return count;
}

Vec3 EnemyManager::GetCenterOfEnemy(int x1, int y1, int x2, int y2) const {
    return (GetEnemyArrayPos(y1, x1) + GetEnemyArrayPos(y2, x2)) * 0.5f;
}

Vec3 EnemyManager::GetCenterInEnemyArray() const {
    return GetCenterOfEnemy(0, 0, Globals.EnemyX - 1, Globals.EnemyY - 1);
}

Vec3 EnemyManager::GetEnemySpriteSize() const {
    // One equal share of the camera's width, divided by the default scale, so that a sprite of
    // this size fills its share once scaled.
    return {Globals.CameraWidth / kEnemiesAcross / Vec2(DefaultEnemySize), 0};
}

std::vector<Vec3> EnemyManager::GetAllEnemyPos() const {
    std::vector<Vec3> positions;
    for (const auto& enemy : GetEnemyOfLife()) positions.push_back(enemy->Position());
    for (const auto& big : BigEnemyList) positions.push_back(big->Position());
    return positions;
}

// A neighbour is listed once for every cell of the surrounding square that it covers.
EnemyManager::Enemies EnemyManager::GetBigEnemyListOfArray(int x, int y, int size) const {
    Enemies neighbours;
    for (const auto& big : BigEnemyList) {
        if (big->EnemyCharacteristic.EnemyX == x && big->EnemyCharacteristic.EnemyY == y) continue;
        // The bounds add a border of one cell around the block: for size 2 at column 3, row 4 they
        // cover columns 2 to 5 and rows 3 to 6.
        for (int column = x - 1; column <= x + size; ++column) {
            for (int row = y - 1; row <= y + size; ++row) {
                if (big->IsEnemyExistPos(column, row)) neighbours.push_back(big);
            }
        }
    }
    return neighbours;
}

}  // namespace qv
