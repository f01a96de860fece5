/*
 * Registers four projectile templates, each built from one row of a small table. A build puts a
 * Particle_Projectile on the root and hangs three child effects on it: a muzzle flash, a
 * travelling part, and an impact flash with shards. The row's colour and size feed all three, so
 * another projectile of this kind needs only another row.
 */
#include "content/templates/effects.h"
#include "content/templates/particles.h"
#include "content/theme/palette.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/template.h"
#include "shooter/effects/particle_projectile.h"

namespace qv {
namespace {

struct Missile {
    std::string_view name;
    std::string_view head;
    // What it sheds on the way and breaks into.
    std::string_view speck;
    // Tints the flashes, the shed particles and the trail, but not the head sprite.
    Color color;
    // Scales the same parts and leaves the head alone. At 1.8 the trail starts 0.25 * 1.8 = 0.45
    // wide.
    float size;
};

Object& AddTravellingPart(Object& root, const Missile& missile) {
    // World space leaves the particles where they were shed while the part flies on. At 30 a
    // second, living 0.2 to 0.35 seconds, about 6 to 10 of them exist at once.
    Object& part = AddLayer(root, "ProjectileParticle",
                            {.frames = Speck(missile.speck),
                             .duration = 1,
                             .loops = true,
                             .rate = 30,
                             .shape = ParticleShape::Disc(0.2f * missile.size),
                             .space = ParticleSpace::World,
                             .lifetime = {0.2f, 0.35f},
                             .speed = {0, 0.6f},
                             .size = 0.3f * missile.size,
                             .sizeOverLife = {1, 0},
                             .colors = {missile.color, kWhite}})
                       .Self();

    auto& trail = part.AddChild("Trail").Add<TrailRenderer>();
    trail.Seconds = 0.2f;
    trail.StartWidth = 0.25f * missile.size;
    trail.StartColor = WithAlpha(missile.color, 0.8f);
    // The same colour at zero alpha, so the tail fades without shifting in hue.
    trail.EndColor = WithAlpha(missile.color, 0);
    trail.SortingOrder = kParticleOrder - 1;
    part.AddChild("Head").Add<SpriteRenderer>(LoadSprite("Sprites/Effect/Projectile/" + std::string(missile.head)),
                                              kParticleOrder + 1);
    return part;
}

void BuildProjectile(Object& root, const Missile& missile) {
    auto& projectile = root.Add<Particle_Projectile>();
    projectile.MuzzleParticle = AddLayer(root, "MuzzleParticle", Flash(missile.color, 2 * missile.size, 0.2f)).Self();
    projectile.ProjectileParticle = AddTravellingPart(root, missile);
    projectile.ImpactParticle = AddLayer(root, "ImpactParticle", Flash(missile.color, 2 * missile.size, 0.25f)).Self();
    // The shards hang under the impact part and not the root, so the one ImpactParticle reference
    // covers both.
    AddLayer(*projectile.ImpactParticle, "Shards",
             Sparks(missile.speck, missile.color, 8, 1.3f * missile.size, 0.35f * missile.size));
}

}  // namespace

void RegisterProjectiles() {
    for (const Missile& missile : {Missile{"SparkleBlue", "sparkle", "star", theme::kCyan, 0.9f},
                                   Missile{"ShadowMissile", "shadow", "puff", theme::kSteel, 1},
                                   Missile{"FrostMissile", "frost", "shard", theme::kCyan, 1},
                                   Missile{"BigFireballPurple", "fireball", "puff", theme::kViolet, 1.8f}}) {
        // The row is captured by copy because the list dies with the loop, while the builder runs
        // later. Its string views point at literals, which outlive both.
        RegisterTemplate("Prefab/Object/Effect/Projectile/" + std::string(missile.name),
                         [missile](Object& root) { BuildProjectile(root, missile); });
    }
}

}  // namespace qv
