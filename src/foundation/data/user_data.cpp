#include "foundation/data/user_data.h"

#include <algorithm>
#include <numeric>

namespace qv {

void SavedData::AddMoney(std::int64_t amount) {
    const std::int64_t change = std::clamp<std::int64_t>(amount, -kMaxMoney, kMaxMoney);
    Money = static_cast<int>(std::clamp<std::int64_t>(Money + change, 0, kMaxMoney));
}

int SavedData::GetAllSkillLevelSum() const {
    return std::accumulate(SkillLevel.begin(), SkillLevel.end(), 0);
}

}  // namespace qv
