#pragma once

#include "engine/widgets/pointer_target.h"

namespace qv {

class Scrollbar;

// Scrolls its content up and down by drag, fling and wheel, on unscaled time, and springs back from beyond the ends.
class ScrollView : public PointerTarget {
public:
    // Hangs by its top edge from the top of its parent, the viewport. Its anchored y is the distance scrolled.
    Ref<Object> Content;
    Ref<Scrollbar> Bar;

    void StopMovement() { _velocity = 0; }

    // 1 at the top, 0 at the bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

private:
    void OnStart() override;
    void OnDisable() override;
    bool TakesDrags() const override { return true; }
    void OnGrab() override { StopMovement(); }
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { _isDragging = false; }
    bool TakesWheel() const override { return true; }
    void OnWheel(float notches) override;

    float Offset() const;
    float ViewHeight() const;
    float Range() const;
    void Coast();
    void ShowBar() const;

    float _velocity = 0;  // canvas units a second
    float _dragOrigin = 0;
    bool _isDragging = false;
};

}  // namespace qv
