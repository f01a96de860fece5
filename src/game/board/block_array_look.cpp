/*
 * Decides how a tile looks from its number alone. SetBasicColor fills the color tables and has to
 * run before SetBlockOfNumber, which reads two outline entries without a range check.
 * SetBlockOfNumber sends iron and UFO tiles to ShowPicture and gives the others digits, tint, rim
 * and outline by rank. It reads the tile through the matrix, so the cell must be occupied and the
 * tile's data filled in.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/board/block_array.h"
#include "shooter/effects/sprite_out_line.h"

namespace qv {
namespace {

constexpr int kIronOutlineIndex = 2;
constexpr int kUfoOutlineIndex = 11;

Color ColorAt(const std::vector<Color>& table, int index) {
    // A negative index turns into a huge unsigned one, so it ends in white just like an index past
    // the end.
    return static_cast<std::size_t>(index) < table.size() ? table[index] : kWhite;
}

// Digits darker than their tile stand out with a white rim, lighter ones with a dark rim.
Color RimOf(Color digits, Color tile) {
    constexpr Color kLuminance{0.3f, 0.59f, 0.11f, 0};
    // For a 2, on the 0 to 255 scale, the digits weigh about 93 and the tile about 206, so the rim
    // is white. Equal weights get the dark rim.
    return glm::dot(digits, kLuminance) < glm::dot(tile, kLuminance) ? kWhite : HexColor(0x07071a);
}

void ShowPicture(Block& block, const SpritePtr& picture, Color outline) {
    // Tiles are reused, so digits and tint left from an earlier number have to be cleared here.
    block.BlockText->SetText("");
    block.BlockSprite->Sprite = picture;
    block.BlockSprite->Tint = kWhite;
    block.OutLine->OutLineColor = outline;
}

}  // namespace

void BlockArray::SetBasicColor() {
    NumberColors = {Rgb(255, 219, 0),   Rgb(246, 156, 96),  Rgb(182, 152, 96), Rgb(139, 200, 60), Rgb(58, 182, 71),
                    Rgb(68, 142, 134),  Rgb(30, 189, 217),  Rgb(0, 113, 192),  Rgb(82, 49, 141),  Rgb(148, 36, 144),
                    Rgb(224, 42, 54),   Rgb(207, 88, 132),  Rgb(148, 36, 144), Rgb(187, 38, 94),  Rgb(239, 40, 53),
                    Rgb(215, 119, 255), Rgb(255, 119, 237), Rgb(255, 255, 255)};
    TextColors = {Rgb(48, 113, 106), Rgb(34, 149, 183), Rgb(82, 49, 141),  Rgb(148, 36, 144), Rgb(187, 38, 94),
                  Rgb(255, 219, 0),  Rgb(224, 42, 54),  Rgb(249, 100, 28), Rgb(182, 152, 96), Rgb(139, 200, 60),
                  Rgb(55, 205, 94),  Rgb(255, 220, 80), Rgb(139, 200, 60), Rgb(58, 185, 71),  Rgb(131, 200, 153)};
    OutlineColors = TextColors;
    OutlineColors[0] = Rgb(52, 145, 134);
    // 4096 would have rank 11, so the UFO's outline continues the row of ranks.
    OutlineColors[kUfoOutlineIndex] = Rgb(131, 200, 153);
}

void BlockArray::SetBlockOfNumber(int row, int column) {
    Block& block = *At(row, column);
    const int number = block.BlockData.Number;
    if (number < 0) return ShowPicture(block, _stoneBlock, OutlineColors[kIronOutlineIndex]);
    if (number >= kUfoBlockNumber) return ShowPicture(block, _ufoBlock, OutlineColors[kUfoOutlineIndex]);

    const int rank = RankOfBlock(number);
    block.BlockText->SetText(DigitsOf(number));
    block.BlockText->Tint = ColorAt(TextColors, rank);
    block.BlockText->EdgeColor = RimOf(ColorAt(TextColors, rank), ColorAt(NumberColors, rank));
    block.BlockSprite->Sprite = _blockSprite;
    block.BlockSprite->Tint = ColorAt(NumberColors, rank);
    block.OutLine->OutLineColor = ColorAt(OutlineColors, rank);
}

}  // namespace qv
