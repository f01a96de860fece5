/*
 * Plays effects on a running field, either through Effects() or by killing enemies and using
 * skills, and checks how they move, what they draw and whether they go back to their pools.
 * Effects in use are found by searching the children of the effect manager; with Search::All the
 * resting copies count too. What a death creates is there as soon as Damaged() returns, so tests
 * look for it before the next frame. Some tests compare pixels of two drawings of the same moment,
 * others count allocations or objects after a long run.
 */
#include <set>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/pointer_router.h"
#include "shooter/effects/flash_sprite_effect.h"
#include "shooter/effects/particle_box_shape.h"
#include "shooter/effects/particle_projectile.h"
#include "shooter/field_test.h"
#include "support/allocations.h"

namespace qv {
namespace {

using enum EffectType;
using EffectTest = FieldTest;

class EffectAtAnyFrameRate : public FieldTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, EffectAtAnyFrameRate, testing::Values(30, 60, 144));

TEST_P(EffectAtAnyFrameRate, EveryProjectileArrivesOnceAndReturnsToItsPool) {
    // Has to be set before StartEmptyField(), which starts the game.
    options.fps = GetParam();
    StartEmptyField();
    for (const float timeScale : {1, 2, 3}) {
        Time::SetScale(timeScale);
        int underWay = 0;
        for (const float speed : {3, 6, 12}) {
            // The targets include the starting point itself, which gives no direction to fly in,
            // and points nearer than one step. At 12 units a second, 30 frames a second and time
            // scale 3 a step is 12 x 3 / 30 = 1.2 units, so a target 0.15 away is passed within
            // the first frame.
            for (const Vec2 target :
                 {Vec2(0), Vec2(0.15f, 0), Vec2(0, -0.6f), Vec2(0.8f, 0.2f), Vec2(-2, -4), Vec2(1, 4)}) {
                auto& shot =
                    Effects().CreateProjectileEffect(ParticleProjectileType::SparkleBlue, Vec3(0), {target, 0});
                shot.MoveSpeed = speed;
                ++underWay;
                // The lambda keeps references to the counter and to the shot, so all shots have to
                // arrive before this pass of the outer loop ends. The wait below sees to that.
                shot.OnImpactParticlePlay.AddListener(Field(), [&underWay, &shot, target] {
                    EXPECT_LE(glm::distance(Vec2(shot.ImpactParticle->Position()), target), 0.11f);
                    --underWay;
                });
            }
        }
        // Five seconds of game time at any scale. The longest way, to (-2, -4), is about 4.5 units
        // and takes 1.5 seconds at speed 3.
        Game().Wait(5 / timeScale);
        // Each scale launches 3 x 6 = 18 shots. One that never arrives leaves the count above
        // zero, and one that arrives twice takes it below.
        ASSERT_EQ(underWay, 0) << timeScale;
        EXPECT_THAT(Effects().Self().FindAllInChildren<Particle_Projectile>(), testing::IsEmpty());
    }
}

class BurstTest : public FieldTest {
protected:
    // A big enemy killed in a beam of the fighter's, or in the open sky.
    void KillABigEnemy(bool isInABeam) {
        StartEmptyField();
        Enemy& enemy = Place(4, 1, kTough, 2);
        if (isInABeam) {
            // An upright beam from the fighter's height through the enemy. It does no damage, so
            // the enemy dies only by the call below, and it lasts 2 seconds, longer than the tests
            // go on drawing.
            Field().BulletMgr->CreateBullet({.BulletDataType = BulletType::BULLET_LASER3,
                                             .StartPosition = {enemy.Position().x, Fighter().Position().y, 0},
                                             .Size = {10, 0.65f, 0},
                                             .StartAngle = 90,
                                             .Damage = 0,
                                             .Speed = 0,
                                             .LaserDuration = 2});
            // Gives the beam time to be on the screen before the kill.
            Game().Wait(0.2f);
        }
        enemy.Damaged(kTough);
    }

