#pragma once

#include <glm/glm.hpp>

namespace qv {

// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The screen as the game sees it, whatever the size of the window that shows it.
class DeviceScreen {
public:
    virtual ~DeviceScreen() = default;

    virtual glm::ivec2 Size() const = 0;
    virtual PixelRect SafeArea() const { return {0, 0, Size().x, Size().y}; }
    virtual void KeepAwake(bool awake) = 0;
};

}  // namespace qv
