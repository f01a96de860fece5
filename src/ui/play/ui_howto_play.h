#pragma once

#include "engine/text/text.h"

namespace qv {

// A line of help on the play display.
class Ui_HowtoPlay : public Component {
public:
    Ref<Text> HowtoPlayText;

    void SetActiveHowtoPlay(bool isActive) const { HowtoPlayText->SetActive(isActive); }
};

}  // namespace qv