    // Drawn once as it is and once without those parts.
    std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> DrawWithAndWithout(
        const std::vector<Graphic*>& parts) {
        // No frame passes between the two drawings, so they differ only by the given parts.
        Game().Draw();
        std::vector<std::uint8_t> with = Game().Pixels();
        for (Graphic* part : parts) part->SetAlpha(0);
        Game().Draw();
        // The alpha is set to 1, not to an earlier value, so this suits parts that are at 1 when
        // they come in.
        for (Graphic* part : parts) part->SetAlpha(1);
        // The pixels are still those of the second drawing, as nothing has been drawn since the
        // alpha was put back.
        return {std::move(with), Game().Pixels()};
    }

    // The pointers are borrowed from pooled effects, so callers collect them anew for each frame.
    static std::vector<Graphic*> Debris() {
        std::vector<Graphic*> debris;
        for (const auto& burst : Effects().Self().FindAllInChildren<Particle_BoxShape>())
            debris.push_back(burst->BoxParticle.Get());
        return debris;
    }

    static std::vector<Graphic*> Fireballs() {
        std::vector<Graphic*> fireballs;
        for (const auto& layer : Effects().Self().FindAllInChildren<ParticleSystem>()) {
            // The layers of a burst are all of one type, and only the name of the object tells the
            // fireball from the others.
            if (layer->Self().Name == "Fireball") fireballs.push_back(layer.Get());
        }
        return fireballs;
    }
};

class BurstOverAnySky : public BurstTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, BurstOverAnySky, testing::Bool(),
                         [](const auto& info) { return info.param ? "InABeam" : "InTheOpenSky"; });

// The debris of a kill lights the sky or the beam behind it, through its first tenth of a second too.
TEST_P(BurstOverAnySky, TheDebrisOfAKillNeverDarkensWhatLiesBehindIt) {
    constexpr int kTolerance = 3;
    constexpr int kLit = 60;
    KillABigEnemy(GetParam());
    int darkened = 0;
    int lit = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Game().Frame();
        const auto [with, without] = DrawWithAndWithout(Debris());
        ASSERT_EQ(with.size(), without.size());
        for (std::size_t i = 0; i < with.size(); ++i) {
            // Every fourth byte is alpha, which says nothing about brightness.
            if (i % 4 == 3) continue;
            // Counts colour channels, not pixels. The sum is made as int, so 254 + 3 is 257 and
            // does not wrap.
            darkened += with[i] + kTolerance < without[i];
            lit += with[i] > without[i] + kLit;
        }
    }
    EXPECT_EQ(darkened, 0);
    // Guards the check above: with no debris on the screen both drawings would be equal and
    // nothing could be darkened.
    EXPECT_GT(lit, 0);
}

// Over its last frames the fireball of a big kill is smoke that clears: nowhere is it a blot much darker than the
// beam behind it, though a thin ring or a speck may be.
TEST_F(BurstTest, TheSmokeOfABigKillInABeamClearsRatherThanLeavesDarkBlots) {
    constexpr int kAcross = 4;  // two texels of the fireball either way
    constexpr float kDarker = 0.6f;
    const int width = options.settings.screen.width;
    KillABigEnemy(true);
    // Skips the bright part of the burst. The loop then looks at eight moments, from 0.35 to 0.7
    // seconds after the kill.
    Game().Wait(0.3f);
    int blots = 0;
    for (int frame = 0; frame < 8; ++frame) {
        Game().Wait(0.05f);
        const auto drawn = DrawWithAndWithout(Fireballs());
        const auto isDarkened = [&drawn, width](int x, int y) {
            // Four bytes a pixel, row by row: at a width of 720 the pixel x = 10, y = 2 starts at
            // (2 x 720 + 10) x 4 = 5800.
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            const auto light = [at](const std::vector<std::uint8_t>& pixels) {
                // Weighs the channels as the eye does. The weights add up to 1, so the result
                // stays between 0 and 255.
                return 0.3f * pixels[at] + 0.59f * pixels[at + 1] + 0.11f * pixels[at + 2];
            };
            // Where the beam alone has a light of 200, the pixel counts as dark below 120.
            return light(drawn.first) < light(drawn.second) * kDarker;
        };
        const int height = static_cast<int>(drawn.first.size() / 4) / width;
        // The margin keeps the four neighbours that are looked at inside the picture.
        for (int y = kAcross; y < height - kAcross; ++y) {
            for (int x = kAcross; x < width - kAcross; ++x) {
                // The middle and the points four pixels to each side must all be dark. A speck
                // smaller than that misses the outer points and a thin ring misses the middle, so
                // neither counts.
                blots += isDarkened(x, y) && isDarkened(x - kAcross, y) && isDarkened(x + kAcross, y) &&
                         isDarkened(x, y - kAcross) && isDarkened(x, y + kAcross);
            }
        }
    }
    EXPECT_EQ(blots, 0);
}

