#pragma once

#include "engine/scene/object.h"
#include "platform/presenter.h"

namespace qv {

class Text;

// Runs an advert card's countdown, and reports how far it got when the HostScreen on its object closes.
class AdvertCountdown : public Component {
public:
    AdvertCard Card;
    Ref<Text> SecondsText;
    // Fills its parent from the left.
    Ref<Object> Bar;
    Ref<Object> WhileRunning;
    Ref<Object> WhenOver;

private:
    void OnCreate() override;
    void Show() const;

    float _watched = 0;
};

}  // namespace qv
