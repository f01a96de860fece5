/*
 * Feeds pointer, wheel and key events to widgets on a canvas and checks the clicks, positions and
 * values that come out. Send spends one engine frame on each event, Drag chains a press, five
 * moves and a release, and Clicks wraps a drag to ask whether it clicked the counted button. All
 * of it happens at time scale 0, so coasting and springing back have to run on unscaled time.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/canvas_scaler.h"
#include "engine/widgets/clip_mask.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"

namespace qv {
namespace {

using Kind = InputEvent::Kind;
const Vec2 kMiddle{360, 640};

// The game stands still throughout, as it does behind the pause page.
class WidgetsTest : public testing::Test {
protected:
    WidgetsTest() { Time::SetScale(0); }

    static Object& Box(Object& parent, Vec2 size = {100, 100}) {
        Object& box = parent.AddChild("Box");
        box.SetSize(size);
        return box;
    }

    Button& CountedButton(Object& parent) {
        auto& button = Box(parent).Add<Button>();
        button.OnClick.AddListener(button, [this] { ++clicks; });
        return button;
    }

    void Send(const InputEvent& event) { engine.Step(1 / 60.0f, {&event, 1}); }
    void Wait(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1 / 60.0f);
    }
    void Drag(Vec2 from, Vec2 to) {
        Send({Kind::PointerDown, from});
        for (int i = 1; i <= 5; ++i) Send({Kind::PointerMove, glm::mix(from, to, static_cast<float>(i) / 5)});
        Send({Kind::PointerUp, to});
    }
    // The counter is shared and reset here, so true means exactly one click; a doubled one is
    // false too. With equal points the drag is a tap.
    bool Clicks(Vec2 from = kMiddle, Vec2 to = kMiddle) {
        clicks = 0;
        Drag(from, to);
        return clicks == 1;
    }

    Engine engine;
    Object& screen = Object::Create("Canvas").Add<Canvas>().Self();
    int clicks = 0;
};

TEST_F(WidgetsTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Button& button = CountedButton(screen);
    EXPECT_TRUE(Clicks());
    EXPECT_FALSE(Clicks(kMiddle, {0, 0}));
    EXPECT_FALSE(Clicks({0, 0}, kMiddle));
    button.SetInteractable(false);
    EXPECT_FALSE(Clicks());
    button.SetInteractable(true);
    // The button destroys itself inside its own click, which must still be counted, and the next
    // tap must find nothing.
    button.OnClick.AddListener(button, [&button] { button.Self().Destroy(); });
    EXPECT_TRUE(Clicks());
    EXPECT_FALSE(Clicks());
}

TEST_F(WidgetsTest, OnlyWhatIsSeenCoversAButton) {
    CountedButton(screen);
    auto& above = Object::Create("Above").Add<Canvas>();
    Object& cover = Box(above.Self());
    cover.Add<Image>().BlocksPresses = true;
    EXPECT_FALSE(Clicks());
    above.SortingOrder = -1;
    EXPECT_TRUE(Clicks());
    above.SortingOrder = 1;
    cover.Add<CanvasGroup>().Alpha = 0;
    EXPECT_TRUE(Clicks());
    cover.Get<CanvasGroup>()->Alpha = 1;
    cover.SetLocalScale(0);
    EXPECT_TRUE(Clicks());
}

TEST_F(WidgetsTest, CanvasesFollowTheirScalerAndTheCamera) {
    screen.Add<CanvasScaler>().SetReferenceResolution({360, 320});
    // 720 / 360 gives a scale of 2, and 1280 / 2 = 640 follows from it. A box 100 units wide then
    // covers 200 pixels.
    EXPECT_EQ(screen.Size(), Vec2(360, 640));
    EXPECT_EQ(Box(screen).WorldRect().max, kMiddle + 100.0f);

    CountedButton(Object::Create("World").Add<Canvas>(CanvasSpace::World).Self());
    const Vec2 beside = kMiddle + 80.0f;
    EXPECT_FALSE(Clicks(beside, beside));
    // A smaller orthographic size shows less of the world, so the box grows until it reaches the
    // point 80 pixels off the middle.
    Camera::Main().OrthographicSize = 2.5f;
    EXPECT_TRUE(Clicks(beside, beside));
}

TEST_F(WidgetsTest, ADragOnAButtonScrollsCoastsAndSpringsBack) {
    Object& viewport = Box(screen, {300, 300});
    viewport.Add<ClipMask>();
    Object& content = Box(viewport, {300, 1000});
    content.SetAnchor({0.5f, 1});
    content.SetPivot({0.5f, 1});
    viewport.Add<ScrollView>().Content = content;
    Button& button = CountedButton(content);
    // The button sits 500 below the content's top and the viewport shows 300, so the mask hides it
    // from presses.
    EXPECT_EQ(TargetAt(button.Position()), nullptr);

    button.SetPosition({kMiddle, 0});
    EXPECT_TRUE(Clicks());
    EXPECT_FALSE(Clicks(kMiddle, kMiddle + Vec2(0, 40)));
    Wait(300);
    EXPECT_GT(content.AnchoredPosition().y, 80);

    Drag(kMiddle, kMiddle - Vec2(0, 500));
    // Pulled past the top, the offset turns negative, and after 60 frames it is back at exactly 0.
    EXPECT_LT(content.AnchoredPosition().y, 0);
    Wait(60);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    Send({Kind::Wheel, kMiddle, -50});
    // The content is 1000 high and the viewport 300, so 700 is the bottom and the wheel stops
    // there.
    EXPECT_EQ(content.AnchoredPosition().y, 700);
}

TEST_F(WidgetsTest, ASwitchFlipsOnATapAndFollowsADrag) {
    auto& slider = Box(screen).Add<Slider>();
    slider.WholeNumbers = true;
    std::vector<float> values;
    slider.OnValueChanged.AddListener(slider, [&values](float value) { values.push_back(value); });
    Drag(kMiddle, kMiddle);
    Drag(kMiddle, kMiddle + Vec2(90, 0));
    Drag(kMiddle, kMiddle - Vec2(90, 0));
    // The drag to the right leaves the value at 1, and an unchanged value raises no event.
    EXPECT_EQ(values, (std::vector<float>{1, 0}));
}

TEST_F(WidgetsTest, AnInputTakesWhatItAcceptsWhileEditing) {
    auto& input = Box(screen).Add<TextInput>();
    input.Accepts = TextInput::Content::Integer;
    Drag(kMiddle, kMiddle);
    // A minus sign counts at the front alone: both letters and the second minus drop out, leaving
    // -123 before the backspace.
    Send({.kind = Kind::Text, .text = "-1a한-23"});
    Send({.kind = Kind::KeyDown, .key = Key::Backspace});
    // A tap elsewhere ends the editing, so the 9 is lost.
    Drag({0, 0}, {0, 0});
    Send({.kind = Kind::Text, .text = "9"});
    EXPECT_EQ(input.GetText(), "-12");
}

}  // namespace
}  // namespace qv
