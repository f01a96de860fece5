#include <algorithm>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "foundation/data/globals.h"
#include "game/board/block.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/board_effects.h"
#include "shooter/effects/effect_manager.h"

namespace qv {
namespace {

constexpr float kComboScale = 0.5f;
// The overshooting ease swells a popup by a tenth before it settles.
constexpr float kSwell = 1.1f;

struct ShownPopup {
    Life use;
    Rect place;
};

// Combo popups on the board, each with the room it takes at its largest; those gone are forgotten at the next step.
std::vector<ShownPopup>& ShownPopups() {
    static std::vector<ShownPopup> shown;
    return shown;
}

Rect Around(Vec2 center, Vec2 size) {
    return {center - size * kSwell / 2.0f, center + size * kSwell / 2.0f};
}

bool IsFree(const Rect& place) {
    return std::ranges::none_of(ShownPopups(),
                                [&place](const ShownPopup& popup) { return place.Overlaps(popup.place); });
}

// The rooms between the numbers of two rows: the heights of their middles, from the top, and how tall each is between
// two-line numbers. The top row has none above it within the frame, nor the bottom row below it. The numbers stand a
// little above their tiles' middles, and so do the rooms.
struct Rooms {
    std::vector<float> middles;
    float height = 0;
};

Rooms RoomsBetweenRows(const Game_QuarnManager& board, const Block& tile) {
    constexpr int kTwoLineNumber = 2048;
    const Text& number = *tile.BlockText;
    const float numberRise = number.Position().y - tile.Position().y;
    const Vec2 tallest = number.DrawnSizeOf(DigitsOf(kTwoLineNumber));
    const float pitch = board.GetBackgroundBlockPosition(0, 0).y - board.GetBackgroundBlockPosition(1, 0).y;
    Rooms rooms{.height = pitch - number.Self().WorldMatrix().Bounds({-tallest / 2.0f, tallest / 2.0f}).Size().y};
    for (int row = 1; row < board.RowsQuarn; ++row) {
        const float line =
            (board.GetBackgroundBlockPosition(row - 1, 0).y + board.GetBackgroundBlockPosition(row, 0).y);
        rooms.middles.push_back(line / 2 + numberRise);
    }
    return rooms;
}

// Within the cells' width and clear of every popup still shown: its own place, just right of the tile above its
// number (below it in the top row), if that is free, else the free place nearest to the tile's number, in whichever
// room it lies.
Vec2 ComboPlace(const Game_QuarnManager& board, const Block& tile, const Rooms& rooms, Vec2 size) {
    constexpr float kRightOfTile = 0.1f;
    constexpr int kStepsPerWidth = 4;
    const float halfCell = board.BlockSize.x / 2;
    const float left = board.GetBackgroundBlockPosition(0, 0).x - halfCell + size.x * kSwell / 2;
    const float right = board.GetBackgroundBlockPosition(0, board.ColumnsQuarn - 1).x + halfCell - size.x * kSwell / 2;
    const int row = tile.BlockData.Row;
    const Vec2 own{std::clamp(tile.Position().x + kRightOfTile, left, right), rooms.middles[std::max(row - 1, 0)]};
    const auto isFree = [size](Vec2 place) { return IsFree(Around(place, size)); };
    if (isFree(own)) return own;

    std::vector<Vec2> places;
    const float step = size.x / kStepsPerWidth;
    const int steps = static_cast<int>((right - left) / step) + 1;
    for (const float middle : rooms.middles) {
        for (int i = -steps; i <= steps; ++i) places.emplace_back(std::clamp(own.x + step * i, left, right), middle);
    }
    const Vec2 number{own.x, tile.BlockText->Position().y};
    std::ranges::stable_sort(places, {}, [number](Vec2 place) { return glm::distance(place, number); });
    const auto free = std::ranges::find_if(places, isFree);
    return free == places.end() ? own : *free;
}

}  // namespace

void ShowComboStep(const Game_QuarnManager& board, const Block& tile, int combo) {
    constexpr float kGrowSeconds = 0.3f;
    const auto type = static_cast<EffectType>(Index(EffectType::Effect_SpriteAnimationEnd) + combo);
    EffectBase& effect = EffectManager::GetInstance().PlayOnce(type, tile.Position(), Globals.ComboEffectDuration);
    if (!effect.IsLife) return;

    std::erase_if(ShownPopups(), [](const ShownPopup& shown) { return !shown.use.IsAlive(); });
    Object& popup = effect.Self();
    // At its swell it fills the room between two rows of numbers, and it is never drawn above half size.
    const Rooms rooms = RoomsBetweenRows(board, tile);
    const Vec2 whole = popup.Get<SpriteRenderer>()->LocalBounds().Size();
    const float scale = std::min(kComboScale, rooms.height / (whole.y * kSwell));
    const Vec2 size = whole * scale;
    const Vec2 place = ComboPlace(board, tile, rooms, size);
    popup.SetPosition({place, tile.Position().z});
    // The latest is drawn over any earlier one it could not keep clear of.
    popup.MoveToLastSibling();
    ShownPopups().push_back({popup.Use(), Around(place, size)});

    effect.IsFadeOut = true;
    effect.FadeDuration = 0.5f;
    popup.SetLocalScale(0);
    TweenScale(popup, Vec3(scale), kGrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace qv
