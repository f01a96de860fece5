#pragma once

#include "engine/reactive/subscription.h"

namespace qv {

// Scaled time stands still while the game is paused; unscaled time never does.
enum class Timebase { Scaled, Unscaled };

// Timers go on while their owner is merely inactive. None fires inside the call that sets it.
Subscription After(Owner owner, float seconds, Action action, Timebase timebase = Timebase::Scaled);

// The first tick comes after one period. The rhythm does not drift with the frame rate.
Subscription Every(Owner owner, float period, Action action, Timebase timebase = Timebase::Scaled);

// Like Every, for `count` ticks numbered from 0.
Subscription Repeat(Owner owner, float period, int count, std::function<void(int)> action);

// Like Every, for as long as `tick` answers true.
Subscription RepeatWhile(Owner owner, float period, Condition tick, Timebase timebase = Timebase::Scaled);

// The engine's side.
void RunTimers();
void ClearTimers();

}  // namespace qv
