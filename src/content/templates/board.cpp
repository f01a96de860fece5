/*
 * Provides two builders: one for the board, with its frame, touch area and a cell builder, and one
 * for a single block with its label. The tags given to cells, touch area and blocks tell them
 * apart.
 */
#include "content/templates/board.h"

#include "engine/assets/sprite.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/media/resource_manager.h"
#include "game/board/game_quarn_manager.h"
#include "shooter/effects/sprite_out_line.h"

namespace qv {
namespace {

constexpr int kFrameOrder = -10;
// A higher order than the frame's, so the cells are drawn over it.
constexpr int kCellOrder = -5;

// Frame and cells start clear; the board fades them in.
SpriteRenderer& AddClearSprite(Object& object, std::string_view path, int order) {
    auto& sprite = object.Add<SpriteRenderer>(LoadSprite(path), order);
    sprite.SetAlpha(0);
    return sprite;
}

void BuildCell(Object& cell) {
    cell.Tag = kBlankBlockTag;
    AddClearSprite(cell, "Sprites/Object/Block/cell", kCellOrder);
    cell.Add<SpriteOutLine>().OutLineColor = HexColor(0x10123a);
}

}  // namespace

void BuildBoard(Object& root) {
    auto& board = root.Add<Game_QuarnManager>();
    // No cell is made here. The board gets a name and a builder, and cells come into being when it
    // uses them.
    board.BlankGO = {"BlankBlock", BuildCell};

    board.BoardFrame = AddClearSprite(root.AddChild("BoardFrame"), "Sprites/Object/Block/board_frame", kFrameOrder);
    // Slicing keeps the corners of the frame unstretched when it is resized to fit a board.
    board.BoardFrame->Mode = DrawMode::Sliced;
    board.BoardFrame->SetActive(false);
    board.FrameMargin = 0.125f;

    Object& touchArea = root.AddChild("BoardCollider");
    touchArea.Tag = kBoardTag;
    board.BoardCollider = touchArea.Add<BoxCollider>();
}

void BuildBlock(Object& root) {
    root.Tag = kBlockTag;
    // The collider takes its size from the sprite, so a new picture changes the touchable area as
    // well.
    root.Add<BoxCollider>().Size = root.Add<SpriteRenderer>(LoadSprite("Sprites/Object/Block/block")).Sprite->Size();
    root.Add<SpriteOutLine>();

    Object& label = root.AddChild("BlockText");
    label.SetLocalPosition({0, 0.06f, -0.01f});
    label.SetSize({1.08f, 0.92f});
    auto& digits = label.Add<Text>("", ResourceManager::GetInstance().LoadFont()[Index(FontTag::PressStart)], 5.3f);
    // The label's box is fixed at 1.08 by 0.92, so a long number is made smaller to stay inside
    // the block.
    digits.ShrinksToFit = true;
    digits.LineSpacing = 1;
    digits.Edge = TextEdge::Rim;

    // Added last, when the sprite, the collider, the outline and the label are already in place.
    root.Add<Block>();
}

}  // namespace qv
