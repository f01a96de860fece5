#pragma once

namespace qv {

enum class VibrateIntensityTag { Weak_Short, Weak_Long, Strong_Short, Strong_Long, End };

class Vibrator {
public:
    // Does nothing while the player has switched vibration off.
    static void Vibrate(VibrateIntensityTag intensityTag);
};

}  // namespace qv
