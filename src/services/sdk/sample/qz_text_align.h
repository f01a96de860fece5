#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/routine.h"
#include "engine/widgets/pointer_target.h"

namespace qv {
class Text;
}  // namespace qv

namespace qv::QZ {

// A dragged list of any length, shown through a few labels. Its object hangs from the top of its parent, the viewport.
class QZTextAlign : public PointerTarget {
public:
    // How far the list may be pulled past an end.
    static constexpr float SCROLL_SHIFT_OFFSET = 50;

    std::vector<std::string> _texts;
    // Equally high, anchored at the top, and one more than the viewport shows.
    std::vector<Ref<Text>> _txtLabels;

private:
    void OnEnable() override;
    void OnDisable() override { _refresh.Cancel(); }
    bool TakesDrags() const override { return true; }
    void OnGrab() override { _deltaValue = 0; }
    void OnDragBegin(Vec2 point) override { _dragPoint = point; }
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { _dragPoint.reset(); }

    Routine Refresh();
    void SpringBack() const;
    void ShowTexts() const;
    float RowHeight() const;
    float Range() const;

    std::optional<Vec2> _dragPoint;
    float _deltaValue = 0;
    Subscription _refresh;
};

}  // namespace qv::QZ
