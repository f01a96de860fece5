/*
 * Registers builders for animated and still sprite effects, lightning, world texts, a white flash
 * and a canvas. The animated, still and text builders leave their sprite or words empty, to be set
 * on each instance. The shared Order values settle what covers what: animations lie lowest, then
 * still sprites, lightning and texts, with the canvas on top.
 */
#include "content/templates/effects.h"
#include "content/theme/theme.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "shooter/effects/effect_base.h"
#include "shooter/effects/flash_sprite_effect.h"

namespace qv {
namespace {

// kLightningOrder takes the next value, 31, so a bolt draws just over the still sprites.
enum Order { kAnimationOrder = 20, kSpriteOrder = 30, kLightningOrder, kTextOrder = 45, kFlashOrder = 90 };

void BuildAnimatedEffect(Object& root) {
    root.Add<EffectBase>();
    // Neither the renderer nor the animator is given content here, so an instance has nothing to
    // draw until it gets some.
    root.Add<SpriteRenderer>(nullptr, kAnimationOrder);
    root.Add<Animator>();
}

void BuildStillEffect(Object& root) {
    auto& effect = root.Add<EffectBase>();
    root.Add<SpriteRenderer>(nullptr, kSpriteOrder);
    effect.FlashEffect = root.Add<FlashSpriteEffect>();
}

void BuildLightning(Object& root) {
    root.Add<SpriteRenderer>(nullptr, kLightningOrder);
    // The clip is fixed here, unlike in BuildAnimatedEffect, and no EffectBase is added.
    root.Add<Animator>(LoadClip("Animation/Lightning/strike"));
}

// Sets what the two kinds of text share. Callers adjust the returned text afterwards, as
// BuildAmmunitionText does with the sorting order.
Text& AddFloatingText(Object& root, std::string_view glyphs, float fontSize) {
    auto& text = root.Add<Text>("", theme::ArcadeFont(), fontSize);
    text.Glyphs = LoadGlyphSet(glyphs);
    text.Edge = TextEdge::Rim;
    text.SortingOrder = kTextOrder;
    return text;
}

void BuildEffectText(Object& root) {
    // The game asks for sizes down to 1, which must still be legible.
    AddFloatingText(root, "Glyphs/Enemies", 1).WorldUnit = 0.14f;
}

void BuildAmmunitionText(Object& root) {
    // Above the tutorial's shade at 50 and below its arrow at 55, so the ammunition row stays
    // bright while the rest is darkened.
    constexpr int kOverTutorialShade = 52;
    Text& text = AddFloatingText(root, "Glyphs/Digits", 3.5f);
    text.Alignment = Align::Left;
    text.SortingOrder = kOverTutorialShade;
    auto& icon =
        root.AddChild("Icon").Add<SpriteRenderer>(LoadSprite("Sprites/Object/Bullet/bullet_00"), kOverTutorialShade);
    icon.Self().SetLocalPosition({-0.14f, 0, 0});
    icon.Self().SetLocalScale(0.5f);
}

void BuildWhiteFlash(Object& root) {
    // The effect is shown at three times this size.
    root.SetSize(theme::kDesignSize);
    root.Add<Image>().Tint = WithAlpha(kWhite, 0.8f);
}

}  // namespace

void RegisterSpriteEffects() {
    RegisterTemplate("Prefab/Object/Effect/SpriteAnimationEffect", BuildAnimatedEffect);
    RegisterTemplate("Prefab/Object/Effect/SpriteEffect", BuildStillEffect);
    RegisterTemplate("Prefab/Object/Effect/Lightning", BuildLightning);
    RegisterTemplate("Prefab/Object/Effect/DefaultText", BuildEffectText);
    RegisterTemplate("Prefab/Object/BulletNumberText", BuildAmmunitionText);
    RegisterTemplate("Prefab/Ui/Play/Lightning", BuildWhiteFlash);
    RegisterTemplate("Prefab/Ui/Canvas/Canvas", [](Object& root) { theme::MakeCanvas(root, kFlashOrder); });
}

}  // namespace qv
