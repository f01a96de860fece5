#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qv {

class Image;

// A chain of stripe images that runs endlessly across the screen.
class Ui_WarningLine : public Component {
public:
    std::vector<Ref<Image>> WarningTextImg;
    // Units a second; negative runs left.
    float Speed = 0;

private:
    void OnStart() override;
    void Scroll() const;
};

}  // namespace qv
