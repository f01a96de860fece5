/*
 * Runs three timed skills against the enemy formation: a freeze, a slowdown with pulses, and a
 * rewind. Each reads its strength from the resource manager and hands a duration to EnemyMgr. The
 * visuals and sounds then poll the formation's timers, so they last as long as those timers run
 * rather than keeping a clock of their own. The timer's old state has to be read before the new
 * duration is set, because it tells a first use from a repeated one.
 */
#include "engine/reactive/timers.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"

namespace qv {
namespace {

SkillPair StrengthOf(SkillType skill) {
    return ResourceManager::GetInstance().GetSkillValue(skill);
}

void PlaySkillSound(AudioType sound) {
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT6, sound);
}

// Like RepeatWhile, with a first tick at once.
void NowAndWhile(Owner owner, float period, Condition tick) {
    // The first call and the repeats use the same tick, so a counter inside it carries on. A first
    // result of false sets up no repeats.
    if (tick()) RepeatWhile(owner, period, std::move(tick));
}

}  // namespace

// A freeze used during another one passes on its new duration but lays no second sheet of ice.
void Game_SkarnManager::UseFreeze() {
    const int seconds = StrengthOf(SkillType::Frozen).key;
    if (!EnemyMgr->FrozenTimer.IsUpdate) {
        Life lastFrost;
        for (const Vec3 position : EnemyMgr->GetAllEnemyPos())
            lastFrost = _effectMgr->PlayOnce(EffectType::Effect_FrozenStart, position).Use();
        // The last frost stands for the whole group, since all of them start in the same loop.
        const auto hasSet = [lastFrost] { return !lastFrost.IsAlive(); };
        if (!hasSet()) GlobalFrames().When(this, hasSet, [this, seconds] { CoverWithIce(seconds); });
    }
    EnemyMgr->IsUsedSkill = true;
    EnemyMgr->SetEnemyStop(static_cast<float>(seconds));
    PlaySkillSound(AudioType::AUDIO_SKILL_FROZEN);
}

void Game_SkarnManager::CoverWithIce(int seconds) {
    constexpr float kUntilKilled = 3000;
    constexpr float kOverhang = 1.2f;
    // The distance between opposite corner slots, made positive whichever way rows and columns
    // run.
    const Vec2 span =
        glm::abs(EnemyMgr->GetEnemyArrayPos(Globals.EnemyY - 1, Globals.EnemyX - 1) - EnemyMgr->GetEnemyArrayPos(0, 0));
    EffectBase& ice =
        _effectMgr->PlayOnce(EffectType::Effect_FrozenBig, EnemyMgr->GetCenterInEnemyArray(), kUntilKilled);
    auto& slab = *ice.Self().Get<SpriteRenderer>();
    slab.Mode = DrawMode::Sliced;
    slab.Tint = WithAlpha(kWhite, 0.5f);
    // Height gets the overhang twice: a span of 4 by 3 becomes 4.8 by 4.32.
    slab.Size = span * Vec2(1, kOverhang) * kOverhang;
    ice.Self().SetLocalScale(1);

    // Integer division sets the delays: 7 seconds give twinkles at 2 and 2.2 near the first
    // corner, then at 3 and 3.2 near the opposite one.
    for (const int i : {0, 1}) {
        const float stagger = static_cast<float>(i) * 0.2f;
        TwinkleOnIce(ice, static_cast<float>(seconds / 3) + stagger, 1 - i, i);
        TwinkleOnIce(ice, static_cast<float>(seconds / 2) + stagger, Globals.EnemyY - 1 - i, Globals.EnemyX - 2 + i);
    }
    // The formation is tested for null before its timer is read. A stage or scene change also
    // removes the ice, even if the timer still runs.
    const auto hasThawed = [formation = EnemyMgr] {
        return !formation || !formation->FrozenTimer.IsUpdate || Globals.IsNextStageStop || Globals.IsChangeScene;
    };
    GlobalFrames().When(ice.Use(), hasThawed, [&ice] { ice.Die(); });
}

void Game_SkarnManager::TwinkleOnIce(EffectBase& ice, float delay, int row, int column) {
    // The slot's position is looked up when the delay ends, not when it is armed.
    After({this, ice.Use()}, delay, [this, row, column] {
        Object& sparkle =
            _effectMgr->PlayOnce(EffectType::Effect_Frozen_Twinkle, EnemyMgr->GetEnemyArrayPos(row, column)).Self();
        sparkle.SetLocalScale(sparkle.LocalScale() * 3.0f);
    });
}

void Game_SkarnManager::UseEmp() {
    constexpr float kPulseSeconds = 2;
    const SkillPair strength = StrengthOf(SkillType::EMP);
    // Read before SetMoveSlowTime, so it is what remained of the earlier slowdown; the new pulses
    // wait that long.
    const float wait = EnemyMgr->EmpTimer.TimeLeft();
    EnemyMgr->IsUsedSkill = false;
    EnemyMgr->SetMoveSlowTime(static_cast<float>(strength.key), static_cast<float>(strength.value));

    // A strength of 7 allows 3 pulses, two seconds apart. A strength of 1 gives a count of 0, yet
    // one pulse still plays, as the count is tested afterwards.
    const auto pulse = [this, pulsesLeft = strength.key / 2]() mutable {
        if (!EnemyMgr->EmpTimer.IsUpdate) return false;
        // A pause keeps the repeat alive without using up a pulse.
        if (Globals.IsPauseGame) return true;
        for (const auto& enemy : EnemyMgr->GetEnemies()) {
            const auto size = static_cast<float>(enemy->EnemyCharacteristic.Size);
            _effectMgr->PlayOnce(EffectType::Effect_Player_Emp, enemy->Position()).Self().SetLocalScale(0.3f * size);
        }
        PlaySkillSound(AudioType::AUDIO_SKILL_EMP);
        return --pulsesLeft > 0;
    };
    After(this, wait, [this, pulse] { NowAndWhile(this, kPulseSeconds, pulse); });
}

void Game_SkarnManager::UseRewind() {
    constexpr float kTicks = 5;
    const float seconds = EnemyMgr->MoveIntervalTime * static_cast<float>(StrengthOf(SkillType::Timer).key);
    // Read before SetReverseMove. The ticker of a running rewind polls the same timer and goes on
    // by itself, so a second one would double the sound.
    const bool wasRewinding = EnemyMgr->ReverseTimer.IsUpdate;
    EnemyMgr->SetReverseMove(seconds);
    EnemyMgr->IsUsedSkill = true;
    if (wasRewinding) return;
    // An interval of 0.5 and a strength of 4 make 2 seconds, with a tick every 0.4.
    NowAndWhile(this, seconds / kTicks, [this] {
        const bool isRewinding = EnemyMgr->ReverseTimer.IsUpdate;
        if (isRewinding && !Globals.IsPauseGame && !Globals.IsChangeScene) PlaySkillSound(AudioType::AUDIO_SKILL_TIMER);
        return isRewinding;
    });
}

}  // namespace qv
