#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qv {

class Text;

// A fighter's damage, skill slots and weapon as bars of glyphs, in which the gain of the next level blinks.
class Ui_Status : public Component {
public:
    Ref<Text> _damageText;
    Ref<Text> _skillSlotText;
    Ref<Text> _bulletTypeText;
    Ref<Text> _damageStatusText;
    Ref<Text> _skillSlotStatusText;
    Ref<Text> _bulletTypeStatusText;
    // The second and third rows. They close up when the damage bar needs only one line.
    Ref<Object> SkillSlotObj;
    Ref<Object> LaserObj;

    void SetElementText() const;
    void SetDamage(int player, int level);
    void SetSkillSlot(int player, int level);
    void SetBulletNum(int player, int level);

private:
    static constexpr int _skillSlotBlankNum = 5;

    void OnCreate() override;

    int _damageBlankNum = 16;
    int _bulletBlankNum = 5;
    // Each owns the blinking and the arrow of its bar.
    Scope _damageAnimation;
    Scope _slotAnimation;
    Scope _bulletAnimation;
    Vec2 _slotAnchorPos{0};
    Vec2 _bulletAnchorPos{0};
};

}  // namespace qv
