/*
 * Gathers the backdrop's tiles when the holder is created and passes later changes of flash, speed
 * and visibility on to them. Each pair is measured once, because the tiles take their scroll
 * distance from the gap between them. A holder that finds another active one in the world destroys
 * itself before it gathers anything. The fever tiles are measured as well, but only their own
 * switch shows or hides them.
 */
#include "ui/play/ui_background.h"

#include <span>
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "shooter/effects/background.h"

namespace qv {
namespace {

// Needs at least two tiles. With the first at y 0 and the second at y 12, every tile of the span
// gets 12.
void MeasureScroll(std::span<const Ref<Background>> tiles) {
    const float distance = tiles[1]->Position().y - tiles[0]->Position().y;
    for (const auto& tile : tiles) tile->ScrollY = distance;
}

void ForEachTile(const Ui_Background& holder, auto visit) {
    for (const auto& layer : holder.BackgroundSprites) {
        for (const auto& tile : layer) visit(*tile);
    }
}

}  // namespace

void Ui_Background::OnCreate() {
    if (HasRival()) return Self().Destroy();
    std::size_t child = 0;
    for (auto& layer : BackgroundSprites) {
        // Children are taken strictly in order: 0 and 1 form the first layer, 2 and 3 the second,
        // 4 and 5 the third. Reordering them in the scene mixes up the pairs.
        for (auto& tile : layer) tile = Self().Children()[child++]->Get<Background>();
        MeasureScroll(layer);
    }
    MeasureScroll(FeverBacground);
}

bool Ui_Background::HasRival() const {
    bool hasRival = false;
    for (const Object* root : World::Current().Roots()) {
        // The search also meets this very holder, hence the comparison of addresses.
        root->ForEachInChildren<Ui_Background>(Search::Active,
                                               [&](Ui_Background& other) { hasRival |= &other != this; });
    }
    return hasRival;
}

void Ui_Background::SetFlashSprite(bool isFlash) const {
    ForEachTile(*this, [isFlash](Background& tile) { tile.SetFlashSprite(isFlash); });
}

void Ui_Background::SetSpeed(float speed) const {
    ForEachTile(*this, [speed](Background& tile) { tile.SetSpeed(speed); });
}

void Ui_Background::ResetSpeed() const {
    ForEachTile(*this, [](Background& tile) { tile.ResetSpeed(); });
}

void Ui_Background::SetActiveFeverBackground(bool isActive) const {
    for (const auto& tile : FeverBacground) tile->SetActive(isActive);
}

void Ui_Background::SetActive(bool isActive) const {
    ForEachTile(*this, [isActive](Background& tile) { tile.SetActive(isActive); });
}

}  // namespace qv
