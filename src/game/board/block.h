#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qv {

class SpriteOutLine;
class SpriteRenderer;
class Text;

// The value of an iron block, which slides like any tile and never merges.
constexpr int kIronBlockNumber = -1;
constexpr int kSmallestBlockNumber = 2;
// From this value on a tile shows a UFO in place of digits.
constexpr int kUfoBlockNumber = 4096;

// 0 for a 2, 1 for a 4, up to 10 for a 2048.
int RankOfBlock(int number);
// As a tile shows it, on one line or two.
std::string DigitsOf(int number);

struct BlockData {
    int Number = 0;
    int Row = 0;
    int Column = 0;
    // Made by a merge of the current slide, and so closed to a second one.
    bool WasJustDuplicated = false;
    bool IsLife = true;
};

// One pooled tile of the board.
class Block : public Component {
public:
    Ref<SpriteOutLine> OutLine;
    Ref<SpriteRenderer> BlockSprite;
    Ref<Text> BlockText;
    qv::BlockData BlockData;
    Ref<Object> BlockTransform;

    void SetBlock(const qv::BlockData& data);

    // Each replaces the motion of its kind that is still running, so the latest order always wins.
    Tween GlideTo(Vec3 position);
    void PopIn();
    void SetSelected(bool isSelected);

private:
    void OnCreate() override;
    void OnRecycle() override;
    void SetSortingOrder(int order);

    Tween _glide;
    Tween _growth;
};

}  // namespace qv
