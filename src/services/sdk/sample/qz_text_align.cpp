#include "services/sdk/sample/qz_text_align.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace qv::QZ {

void QZTextAlign::OnEnable() {
    Self().SetSize({Self().Size().x, RowHeight() * static_cast<float>(_texts.size())});
    _refresh = StartRoutine(this, Refresh());
}

void QZTextAlign::OnDrag(Vec2 point) {
    _deltaValue = (point.y - _dragPoint.value_or(point).y) / Self().WorldScale().y;
    _dragPoint = point;
    Self().SetAnchoredY(
        std::clamp(Self().AnchoredPosition().y + _deltaValue, -SCROLL_SHIFT_OFFSET, Range() + SCROLL_SHIFT_OFFSET));
}

Routine QZTextAlign::Refresh() {
    while (true) {
        if (!_dragPoint) SpringBack();
        ShowTexts();
        co_await Wait{};
    }
}

void QZTextAlign::SpringBack() const {
    constexpr float kStiffness = 12;
    const float offset = Self().AnchoredPosition().y;
    Self().SetAnchoredY(glm::mix(offset, std::clamp(offset, 0.0f, Range()), kStiffness * Time::UnscaledDelta()));
}

void QZTextAlign::ShowTexts() const {
    auto row = static_cast<std::size_t>(std::max(Self().AnchoredPosition().y, 0.0f) / RowHeight());
    for (const auto& label : _txtLabels) {
        label->SetText(row < _texts.size() ? std::string_view(_texts[row]) : "");
        label->Self().SetAnchoredY(-RowHeight() * (static_cast<float>(row++) + 0.5f));
    }
}

float QZTextAlign::RowHeight() const {
    return _txtLabels.front()->Self().Size().y;
}

float QZTextAlign::Range() const {
    return std::max(Self().Size().y - Self().Parent()->Size().y, 0.0f);
}

}  // namespace qv::QZ
