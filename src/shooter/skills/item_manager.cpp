/*
 * Builds a pickup from the prefab, throws it and announces it once it is complete.
 */
#include "shooter/skills/item_manager.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/media/resource_manager.h"

namespace qv {

void ItemManager::OnCreate() {
    _itemSprite = ResourceManager::GetInstance().LoadItem();
}

Item& ItemManager::CreateItem(ItemTag tag, Vec3 position) {
    auto& item = ItemPrefab.Instantiate<Item>(&Self());
    item.SetPosition(position);
    item.Self().SetLocalScale(DefaultScale);
    item.ItemType = tag;
    // The lift depends on height, so the position must be set first.
    item.AddForce();
    // The tag is the index; at() throws if no sprite matches it.
    item.Self().Get<SpriteRenderer>()->Sprite = _itemSprite.at(Index(tag));
    OnCreateItem.Invoke(item);
    return item;
}

}  // namespace qv