TEST_F(EffectTest, APooledEffectKeepsNothingOfItsEarlierUse) {
    StartEmptyField();
    std::vector<Ref<EffectBase>> circles;
    // Many copies are rented and given back, so that the next effect is surely one of them; the
    // ASSERT below confirms it.
    for (int i = 0; i < 30; ++i) circles.emplace_back(Effects().PlayOnce(Effect_CircleBoom, Vec3(0), 1));
    for (const auto& circle : circles) {
        // Everything that could cling to a copy: a scaling still under way, a colour, a collider
        // and an end due after one second.
        circle->DOScale(Vec3(28), 1);
        circle->SetColor(kTransparent);
        circle->AddCollider();
        circle->Die();
    }

    EffectBase& reused = Effects().PlayOnce(Effect_Combo1, Vec3(0), 3);
    ASSERT_THAT(circles, testing::Contains(Ref(reused)));
    // Longer than the second the old scaling and the old lifetime had to run, shorter than the 3
    // seconds of the new use. Anything left over would act now.
    Game().Wait(2);
    EXPECT_TRUE(reused.IsLife);
    EXPECT_EQ(reused.Self().LocalScale(), Effects().DefaultScale);
    EXPECT_EQ(reused.Self().Get<SpriteRenderer>()->Tint, kWhite);
    EXPECT_EQ(reused.Self().Get<BoxCollider>(), nullptr);
}

TEST_F(EffectTest, AFlickerLightsItsSpriteAndEndsOnPlainWhite) {
    StartEmptyField();
    EffectBase& effect = Effects().PlayOnce(Effect_Combo1, Vec3(0), 3);
    SpriteRenderer& sprite = *effect.Self().Get<SpriteRenderer>();
    // An alpha other than 1 shows that the flicker gives back the colour without touching the
    // transparency.
    sprite.SetAlpha(0.7f);
    effect.FlashEffect->IsFlash = true;
    std::set<float> reds;
    for (int frame = 0; frame < 5; ++frame) {
        Game().Frame();
        EXPECT_TRUE(sprite.IsLitByTint);
        reds.insert(sprite.Tint.r);
    }
    // At least four different reds in five frames, so the tint really flickers and is not just set
    // once.
    EXPECT_GT(reds.size(), 3u);

    effect.FlashEffect->IsFlash = false;
    // The end of the flicker takes effect in the next frame, not on the assignment.
    Game().Frame();
    EXPECT_FALSE(sprite.IsLitByTint);
    EXPECT_EQ(sprite.Tint, WithAlpha(kWhite, 0.7f));
}

