#pragma once

#include <vector>

#include "engine/reactive/reactive.h"
#include "engine/scene/component.h"

namespace qv {

class Image;

// Lights the images along the screen's edge, one more at every tick, while a fever runs.
class Ui_FeverOutline : public Component {
public:
    Reactive<bool> IsFever;

private:
    void OnStart() override;
    void LightNext();

    std::vector<Ref<Image>> _feverOutlineImg;
    int _activeImg = 0;
    Subscription _ticks;
};

}  // namespace qv
