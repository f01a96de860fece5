#pragma once

#include <deque>

#include "engine/scene/template.h"

namespace qv {

// Shows brief messages one after another, on unscaled time. They take no input.
class ToastQueue : public Component {
public:
    // One of the same name that is already waiting or showing is not shown twice.
    void Push(Template toast);

private:
    void ShowNext();

    std::deque<Template> _waiting;
};

}  // namespace qv
