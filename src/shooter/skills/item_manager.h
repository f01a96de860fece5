/*
 * Declares the component that spawns pickups and reports each new one through an event.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "foundation/core/events.h"
#include "shooter/skills/item.h"

namespace qv {

class ItemManager : public Component {
public:
    Template ItemPrefab;
    Vec3 DefaultScale{0.3f, 0.3f, 1};
    Event_Item OnCreateItem;

    Item& CreateItem(ItemTag tag, Vec3 position);

private:
    void OnCreate() override;

    // Filled in OnCreate and indexed by ItemTag, so its order must match.
    std::vector<SpritePtr> _itemSprite;
};

}  // namespace qv
