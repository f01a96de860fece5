#include "game/board/block.h"

#include <fmt/format.h>

#include <bit>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "foundation/data/globals.h"
#include "shooter/effects/sprite_out_line.h"

namespace qv {

int RankOfBlock(int number) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(number))) - 2;
}

// A number with digits on a tile is below the UFO's, so four digits are the most that need a second line.
std::string DigitsOf(int number) {
    return number < 1000 ? std::to_string(number) : fmt::format("{}\n{:02}", number / 100, number % 100);
}

void Block::OnCreate() {
    BlockText = Self().FindInChildren<Text>(Search::All);
    BlockSprite = Self().Get<SpriteRenderer>();
    OutLine = Self().Get<SpriteOutLine>();
    BlockTransform = Self();
}

void Block::OnRecycle() {
    BlockData = {};
    SetSortingOrder(0);
}

void Block::SetBlock(const qv::BlockData& data) {
    BlockData.Number = data.Number;
    BlockData.Row = data.Row;
    BlockData.Column = data.Column;
    BlockData.WasJustDuplicated = data.WasJustDuplicated;
}

Tween Block::GlideTo(Vec3 position) {
    _glide.Kill();
    return _glide = TweenMove(Self(), position, Globals.BloackAnimDuration);
}

void Block::PopIn() {
    _growth.Kill();
    _growth = TweenScale(Self(), Vec3(1), Globals.BloackAnimDuration);
}

void Block::SetSelected(bool isSelected) {
    constexpr Vec3 kGrowth{0.3f, 0.3f, 1};
    constexpr float kGrowthSeconds = 0.2f;
    _growth.Kill();
    Self().SetLocalScale(1);
    if (isSelected) _growth = TweenScaleBy(Self(), kGrowth, kGrowthSeconds);
    SetSortingOrder(isSelected ? 1 : 0);
}

// Face and digits share one order, so that depth alone puts a sliding tile under another.
void Block::SetSortingOrder(int order) {
    BlockSprite->SortingOrder = order;
    BlockText->SortingOrder = order;
}

}  // namespace qv
