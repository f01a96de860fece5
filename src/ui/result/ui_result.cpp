/*
 * Fills in the figures once, when the component starts, and then fades the groups in on a
 * repeating timer. ShowResult cuts the fades short and shows all groups at once, while CloseResult
 * only makes the panel transparent and leaves it active.
 */
#include "ui/result/ui_result.h"

#include <fmt/format.h>
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas_group.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"

namespace qv {
namespace {

constexpr float kGroupSeconds = 0.3f;

std::string ClockText(int seconds) {
    // Hours wrap at a day: 3725 seconds give 01:02:05, and 90000 give 01:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void Ui_Result::OnStart() {
    // The label's own text serves as the prefix of the amount, so it is read before being
    // overwritten below.
    _moenyString = _moneyText->GetText();
    _scoreValueText->SetText(std::to_string(Globals.Score));
    _timeValueText->SetText(ClockText(static_cast<int>(Globals.PlayTime)));
    _stageValueText->SetText(std::to_string(Globals.StageNumber));
    _goldValueText->SetText(fmt::format("<sprite=0>{}", static_cast<int>(Globals.PlayingMoney)));
    _moneyText->SetText(_moenyString + std::to_string(UserData.Money));

    const int count = static_cast<int>(_resultGroup.size());
    _reveal = Repeat(this, kGroupSeconds, count, [this, count](int index) {
        TweenFade(*_resultGroup[index], 1, kGroupSeconds);
        if (index == count - 1) IsComplete = true;
    });
}

void Ui_Result::ShowResult() {
    // Stopped first, or later ticks would start new fades on groups already shown.
    _reveal.Cancel();
    for (const auto& group : _resultGroup) {
        CompleteTweens(*group);
        group->Alpha = 1;
    }
    IsComplete = true;
}

void Ui_Result::CloseResult() const {
    auto& group = Self().GetOrAdd<CanvasGroup>();
    CompleteTweens(group);
    group.Alpha = 0;
}

}  // namespace qv
