#pragma once

#include "foundation/core/singleton_base.h"
#include "platform/games_service.h"
#include "services/games/gpgs_ids.h"

namespace qv {

struct EnemyData;

// Reports achievements, named by the constants of GPGSIds, while the player is signed in.
class AchievementManager : public SingletonBase<AchievementManager> {
public:
    void ApplyAchievement(std::string_view gpgsId);
    void IncreateAchievement(std::string_view gpgsId, int step);
    void StageAchievementComplete();
    void FighterAchievementComplete(const EnemyData& data);
    void ComboAchievementComplete(int combo);
    void LoadAchievement();
    void ShowAchievement();

    // The way for a service without incremental achievements: one step, as a percentage.
    static double GetProgress(std::string_view id, double increase);
    void ReportProgress(std::string_view id, double value);
    void GameCenterReportAchievement(const AchievementProgress& achievement, double increase);

private:
    std::vector<AchievementProgress> _achievement;
};

}  // namespace qv
