/*
 * Throws one item from y -3 and checks that it has risen above -1.5 when it starts to fall, then
 * drops below -5.
 */
#include "shooter/field_test.h"
#include "shooter/skills/item_manager.h"

namespace qv {
namespace {

using ItemTest = FieldTest;

TEST_F(ItemTest, AnItemIsThrownUpFromTheBoardAndFallsBack) {
    StartEmptyField();
    const Item& item = Field().ItemMgr->CreateItem(ItemTag::LaserBullet, {0, -3, 0});
    ASSERT_TRUE(Game().WaitUntil([&] { return item.IsFall; }, 2));
    EXPECT_GT(item.Position().y, -1.5f);
    EXPECT_TRUE(Game().WaitUntil([&] { return item.Position().y < -5; }, 2));
}

}  // namespace
}  // namespace qv
