/*
 * Names the leaderboard and the achievements by compile-time keys, so that callers share one
 * spelling of each and look up the service's identifier in the settings, as
 * GpgsManager::GetLeaderBoardId does through IdOf. The values are lookup keys and not identifiers,
 * so they go through that lookup before anything is sent to the service.
 */
#pragma once

#include <string_view>

// The keys of the leaderboard and the achievements. The settings' [games.ids] give the service's identifiers for them.
namespace qv::GPGSIds {

// Reporting and loading scores both resolve this key through GetLeaderBoardId, so the two act on
// the same board.
inline constexpr std::string_view leaderboard_ranking = "leaderboard_ranking";
// The numbered keys go on from 2, so a key built from the number 1 matches no constant here.
inline constexpr std::string_view achievement = "achievement";
inline constexpr std::string_view achievement_2 = "achievement_2";
inline constexpr std::string_view achievement_3 = "achievement_3";
inline constexpr std::string_view achievement_4 = "achievement_4";
inline constexpr std::string_view achievement_5 = "achievement_5";
inline constexpr std::string_view achievement_6 = "achievement_6";
inline constexpr std::string_view achievement_7 = "achievement_7";
inline constexpr std::string_view achievement_8 = "achievement_8";
inline constexpr std::string_view achievement_9 = "achievement_9";
inline constexpr std::string_view achievement_10 = "achievement_10";
inline constexpr std::string_view achievement_11 = "achievement_11";
inline constexpr std::string_view achievement_12 = "achievement_12";
inline constexpr std::string_view achievement_13 = "achievement_13";
inline constexpr std::string_view achievement_14 = "achievement_14";
inline constexpr std::string_view achievement_15 = "achievement_15";
inline constexpr std::string_view achievement_16 = "achievement_16";
inline constexpr std::string_view achievement_17 = "achievement_17";
inline constexpr std::string_view achievement_18 = "achievement_18";
inline constexpr std::string_view achievement_19 = "achievement_19";
inline constexpr std::string_view achievement_20 = "achievement_20";
inline constexpr std::string_view achievement_21 = "achievement_21";
// The numbers jump from 21 to 100, so a loop that forms keys by counting would make up undeclared
// ones.
inline constexpr std::string_view achievement_100 = "achievement_100";
inline constexpr std::string_view achievement_stage_10 = "achievement_stage_10";
inline constexpr std::string_view achievement_stage_30 = "achievement_stage_30";
inline constexpr std::string_view achievement_stage_60 = "achievement_stage_60";
inline constexpr std::string_view achievement_stage_100 = "achievement_stage_100";
inline constexpr std::string_view achievement_stage_150 = "achievement_stage_150";
inline constexpr std::string_view achievement_fever = "achievement_fever";
inline constexpr std::string_view achievement_ufo = "achievement_ufo";
// The second underscore is the sole difference from achievement_ufo and makes this a key of its
// own; both spellings must match the settings.
inline constexpr std::string_view achievement__ufo = "achievement__ufo";

}  // namespace qv::GPGSIds
