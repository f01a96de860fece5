/*
 * Builders for the embedded services' full-screen pages, each of which fills the root object it is
 * given.
 */
#pragma once

#include "engine/scene/object.h"
#include "platform/presenter.h"

namespace qv {

void BuildAdvertCard(Object& root, const AdvertCard& card);
void BuildLeaderboard(Object& root, const std::vector<LeaderboardRow>& rows);
void BuildAchievements(Object& root, const std::vector<AchievementRow>& rows);

}  // namespace qv
