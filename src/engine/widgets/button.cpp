/*
 * Turns pointer events into a look and a click. The handlers set flags, State reduces them to one
 * state, and Refresh shows it both on the face and, through DoStateTransition, on the target
 * graphic. An inactive button only keeps its flags, so OnEnable brings its look up to date without
 * a fade.
 */
#include "engine/widgets/button.h"

#include "engine/scene/object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/cross_fade.h"

namespace qv {

Color ColorBlock::Of(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal: return normalColor;
        case SelectionState::Highlighted: return highlightedColor;
        case SelectionState::Pressed: return pressedColor;
        case SelectionState::Disabled: return disabledColor;
    }
    return kBlack;
}

void Button::SetInteractable(bool isInteractable) {
    if (isInteractable == _isInteractable) return;
    _isInteractable = isInteractable;
    // Drops a press under way, so that the button does not come back pressed when it is enabled
    // again.
    _isPressed = false;
    Refresh(false);
}

void Button::SetColors(const ColorBlock& colors) {
    Colors = colors;
    Refresh(true);
}

void Button::OnEnable() {
    Refresh(true);
}

void Button::OnDisable() {
    // `_isSunk` stays as it is because the face is still lowered; the refresh in OnEnable raises
    // it.
    _isHovered = false;
    _isPressed = false;
}

void Button::OnHover(bool isOver) {
    _isHovered = isOver;
    Refresh(false);
}

void Button::OnPress(Vec2) {
    _isPressed = true;
    Refresh(false);
}

void Button::OnRelease() {
    _isPressed = false;
    Refresh(false);
}

void Button::OnTap() {
    if (_isInteractable) OnClick.Invoke();
}

SelectionState Button::State() const {
    if (!_isInteractable) return SelectionState::Disabled;
    // A press held while the pointer slides off shows as Normal, and as Pressed again once it
    // slides back.
    if (!_isHovered) return SelectionState::Normal;
    return _isPressed ? SelectionState::Pressed : SelectionState::Highlighted;
}

void Button::Refresh(bool isInstant) {
    if (!IsActive()) return;
    if (!TargetGraphic) TargetGraphic = Self().Get<Image>();
    ShowFace(State());
    DoStateTransition(State(), isInstant);
}

void Button::DoStateTransition(SelectionState state, bool isInstant) {
    if (!TargetGraphic) return;
    if (Transition == TransitionMode::ColorTint) {
        CrossFadeColor(*TargetGraphic, Colors.Of(state) * Colors.colorMultiplier, isInstant ? 0 : Colors.fadeDuration);
    } else if (Transition == TransitionMode::SpriteSwap) {
        TargetGraphic->OverrideSprite = state == SelectionState::Pressed    ? PressedSprite
                                        : state == SelectionState::Disabled ? DisabledSprite
                                                                            : SpritePtr();
    }
}

void Button::ShowFace(SelectionState state) {
    constexpr float kDisabledAlpha = 0.45f;
    if (!Face) return;
    Face->GetOrAdd<CanvasGroup>().Alpha = state == SelectionState::Disabled ? kDisabledAlpha : 1;

    const bool isSunk = state == SelectionState::Pressed;
    // Moves only on a change, and from wherever the face is: with a depth of 8 from 20 to 12 and
    // back. `SinkDepth` must not change while the face is sunk, or it returns to another place.
    if (isSunk != _isSunk) Face->SetAnchoredY(Face->AnchoredPosition().y + (isSunk ? -SinkDepth : SinkDepth));
    _isSunk = isSunk;
}

}  // namespace qv
