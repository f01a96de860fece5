#include "content/templates/effects.h"
#include "content/templates/particles.h"
#include "content/theme/palette.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/template.h"
#include "shooter/effects/particle_projectile.h"

namespace qv {
namespace {

struct Look {
    std::string_view name;
    std::string_view head;
    // What it sheds on the way and breaks into.
    std::string_view speck;
    Color color;
    float size;
};

Object& AddTravellingPart(Object& root, const Look& look) {
    Object& part = AddLayer(root, "ProjectileParticle", {.frames = Speck(look.speck), .duration = 1, .loops = true, .rate = 30,
        .shape = ParticleShape::Disc(0.2f * look.size), .space = ParticleSpace::World, .lifetime = {0.2f, 0.35f}, .speed = {0, 0.6f},
        .size = 0.3f * look.size, .sizeOverLife = {1, 0}, .colors = {look.color, kWhite}}).Self();

    auto& trail = part.AddChild("Trail").Add<TrailRenderer>();
    trail.Seconds = 0.2f;
    trail.StartWidth = 0.25f * look.size;
    trail.StartColor = WithAlpha(look.color, 0.8f);
    trail.EndColor = WithAlpha(look.color, 0);
    trail.SortingOrder = kParticleOrder - 1;
    part.AddChild("Head").Add<SpriteRenderer>(LoadSprite("Sprites/Effect/Projectile/" + std::string(look.head)), kParticleOrder + 1);
    return part;
}

void BuildProjectile(Object& root, const Look& look) {
    auto& projectile = root.Add<Particle_Projectile>();
    projectile.MuzzleParticle = AddLayer(root, "MuzzleParticle", Flash(look.color, 2 * look.size, 0.2f)).Self();
    projectile.ProjectileParticle = AddTravellingPart(root, look);
    projectile.ImpactParticle = AddLayer(root, "ImpactParticle", Flash(look.color, 2 * look.size, 0.25f)).Self();
    AddLayer(*projectile.ImpactParticle, "Shards", Sparks(look.speck, look.color, 8, 1.3f * look.size, 0.35f * look.size));
}

}  // namespace

void RegisterProjectiles() {
    for (const Look& look : {Look{"SparkleBlue", "sparkle", "star", theme::kCyan, 0.9f}, Look{"ShadowMissile", "shadow", "puff", theme::kSteel, 1},
                             Look{"FrostMissile", "frost", "shard", theme::kCyan, 1}, Look{"BigFireballPurple", "fireball", "puff", theme::kViolet, 1.8f}}) {
        RegisterTemplate("Prefab/Object/Effect/Projectile/" + std::string(look.name), [look](Object& root) { BuildProjectile(root, look); });
    }
}

}  // namespace qv
