/*
 * Builds the table of number pairs for each skill and level, and looks up the pair for the
 * player's current level. BuildSkillValues must run before a lookup.
 */
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"

namespace qv {
namespace {

SkillPair SkillPairAt(SkillType skill, int level) {
    switch (skill) {
        case SkillType::HorizontalLaser: return {5, 3 * level};
        case SkillType::VerticalLaser: return {10, 3 * level};
        case SkillType::GuidMissile: return {10, 5 * level};
        case SkillType::Frozen: return {level + 4, 0};
        case SkillType::EMP: return {level + 9, 50};
        case SkillType::Nuclear: return {4, 10 * level};
        case SkillType::Timer: return {2 * level + 8, 0};
        case SkillType::Lightning: return {3, 10 * level};
        // Rises by 5 a level up to 90 at level 9, then jumps to 100 at the maximum.
        case SkillType::BlockDestroy: return {level == Globals.MaxSkillLevel ? 100 : 45 + 5 * level, 0};
        case SkillType::End: break;
    }
    return {};
}

}  // namespace

void ResourceManager::BuildSkillValues() {
    for (int skill = 0; skill < kCountOf<SkillType>; ++skill) {
        // The empty pair fills index 0, so a level is its own index. Assigning instead of
        // appending also lets the table be rebuilt.
        SkillValue[skill] = {SkillPair{}};
        for (int level = 1; level <= Globals.MaxSkillLevel; ++level) {
            SkillValue[skill].push_back(SkillPairAt(static_cast<SkillType>(skill), level));
        }
    }
}

SkillPair ResourceManager::GetSkillValue(SkillType skill) const {
    return SkillValue.at(Index(skill)).at(UserData.SkillLevel.at(Index(skill)));
}

}  // namespace qv
