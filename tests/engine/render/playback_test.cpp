/*
 * Plays clips and particle systems through an engine stepped at a chosen frame rate, then checks
 * what is shown, alive or finished. The tests share an engine and one object, to which they add
 * the components they need. Time passes only in Run, so a state is always read after a known
 * number of simulated seconds.
 */
#include <gtest/gtest.h>

#include "engine/assets/clip.h"
#include "engine/assets/sprite.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

class PlaybackTest : public testing::Test {
protected:
    void Run(float seconds, float fps = 60) {
        // Rounded, since a product such as 0.3 * 60 need not be exact in floating point and
        // truncating could lose a frame.
        for (long frame = std::lround(seconds * fps); frame > 0; --frame) engine.Step(1 / fps);
    }

    Engine engine;
    Object& object = Object::Create("Effect");
};

TEST_F(PlaybackTest, AClipEndsOnceALoopEveryPassAndAMissingOneAtOnce) {
    const std::vector frames{MakeSprite({}), MakeSprite({})};
    auto& sprite = object.Add<SpriteRenderer>();
    // Two frames at 4 per second make a pass of 0.5 s, after which the last frame stays on show.
    auto& animator = object.Add<Animator>(std::make_shared<Clip>(Clip{.frames = frames, .fps = 4}));
    int ends = 0;
    animator.OnAnimationEnd.AddListener(object, [&] { ++ends; });
    EXPECT_EQ(sprite.Sprite, frames[0]);
    Run(2);
    EXPECT_EQ(sprite.Sprite, frames[1]);
    EXPECT_EQ(ends, 1);

    object.SetActive(false);
    object.SetActive(true);
    // Reactivating starts the clip over, and a speed of 0 then holds it on the first frame.
    animator.Speed = 0;
    Run(1);
    EXPECT_EQ(sprite.Sprite, frames[0]);

    animator.Speed = 2;
    animator.OverrideClip(std::make_shared<Clip>(Clip{.frames = frames, .fps = 4, .loops = true}));
    // At double speed a pass takes 0.25 s, so 1.1 s complete four: 1 + 4 = 5 ends.
    Run(1.1f);
    EXPECT_EQ(ends, 5);
    animator.OverrideClip(nullptr);
    Run(0.1f);
    EXPECT_EQ(ends, 6);
}

TEST_F(PlaybackTest, ASystemPlaysUntilItsChildrensLastParticleDies) {
    auto& top = object.Add<ParticleSystem>();
    // Three particles live from 0 to 1 s and two from 0.4 to 1.4 s. At 1.2 s two are left, and at
    // 1.5 s none. The second with time scaled to 0 does not age them.
    auto& child = object.AddChild("Sparks").Add<ParticleSystem>(
        ParticleSettings{.duration = 0.5f, .bursts = {{3}, {2, 0.4f}}, .lifetime = 1});
    EXPECT_EQ(top.Duration(), 0.5f);
    Run(1.2f);
    EXPECT_EQ(child.Particles().size(), 2u);
    Time::SetScale(0);
    Run(1);
    EXPECT_TRUE(top.IsPlaying());
    Time::SetScale(1);
    Run(0.3f);
    EXPECT_FALSE(top.IsPlaying());

    // Playing the parent plays the child too; after 0.1 s only the first burst is out.
    top.Play();
    Run(0.1f);
    EXPECT_EQ(child.Particles().size(), 3u);
    object.SetActive(false);
    EXPECT_TRUE(child.Particles().empty());
    object.SetActive(true);
    EXPECT_TRUE(top.IsPlaying());
}

TEST_F(PlaybackTest, ALoopEmitsAlikeAtAnyFrameRateUntilStopped) {
    // In one second the bursts at 0, 0.3, 0.6 and 0.9 s give 40 and the rate gives 50, in all 90.
    // The extra half in the rate keeps the total away from a rounding edge, and a lifetime of 9 s
    // lets none die before the count.
    auto& system = object.Add<ParticleSystem>(
        ParticleSettings{.duration = 0.3f, .loops = true, .bursts = {{10}}, .rate = 50.5f, .lifetime = 9});
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        system.Clear();
        system.Play();
        Run(1, fps);
        system.Stop();
        Run(1, fps);
        EXPECT_EQ(system.Particles().size(), 90u) << fps;
    }
}

TEST_F(PlaybackTest, WorldParticlesAreBornWhereTheEffectWasPlacedAndStayThere) {
    auto& system =
        object.Add<ParticleSystem>(ParticleSettings{.bursts = {{1}}, .space = ParticleSpace::World, .size = 2});
    // Placed after the component was added but before the first step: birth takes the placement at
    // that step, including the scale, so size 2 becomes 1.
    object.SetPosition({3, 4, 0});
    object.SetLocalScale(0.5f);
    Run(0.1f);
    object.SetPosition(Vec3(0));
    Run(0.1f);
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_EQ(system.Particles()[0].position, Vec2(3, 4));
    EXPECT_EQ(system.Particles()[0].size, 1);
}

}  // namespace
}  // namespace qv