TEST_F(EffectTest, ACopyRentedAgainByItsOwnEndStillBelongsToThePool) {
    StartEmptyField();
    Ref<EffectBase> last;
    // Renting without giving back leaves the copy that `last` returns as the next to be handed
    // out, which the ASSERT_EQ below checks.
    for (int i = 0; i < 30; ++i) last = Effects().PlayOnce(Effect_FrozenStart, Vec3(0), 10);
    Ref<EffectBase> sequel;
    // Runs inside Die(), so the copy is rented again while its earlier use is still ending. The
    // rest of Die() must not spoil the new use.
    last->OnFinishAnimation.AddListener(Field(), [&] { sequel = Effects().PlayOnce(Effect_FrozenLoop, Vec3(0), 1); });
    last->Die();
    ASSERT_EQ(sequel, last);
    Game().Wait(2);
    // The copy must still exist, as the pool keeps it, but be inactive after its second of play.
    ASSERT_TRUE(sequel);
    EXPECT_FALSE(sequel->IsActive());
}

TEST_F(EffectTest, LeavingTheGameEndsEveryEffect) {
    StartEmptyField();
    FillEmptyCells();
    for (const SkillType skill : {SkillType::Frozen, SkillType::Lightning, SkillType::GuidMissile}) Use(skill);
    Formation().OnSpeedUp.Invoke({});
    Game().Wait(1.7f);
    // Without running effects at this point the last check would pass for nothing.
    ASSERT_FALSE(RunningEffects().empty());
    Manager().ChangeSceneNormal(GameSceneTag::Main);
    WaitForScene("Main");
    EXPECT_THAT(RunningEffects(), testing::IsEmpty());
}

TEST_F(EffectTest, AnAbilityTextRisesHalfAUnitAndRestsWholeUnderTheScoresBand) {
    constexpr float kFrame = 1 / 60.0f;
    constexpr float kRise = 0.5f;
    for (const Settings::ScreenSize screen : {Settings::ScreenSize{720, 1280}, {1080, 2340}, {1200, 1600}}) {
        options.settings.screen = screen;
        Restart();
        StartEmptyField();
        // The lower edge of the band in world units, the height no text may rise above.
        const float band = Camera::Main().ScreenToWorld(ScreenRect(*FindObject("HudBand")).min).y;
        // The top row, one flying in from above, and one low enough to start where it dies.
        const float low = 2;
        for (const float height : {Formation().GetEnemyArrayPos(0, 0).y, band + 1, low}) {
            Enemy& dying = Place(4, 1, 1, 2, EnemyAbility::SpeedUp);
            dying.SetPosition({dying.Position().x, height, 0});
            // The text is looked up right after this call, so `start` is its height before the
            // first step of its rise.
            dying.Damaged(1);
            const auto texts = Effects().Self().FindAllInChildren<Text>();
            const auto found = std::ranges::find_if(
                texts, [](const auto& text) { return text->GetText().find("SPEED UP!!") != std::string::npos; });
            ASSERT_NE(found, texts.end()) << screen.width;
            const Ref<Text> banner = *found;
            const float start = banner->Position().y;
            // A low enemy's text starts exactly where it dies. The higher ones start below the
            // enemy, to leave room under the band for the rise and for the upper half of the text.
            EXPECT_TRUE(height == low ? start == low : start < height) << screen.width << ' ' << height;
            float end = start;
            // It goes after a second.
            while (banner) {
                // The drawn size, not the rectangle of the object, decides what is seen. It is
                // centred and taken through the world matrix, so scaling counts, and it is
                // measured in every frame.
                const Vec2 center = banner->Self().LocalRect().Center();
                const Vec2 half = banner->DrawnSize() / 2.0f;
                EXPECT_LE(banner->Self().WorldMatrix().Bounds({center - half, center + half}).max.y, band + 1e-4f)
                    << screen.width << ' ' << height;
                // Read before each wait, so the last height is still known after the text has
                // gone.
                end = banner->Position().y;
                Game().Wait(kFrame);
            }
            EXPECT_NEAR(end - start, kRise, 0.01f) << screen.width << ' ' << height;
            ClearField();
        }
    }
}

