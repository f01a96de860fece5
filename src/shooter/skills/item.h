#pragma once

#include "engine/scene/component.h"

namespace qv {

class RigidBody;

enum class ItemTag { Bulletx2, LaserBullet };

// A pickup that is thrown up and falls through the field.
class Item : public Component {
public:
    ItemTag ItemType = ItemTag::Bulletx2;
    bool IsFall = false;

    void AddForce() const;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<RigidBody> _rigid;
};

}  // namespace qv
