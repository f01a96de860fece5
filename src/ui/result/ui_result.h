#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

class Button;
class CanvasGroup;
class Text;

// The figures of the run just ended, which fade in one after another.
class Ui_Result : public Component {
public:
    Ref<Text> _moneyText;
    Ref<Text> _scoreValueText;
    Ref<Text> _timeValueText;
    Ref<Text> _stageValueText;
    Ref<Text> _goldValueText;
    std::vector<Ref<CanvasGroup>> _resultGroup;
    Ref<Button> RetryBtn;
    Ref<Button> NextBtn;
    // Every group has at least begun to show.
    bool IsComplete = false;

    void ShowResult();
    void CloseResult() const;

private:
    void OnStart() override;

    std::string _moenyString;
    Subscription _reveal;
};

}  // namespace qv
