#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/pointer_target.h"

namespace qv {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normalColor = kWhite;
    Color highlightedColor = kWhite;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    Color Of(SelectionState state) const;
};

class Button : public PointerTarget {
public:
    enum class TransitionMode { None, ColorTint, SpriteSwap };

    Event<> OnClick;

    // The image on the button's own object, unless another is named.
    Ref<Image> TargetGraphic;
    TransitionMode Transition = TransitionMode::ColorTint;
    ColorBlock Colors;
    SpritePtr PressedSprite;
    SpritePtr DisabledSprite;

    // What is written or drawn on the button: it sinks while pressed and dims while disabled.
    Ref<Object> Face;
    float SinkDepth = 8;

    bool IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    // Changes `Colors` on a button that is already shown.
    void SetColors(const ColorBlock& colors);

protected:
    virtual void DoStateTransition(SelectionState state, bool isInstant);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHover(bool isOver) override;
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnTap() override;

    SelectionState State() const;
    void Refresh(bool isInstant);
    void ShowFace(SelectionState state);

    bool _isInteractable = true;
    bool _isHovered = false;
    bool _isPressed = false;
    bool _isSunk = false;
};

}  // namespace qv
