/*
 * Turns game happenings such as stages, kills and combos into achievement reports for the games
 * service. Callers pass GPGSIds keys, which ServiceId maps to the service's own ids just before
 * each report. Progress goes out either as steps through IncreateAchievement or as a percentage
 * through ReportProgress; both drop the report when the player is not signed in, and nothing is
 * queued for later.
 */
#include "services/games/achievement_manager.h"

#include "foundation/data/globals.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/games/gpgs_manager.h"
#include "shooter/field/enemy_data.h"

namespace qv {
namespace {

using namespace GPGSIds;

// Must be exceeded: a combo of 4 is the first to count.
constexpr int kComboToBeat = 3;

// The stage number must be past the one given, so reaching stage 11 earns the entry for 10.
constexpr std::pair<int, std::string_view> kStageAchievements[] = {{10, achievement_stage_10},
                                                                   {30, achievement_stage_30},
                                                                   {60, achievement_stage_60},
                                                                   {100, achievement_stage_100},
                                                                   {150, achievement_stage_150}};

constexpr std::pair<EnemyType, std::string_view> kKillAchievements[] = {{EnemyType::EnemyType1, achievement_8},
                                                                        {EnemyType::EnemyType2, achievement_12},
                                                                        {EnemyType::EnemyType3, achievement_11},
                                                                        {EnemyType::EnemyType4, achievement_9},
                                                                        {EnemyType::EnemyType5, achievement_10}};

std::string_view ServiceId(std::string_view key) {
    return Device().settings.games.IdOf(key);
}

}  // namespace

void AchievementManager::ApplyAchievement(std::string_view gpgsId) {
    // During the tutorial only the one named `achievement` gets through; 100 reports it as
    // complete.
    if (!Globals.IsInTutorial() || gpgsId == achievement) ReportProgress(gpgsId, 100);
}

void AchievementManager::IncreateAchievement(std::string_view gpgsId, int step) {
    if (Device().games.IsAuthenticated()) Device().games.IncrementAchievement(ServiceId(gpgsId), step);
}

void AchievementManager::StageAchievementComplete() {
    // Each milestone already passed is reported again: at stage 61 those for 10, 30 and 60 go out.
    for (const auto& [stage, id] : kStageAchievements) {
        if (Globals.StageNumber > stage) ApplyAchievement(id);
    }
}

void AchievementManager::FighterAchievementComplete(const EnemyData& data) {
    // Needed here because IncreateAchievement does not look at the tutorial itself.
    if (Globals.IsInTutorial()) return;
    if (IsSpecial(data.Ability)) ApplyAchievement(achievement_2);
    IncreateAchievement(achievement_3, 1);
    IncreateAchievement(achievement_4, 1);
    for (const auto& [type, id] : kKillAchievements) {
        if (data.Type == type) IncreateAchievement(id, 1);
    }
}

void AchievementManager::ComboAchievementComplete(int combo) {
    if (combo > kComboToBeat) ApplyAchievement(achievement_13);
}

void AchievementManager::LoadAchievement() {
    Device().games.LoadAchievements(Owned(this, [this](const std::vector<AchievementProgress>& loaded) {
        // An empty answer leaves the list as it was.
        if (loaded.empty()) return;
        _achievement.insert(_achievement.end(), loaded.begin(), loaded.end());
        LogInfo("load achievement success");
    }));
}

void AchievementManager::ShowAchievement() {
    // Captures nothing, so SignIn may keep it after this call has returned.
    const auto show = [] { Device().games.ShowAchievements(); };
    Device().games.IsAuthenticated() ? show() : GpgsManager::GetInstance().SignIn(show);
}

// The percentage that one step is worth: 0.01 takes 10,000 steps to reach 100, 0.02 takes 5,000
// and 1 takes 100. Only achievement_ufo uses the caller's increase; an id not listed gains 0.
double AchievementManager::GetProgress(std::string_view id, double increase) {
    const auto is = [id](std::string_view key) { return ServiceId(id) == ServiceId(key); };
    if (is(achievement_100) || is(achievement_4)) return 0.01;
    for (const auto key :
         {achievement_3, achievement_8, achievement_9, achievement_10, achievement_11, achievement_12}) {
        if (is(key)) return 0.02;
    }
    if (is(achievement_20)) return 1;
    return is(achievement_ufo) ? increase : 0;
}

void AchievementManager::ReportProgress(std::string_view id, double value) {
    if (Device().games.IsAuthenticated()) Device().games.ReportProgress(ServiceId(id), value);
}

// The parameter hides the GPGSIds constant of the same name. At 40 percent, achievement_3 is
// reported as 40.02.
void AchievementManager::GameCenterReportAchievement(const AchievementProgress& achievement, double increase) {
    ReportProgress(achievement.id, achievement.percentCompleted + GetProgress(achievement.id, increase));
}

}  // namespace qv
