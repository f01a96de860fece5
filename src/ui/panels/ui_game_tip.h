#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "foundation/core/events.h"
#include "foundation/core/object_pooling.h"

namespace qv {

class Button;
class Text;

// One line of the tips list.
class Ui_TipLine : public Component {
public:
    Ref<Text> BulletText;
    Ref<Text> TipText;
    float DefaultX = 0;
};

// The scrolling list of tips. Its owner shows it, and hides it on OnCloseTip.
class Ui_GameTip : public Component {
public:
    static constexpr float kFirstLineY = 830;

    Ui_GameTip();

    Ref<Button> BackBtn;
    Ref<Object> TipContentRect;
    Template TipElementPrefab;
    // The lines' parent, anchored to the top of the content.
    Ref<Object> ScrollViewContent;

    Event_Default OnCloseTip;
    Event_Default OnRemoveTip;

    void SetTip();

private:
    void OnStart() override;

    void AddLine(std::string_view part, float y);
    void RemoveLines();

    std::unique_ptr<ObjectPooling<Ui_TipLine>> TipPooling;
    std::vector<Ref<Ui_TipLine>> Tips;
};

}  // namespace qv
