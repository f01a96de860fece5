/*
 * Builds the tutorial's two templates. One is the guide: a hand, an arrow and two captions, wired
 * into a Game_Tutorial. The other is the panel: a half-transparent shade with three masks that cut
 * holes in it. The draw orders rise from shade to captions, so the guide stays visible over the
 * darkened scene.
 */
#include "content/templates/tutorial.h"

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/media/resource_manager.h"
#include "game/tutorial/game_tutorial.h"

namespace qv {
namespace {

// The ammunition text in sprite_effects.cpp sorts at 52 to show above this, so raising the shade
// means raising that too.
constexpr int kShadeOrder = 50;
constexpr int kArrowOrder = 55;
constexpr int kHandOrder = 60;
constexpr int kCaptionOrder = 65;

Text& AddCaption(Object& parent, std::string name, Color color) {
    constexpr float kFontSize = 2.7f;
    const FontPtr font = ResourceManager::GetInstance().LoadFont()[Index(FontTag::PressStart)];
    auto& text = parent.AddChild(std::move(name)).Add<Text>("", font, kFontSize);
    text.Tint = color;
    text.Edge = TextEdge::Rim;
    text.SortingOrder = kCaptionOrder;
    // A caption starts empty and inactive, so it needs both words and activation before it shows.
    text.SetActive(false);
    return text;
}

}  // namespace

void BuildTutorial(Object& root) {
    auto& tutorial = root.Add<Game_Tutorial>();
    tutorial.Hand = root.AddChild("Hand").Add<SpriteRenderer>(LoadSprite("Sprites/Tutorial/hand_stand"), kHandOrder);
    tutorial.Arrow = root.AddChild("Arrow");
    tutorial.Arrow->Add<SpriteRenderer>(LoadSprite("Sprites/Tutorial/arrow"), kArrowOrder);
    tutorial.TutorialText = AddCaption(root, "TutorialText", kWhite);
    tutorial.TutorialText->Alignment = Align::Bottom;

    // Its place under the fighter is taken by the ammunition row, so the words stand at the top of a tall box.
    tutorial.TutorialSubText = AddCaption(root, "TutorialSubText", HexColor(0xffde00));
    tutorial.TutorialSubText->Alignment = Align::Top;
    tutorial.TutorialSubText->Self().SetSize({2, 2.1f});
}

void BuildTutorialPanel(Object& root) {
    constexpr int kSpotlights = 3;
    constexpr float kBeyondAnyScreen = 12;
    Object& shade = root.AddChild("Shade");
    shade.SetLocalScale(kBeyondAnyScreen);
    auto& picture = shade.Add<SpriteRenderer>(LoadSprite("Sprites/Tutorial/shade"), kShadeOrder);
    picture.SetAlpha(0.6f);
    // Without this the masks would not affect the shade and no hole would open.
    picture.Masking = MaskInteraction::VisibleOutsideMask;

    // The masks share one name, so a lookup by name cannot tell them apart.
    for (int i = 0; i < kSpotlights; ++i)
        root.AddChild("Spotlight").Add<SpriteMask>(LoadSprite("Sprites/Tutorial/spotlight"));
}

}  // namespace qv
