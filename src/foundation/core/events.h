/*
 * Names the Event types by what they hand to their listeners. The game classes are only declared
 * ahead, which is enough for these aliases; code that uses a payload's members has to include its
 * full definition.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/reactive/event.h"
#include "foundation/data/tags.h"

namespace qv {

class Block;
class Bullet;
class Enemy;
class Item;
struct EnemyData;

using Event_Default = Event<>;
using Event_Int = Event<int>;
using Event_Bool = Event<bool>;
using Event_Enemy = Event<Enemy&>;
using Event_EnemyData = Event<const EnemyData&>;
using Event_Bullet = Event<Bullet&>;
using Event_Skill = Event<SkillType>;
using Event_BlockList = Event<std::vector<Ref<Block>>&>;
using Event_Item = Event<Item&>;
using Event_Vector3KeyBoolValue = Event<std::pair<Vec3, bool>>;

}  // namespace qv
