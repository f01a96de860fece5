#pragma once

#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

// The pause page.
class Ui_Setting : public Component {
public:
    // False when an overlay hides the game, true when the game shows again.
    Event_Bool OnActiveFalseUi;
    // When the page first starts, and at every change of the fighter's level.
    Event_Default OnChangePlayerLevel;

    void ShowSettingPage();
    void CloseSettingPage();
    void SetActiveGame(bool isActive);

    bool IsActivePeneltyPanel() const;
    void SetActivePeneltyPenel(bool isActive);
    bool IsActiveOptionPanel() const;
    void SetActiveOptionPenel(bool isActive);
};

}  // namespace qv
