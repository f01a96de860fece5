#include "content/templates/backdrop.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "shooter/effects/background.h"
#include "shooter/effects/flash_sprite_effect.h"
#include "ui/play/ui_background.h"

namespace qv {
namespace {

struct Layer {
    const char* sprite;
    float speed;
    int sortingOrder;
    // Only the stars flicker in a fever: a whole screen of changing colour would be a strobe.
    bool flickers;
};

constexpr std::array kLayers{
    Layer{"nebula", 0.15f, -60, false},
    Layer{"stars_far", 0.4f, -58, true},
    Layer{"stars_near", 0.9f, -57, true},
};
constexpr Layer kFeverLayer{"fever", 14, -55, false};

std::vector<Ref<Background>> AddTiles(Object& holder, const Layer& layer) {
    constexpr float kTileHeight = 12;
    // A tile wraps a whole height below the origin, so a pair covers half a height to either side of it at all times.
    std::vector<Ref<Background>> tiles;
    for (const float y : {0.0f, kTileHeight}) {
        Object& tile = holder.AddChild(layer.sprite);
        tile.SetLocalPosition({0, y, 0});
        tile.Add<SpriteRenderer>(LoadSprite(std::string("Sprites/Background/") + layer.sprite), layer.sortingOrder);
        if (layer.flickers) tile.Add<FlashSpriteEffect>();
        tiles.emplace_back(tile.Add<Background>())->MoveSpeed = layer.speed;
    }
    return tiles;
}

}  // namespace

void BuildBackdrop(Object& root) {
    auto& holder = root.Add<Ui_Background>();
    for (const Layer& layer : kLayers) AddTiles(root, layer);
    holder.FeverBacground = AddTiles(root, kFeverLayer);
    holder.SetActiveFeverBackground(false);
}

}  // namespace qv