TEST_F(EffectTest, AnAbilityTextOfAnEnemyAtASideOfTheSweepShowsWholeOnTheScreen) {
    constexpr float kFrame = 1 / 60.0f;
    // The widest text, of a big enemy at either end of its row, with the formation at that end of its sweep.
    const struct {
        int column;
        // A big enemy is placed by its first column, so at the right end it stands at EnemyX - 2
        // and covers EnemyX - 1, the column that counts here.
        int end;  // the column of the row's end that turns the sweep
    } cases[] = {{0, 0}, {Globals.EnemyX - 2, Globals.EnemyX - 1}};
    for (const Settings::ScreenSize screen : {Settings::ScreenSize{720, 1280}, {1080, 2340}}) {
        options.settings.screen = screen;
        Restart();
        StartEmptyField();
        const float side = Globals.CameraWidth / 2;
        for (const auto& [column, end] : cases) {
            Enemy& dying = Place(column, 1, 1, 2, EnemyAbility::IronBlock);
            // A twentieth of the width inside the screen's side: with a width of 10 units that is
            // 5 - 0.5 = 4.5, negative on the left.
            const float turn = (end ? 1 : -1) * (side - Globals.CameraWidth / 20);
            // Moves the whole formation sideways by what its end column lacks to that point. The
            // height stays as it is.
            Formation().SetPosition(Formation().Position() + Vec3(turn - Formation().GetEnemyArrayPos(0, end).x, 0, 0));
            dying.Damaged(1);
            const auto texts = Effects().Self().FindAllInChildren<Text>();
            const auto found = std::ranges::find_if(
                texts, [](const auto& text) { return text->GetText().find("IRON ATTACK!!") != std::string::npos; });
            ASSERT_NE(found, texts.end()) << screen.width;
            // The Ref turns empty when the text goes, which ends the loop. Until then one frame
            // passes between two looks.
            for (const Ref<Text> banner = *found; banner; Game().Wait(kFrame)) {
                const Vec2 center = banner->Self().LocalRect().Center();
                const Vec2 half = banner->DrawnSize() / 2.0f;
                const Rect drawn = banner->Self().WorldMatrix().Bounds({center - half, center + half});
                EXPECT_GE(drawn.min.x, -side - 1e-4f) << screen.width << ' ' << column;
                EXPECT_LE(drawn.max.x, side + 1e-4f) << screen.width << ' ' << column;
            }
            ClearField();
        }
    }
}

TEST_F(EffectTest, ALongFightDrawsOnThePools) {
    StartEmptyField(PlayerType::Player2, 9);
    FillEmptyCells();
    Fighter().MoveNum = 1000;
    Game().Wait(60);
    // More than 100 shots must have been fired, or the limits below would say little.
    ASSERT_LT(Fighter().MoveNum, 900);
    // Search::All counts resting copies too, so the limit holds for all objects kept, not just for
    // those in flight. A pool that failed to reuse its copies would grow past it within the
    // minute.
    EXPECT_LT(Field().Self().FindAllInChildren<Bullet>(Search::All).size(), 40);
    EXPECT_LT(Field().BulletMgr->BulletList.size(), 40);
    EXPECT_LT(Effects().Self().FindAllInChildren<EffectBase>(Search::All).size(), 120);
}

TEST_F(EffectTest, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    StartEmptyField();
    FillEmptyCells();
    // At about three shots a second these are used up within the first wait, so no shot is created
    // while allocations are counted.
    Fighter().MoveNum = 10;
    Fighter().IsTargetMoveStop = true;
    // Moves only half a unit in the ten seconds, so one bullet is still being updated while
    // allocations are counted.
    Field().BulletMgr->CreateBullet({.StartPosition = {0, 1, 0}, .Direction = {0, 1, 0}, .Speed = 0.05f});
    Game().Wait(5);

    const std::size_t before = AllocationCount();
    // Shows that the counter works at all. If it stood at 0, the difference below would be 0 in
    // any case.
    ASSERT_GT(before, 0);
    Game().Wait(5);
    EXPECT_EQ(AllocationCount() - before, 0);
}

}  // namespace
}  // namespace qv
