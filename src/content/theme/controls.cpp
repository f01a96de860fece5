/*
 * Assembles toggles, sliders, text inputs and scroll views from boxes and images, then wires the
 * pieces into the engine's widgets. Each builder makes a root in the given place, hangs the
 * visible parts under it, and hands the widget the parts it has to move, show or fill. A switch is
 * a slider with a smaller usual size and whole values.
 */
#include "content/theme/controls.h"

#include "content/theme/panels.h"
#include "engine/widgets/clip_mask.h"

namespace qv::theme {

namespace {

const Vec2 kFieldSize{280, 64};
constexpr float kBarWidth = 24;

Scrollbar& AddScrollbar(Object& view) {
    Object& track = AddBox(view, "Scrollbar");
    Stretch(track, {1, 0}, {1, 1}, {{-kBarWidth, 0}, {0, 0}});
    // A margin of 8 on either side of the 24 unit track leaves a groove 8 wide.
    AddColor(track, "Groove", Fill({8, 0}), WithAlpha(kInk, 0.6f));
    auto& bar = track.Add<Scrollbar>();
    bar.Handle = AddImage(track, "Handle", Center(0, 0), ThemeSprite("scroll_handle")).Self();
    return bar;
}

}  // namespace

Toggle& AddToggle(Object& parent, std::string name, const Place& place, std::string_view text) {
    Object& root = AddBox(parent, std::move(name), place.OrSized({64, 64}));
    Object& box = AddImage(root, "Box", Left(32, 0), ThemeSprite("toggle_box")).Self();
    if (!text.empty()) {
        // The box's middle is at 32, so a box 64 wide ends at 64 and the label starts 16 after it.
        AddLabel(root, "Label", Fill(), text, kBody.Aligned(Align::Left)).Self().SetOffsets({{80, 0}, {0, 0}});
    }
    auto& toggle = root.Add<Toggle>();
    toggle.Tick = AddImage(box, "Tick", Center(0, 0), ThemeSprite("toggle_tick")).Self();
    // Matches a toggle that is off.
    toggle.Tick->SetActive(false);
    return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, SpritePtr handle) {
    Object& root = AddBox(parent, std::move(name), place.OrSized(kFieldSize));
    Object& track = AddImage(root, "Track", Fill(), ThemeSprite("slider_track")).Self();
    // Keeps the track 32 high along the middle line, however tall the slider is.
    Stretch(track, {0, 0.5f}, {1, 0.5f}, {{0, -16}, {0, 16}});

    Object& travel = AddBox(root, "Travel");
    Object& knob = AddImage(travel, "Handle", Left(0, 0), handle ? handle : ThemeSprite("button_blue")).Self();
    // Insets the travel by half the knob's width at both ends, so the knob's edges stay inside the
    // slider when its middle reaches an end. A knob 64 wide on a slider of 280 leaves 216 to
    // travel. It has to wait until the knob exists and has its size.
    travel.FillParent({knob.Size().x / 2, 0});
    auto& slider = root.Add<Slider>();
    slider.Handle = knob;
    return slider;
}

Slider& AddSwitch(Object& parent, std::string name, const Place& place, SpritePtr handle) {
    Slider& slider = AddSlider(parent, std::move(name), place.OrSized({160, 64}), std::move(handle));
    slider.WholeNumbers = true;
    return slider;
}

TextInput& AddTextInput(Object& parent, std::string name, const Place& place, std::string_view placeholder) {
    Object& root = AddInset(parent, std::move(name), place.OrSized(kFieldSize)).Self();
    // The clipped area lies inside the frame, so long text is cut off before it reaches the
    // inset's edge.
    Object& area = AddBox(root, "Area", Fill({16, 8}));
    area.Add<ClipMask>();
    const LabelStyle style{PixelFont, 32, kSnow, TextEdge::None, false, Align::Left};
    auto& input = root.Add<TextInput>();
    // Both labels fill the same area in the same font and alignment, so typed text starts where
    // the placeholder did.
    input.Placeholder = AddLabel(area, "Placeholder", Fill(), placeholder, style.Colored(kSteel)).Self();
    input.Label = AddLabel(area, "Label", Fill(), "", style);
    return input;
}

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, float contentHeight) {
    Object& root = AddBox(parent, std::move(name), place);
    Object& viewport = AddBox(root, "Viewport");
    viewport.Add<ClipMask>();
    Object& content = viewport.AddChild("Content");
    // With the pivot on the top edge, a change of height grows the content downwards and leaves
    // its first row in place.
    content.SetPivot({0.5f, 1});
    Stretch(content, {0, 1}, {1, 1}, {{0, -contentHeight}, {0, 0}});

    auto& view = root.Add<ScrollView>();
    view.Content = content;
    // The viewport fills the root, so the bar lies over the content's right edge and not beside
    // it. As a child of the root, it does not scroll.
    view.Bar = AddScrollbar(root);
    return view;
}

}  // namespace qv::theme
