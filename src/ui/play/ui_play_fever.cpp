/*
 * Shows the countdowns of the block fever and the combo fever, which share all code and differ in
 * their label, timer and level. A new fever starts its timer or lengthens the running one, and its
 * level decides whether the label changes. While the timer runs, its update event rewrites the
 * text. On completion the text is hidden and the level forgotten.
 */
#include "ui/play/ui_play.h"

#include <fmt/format.h>
#include "engine/text/text.h"

namespace qv {
namespace {

// Formats on the stack: this runs every frame, and the text changes once a second.
void ShowCountdown(Text& element, std::string_view label, const CustomTimer& timer) {
    constexpr int kUrgentSeconds = 5;
    // Adding 1 keeps the last second from reading 0: with 6.8 seconds left it shows 7, with 0.4
    // left it shows 1.
    const int seconds = static_cast<int>(timer.Duration - timer.NowTime) + 1;
    fmt::memory_buffer line;
    if (seconds > kUrgentSeconds) {
        fmt::format_to(fmt::appender(line), "{} {}", label, seconds);
    } else {
        fmt::format_to(fmt::appender(line), "{} <color=#e92838>{}</color>", label, seconds);
    }
    element.SetText({line.data(), line.size()});
}

// Whether the new level reaches the one shown, which it then replaces.
bool RaiseLevel(int& shown, int level) {
    // With 2 shown, a 1 is refused while another 2 passes. The continue fever's negative number
    // passes only if no numbered fever is shown, as kNoFever is -1.
    if (level < shown) return false;
    shown = level;
    return true;
}

}  // namespace

void Ui_Play::SetBlockFeverText(int feverNum, float time) {
    const std::string label = fmt::format("<color=#5df23b>{}</color> FEVER", feverNum);
    SetTimerOfText(*BlockFeverText, _blockFeverTimer, label, time, RaiseLevel(_nowBlockFeverNum, feverNum));
}

void Ui_Play::SetComboFeverText(int feverNum, float time) {
    const std::string label =
        feverNum < 0 ? "<color=#5df23b>CONTINUE FEVER!</color>" : fmt::format("<sprite={}> FEVER", feverNum);
    SetTimerOfText(*ComboFeverText, _comboFeverTimer, label, time, RaiseLevel(_nowComboFeverNum, feverNum));
}

void Ui_Play::SetTimerOfText(Text& element, CustomTimer& timer, const std::string& text, float time,
                             bool isUpdateText) {
    if (isUpdateText) {
        // The old listener would go on writing its own label every frame. The text is captured by
        // value, because the caller's string ends with the call.
        timer.OnUpdate.RemoveAllListeners();
        timer.OnUpdate.AddListener({this, element}, [&element, &timer, text] { ShowCountdown(element, text, timer); });
    }
    if (timer.IsUpdate) {
        // With a duration of 8, of which 3 have passed, another 8 gives 16 and leaves 13.
        timer.Duration += time;
    } else {
        timer.DefaultDuration = timer.Duration = time;
        timer.IsUpdate = true;
    }
    element.SetText(fmt::format("{} {}", text, static_cast<int>(timer.Duration - timer.NowTime)));
    element.SetActive(true);
}

void Ui_Play::SetStopFeverTime(bool isStop) {
    _comboFeverTimer.IsStop = isStop;
    _blockFeverTimer.IsStop = isStop;
}

void Ui_Play::ResetFever() {
    _comboFeverTimer.Complete();
    _blockFeverTimer.Complete();
}

void Ui_Play::DriveFever(CustomTimer& timer, Text& element, int& level) const {
    // The text and level are captured by reference and must outlive the timer, as the members
    // passed by OnStart do. Resetting the level lets the next fever set its label, however low.
    timer.TimerUpdate(Frames(), [&element, &level] {
        element.SetActive(false);
        level = kNoFever;
    });
}

}  // namespace qv
