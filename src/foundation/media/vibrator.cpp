#include "foundation/media/vibrator.h"

#include <vector>

#include "foundation/data/user_data.h"
#include "platform/device.h"

namespace qv {

void Vibrator::Vibrate(VibrateIntensityTag intensityTag) {
    // Milliseconds that alternate waiting and vibrating.
    static const auto _intensity = TableOf<VibrateIntensityTag, std::vector<std::int64_t>>(
        {{3, 5, 3, 5, 3, 5}, {1, 50, 1, 50, 1, 50}, {0, 500}, {0, 1000}});
    if (UserData.IsOnVibrato) Device().vibrator.Vibrate(_intensity[Index(intensityTag)]);
}

}  // namespace qv
