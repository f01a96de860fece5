/*
 * Registers the impact effects as templates under a common path, each with a builder that runs on
 * a bare root. Most builders put one particle system on the root and add further layers as
 * children, taking their settings from the shared Flash, Shockwave and Sparks recipes and changing
 * only colours, sizes and counts. The explosions and the beam muzzles each share one builder,
 * which small lambdas bind to a colour.
 */
#include "content/templates/effects.h"
#include "content/templates/particles.h"
#include "content/theme/palette.h"
#include "engine/assets/clip.h"
#include "engine/scene/template.h"
#include "shooter/effects/particle_box_shape.h"

namespace qv {
namespace {

using namespace theme;

// Sizes are in the impact's own units; each is made for the scale at which the game plays it.

// Added light: the debris is born black and takes its colours at the first recolouring, so until then it shows nothing.
void BuildDebris(Object& root) {
    // The system does not start on activation, so something else has to play it. The size list
    // reaches zero at the third of its five entries, so a piece has vanished well before its life
    // ends.
    root.Add<ParticleSystem>(
        ParticleSettings{.isAdditive = true, .playsOnActivation = false, .drag = 3, .sizeOverLife = {1.2f, 1, 0, 0, 0}},
        kParticleOrder);
    root.Add<Particle_BoxShape>();
}

void BuildLightningHit(Object& root) {
    root.Add<ParticleSystem>(Flash(kCyan, 6, 0.3f), kParticleOrder);
    AddLayer(root, "Sparks", Sparks("spark", kCyan, 14, 4, 0.8f));
}

void AddFireball(Object& root, std::string_view colorName, float size) {
    const ClipPtr clip = LoadClip("Animation/Impact/" + std::string(colorName));
    // Without a clip only the fireball is left out, and the other layers of the explosion still
    // play. With one, a single particle lives exactly as long as the clip lasts.
    if (clip)
        AddLayer(root, "Fireball",
                 {.frames = clip->frames, .bursts = {{1}}, .lifetime = clip->Seconds(), .size = size});
}

// `colorName` chooses the fireball's clip, while `color` tints the flash, the wave and the shards.
// Nothing ties the two together, so the caller has to pass a matching pair.
void BuildExplosion(Object& root, std::string_view colorName, Color color) {
    root.Add<ParticleSystem>(Flash(color, 9, 0.3f), kParticleOrder);
    AddLayer(root, "Wave", Shockwave(color, 8, 0.45f));
    AddFireball(root, colorName, 5.9f);
    AddLayer(root, "Shards", Sparks("shard", color, 14, 5.5f, 0.55f));
}

// The numbers are smaller than those in BuildExplosion, but they can't be compared directly, since
// each impact is sized for its own playing scale.
void BuildNuclearBlast(Object& root) {
    root.Add<ParticleSystem>(Flash(kGold, 4, 0.5f), kParticleOrder);
    AddLayer(root, "Wave", Shockwave(kAmber, 3.2f, 0.6f));
    AddFireball(root, "yellow", 2.3f);
    AddLayer(root, "Embers", Sparks("spark", kGold, 36, 2.2f, 0.18f));
}

void BuildHealing(Object& root) {
    // Two pluses appear at once, and a rate of 5 over 1.2 seconds adds about six more, so one run
    // shows about eight.
    root.Add<ParticleSystem>(ParticleSettings{.frames = Speck("plus"),
                                              .duration = 1.2f,
                                              .bursts = {{2}},
                                              .rate = 5,
                                              .shape = ParticleShape::Box({1.1f, 0.6f}),
                                              .lifetime = {0.5f, 0.8f},
                                              .speed = {1, 1.8f},
                                              .size = {0.3f, 0.45f},
                                              .colorOverLife = {kWhite, kLime, WithAlpha(kLime, 0)}},
                             kParticleOrder);
}

void BuildMuzzleDust(Object& root) {
    auto& dust = root.AddChild("Dust").Add<ParticleSystem>(
        ParticleSettings{.frames = Speck("puff"),
                         .bursts = {{3}},
                         .shape = ParticleShape::Cone(130, 90, 0.3f),
                         .lifetime = {0.15f, 0.3f},
                         .speed = {2, 5},
                         .drag = 6,
                         .size = {0.4f, 0.6f},
                         .sizeOverLife = {0.6f, 1, 0.4f},
                         .colorOverLife = {kWhite, WithAlpha(kCyan, 0.7f), WithAlpha(kSteel, 0)}},
        kParticleOrder);
    // The dust sits on a child because of this offset: whoever places the root doesn't have to
    // know that the puff appears 1.3 units ahead of it.
    dust.Self().SetLocalPosition({0, 1.3f, 0});
}

void BuildUfoSparkle(Object& root) {
    // Stars are simulated in world space, so they stay behind where they were born when the root
    // moves, and form a trail. At 28 a second and lives of 0.5 to 0.9 seconds, about 20 are alive
    // at a time. The system loops, so it has to be stopped or removed from outside.
    root.Add<ParticleSystem>(ParticleSettings{.frames = Speck("star"),
                                              .duration = 1,
                                              .loops = true,
                                              .rate = 28,
                                              .shape = ParticleShape::Disc(1.1f),
                                              .space = ParticleSpace::World,
                                              .lifetime = {0.5f, 0.9f},
                                              .speed = {0.2f, 0.7f},
                                              .size = {0.2f, 0.4f},
                                              .sizeOverLife = {0.3f, 1, 0.7f, 0},
                                              .colors = {kGold, kWhite, kAmber}},
                             kParticleOrder);
}

void BuildConfetti(Object& root) {
    // Higher than kScreenSortingOrder, which is 100, so the confetti falls in front of the
    // interface. The other impacts use kParticleOrder, 25, and stay behind it.
    constexpr int kAboveTheScreens = 150;
    root.Add<ParticleSystem>(ParticleSettings{.frames = Speck("confetti"),
                                              .bursts = {{60}},
                                              .shape = ParticleShape::Cone(200),
                                              .lifetime = {1.1f, 1.8f},
                                              .speed = {3, 11},
                                              .gravity = 7,
                                              .drag = 2.5f,
                                              .size = {0.14f, 0.24f},
                                              .sizeOverLife = {1, 1, 1, 0},
                                              .colors = {kGold, kCyan, kLime, kViolet, kRed, kWhite},
                                              .rotation = {0, 360},
                                              .spin = {-500, 500}},
                             kAboveTheScreens);
}

void BuildBeamMuzzle(Object& root, Color color) {
    root.Add<ParticleSystem>(Flash(color, 3, 0.25f), kParticleOrder);
    // Sparks returns its settings by value, so giving this copy a cone of its own leaves the other
    // effects as they are.
    ParticleSettings sparks = Sparks("spark", color, 6, 2.5f, 0.55f);
    sparks.shape = ParticleShape::Cone(140);
    AddLayer(root, "Sparks", sparks);
}

// The name is appended to the path, so "HealGreen" becomes
// "Prefab/Object/Effect/Impack/HealGreen". Templates are looked up by that exact text, so the
// spelling of the path and of the names below can change only together with the code that loads
// them.
void Register(std::string_view name, Object::Builder build) {
    RegisterTemplate("Prefab/Object/Effect/Impack/" + std::string(name), std::move(build));
}

}  // namespace

void RegisterImpacts() {
    Register("EnemyDieParticle", BuildDebris);
    Register("LightningBlue", BuildLightningHit);
    Register("DeadthWhite", BuildNuclearBlast);
    Register("HealGreen", BuildHealing);
    Register("BulletDust", BuildMuzzleDust);
    Register("SparkleYellow", BuildUfoSparkle);
    Register("ConfettiExplosion", BuildConfetti);
    Register("BlueFatLaserStart", [](Object& root) { BuildBeamMuzzle(root, kCyan); });
    Register("RedFatLaserStart", [](Object& root) { BuildBeamMuzzle(root, kRed); });
    Register("PurpleFatLaserStart", [](Object& root) { BuildBeamMuzzle(root, kViolet); });
    // Each line pairs a clip name with the palette colour nearest to it; the names of the
    // templates follow the clips.
    Register("NukeExplosionBlue", [](Object& root) { BuildExplosion(root, "blue", kCyan); });
    Register("NukeExplosionGreen", [](Object& root) { BuildExplosion(root, "green", kLime); });
    Register("NukeExplosionYellow", [](Object& root) { BuildExplosion(root, "yellow", kGold); });
    Register("NukeExplosionPurple", [](Object& root) { BuildExplosion(root, "purple", kViolet); });
    Register("NukeExplosionRed", [](Object& root) { BuildExplosion(root, "red", kRed); });
    // The name tells no colour here: this one uses the white clip with silver for the other
    // layers.
    Register("NukeExplosionModular", [](Object& root) { BuildExplosion(root, "white", kSilver); });
}

}  // namespace qv
