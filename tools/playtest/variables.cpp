/*
 * Gives reading and writing access by name to chosen fields of the globals, the saved user data
 * and the current fighter. Find builds a table from names such as "Globals.Score" to a pair of
 * closures, and GetVariable and SetVariable call one of the two. The closures refer to the live
 * fields, so a write takes effect in the running game at once. The Bind overloads decide by the
 * field's type how text is parsed and checked, and they throw before the field is changed.
 */
#include "playtest/variables.h"

#include <fmt/format.h>

#include <limits>
#include <map>

#include "foundation/core/strings.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "shooter/fighter/player.h"

namespace qv {
namespace {

// Both closures hold a reference to the field and not a copy, so a Variable must not be kept
// longer than the object it was bound to.
struct Variable {
    std::function<VariableValue()> get;
    std::function<void(std::string_view)> set;
};

using Variables = std::map<std::string, Variable, std::less<>>;

// Takes any number that ParseFloat accepts; there is no range for floats.
Variable Bind(float& field) {
    return {[&field] { return field; },
            [&field](std::string_view text) {
                const auto value = ParseFloat(text);
                if (!value) throw PlaytestError("the value must be a number");
                field = *value;
            }};
}

// The constraint admits exactly bool and Reactive<bool>, which keeps ints and enums for the
// overload below. Reading casts to bool, so both kinds give the same type of value.
template <class Flag>
requires std::same_as<Flag, bool> || std::same_as<Flag, Reactive<bool>> Variable Bind(Flag& field) {
    return {[&field] { return static_cast<bool>(field); },
            [&field](std::string_view text) {
                // Only "true", "1", "false" and "0" pass. Other words are refused and do not count
                // as false.
                const bool isOn = text == "true" || text == "1";
                if (!isOn && text != "false" && text != "0") throw PlaytestError("the value must be true or false");
                field = isOn;
            }};
}

// Enums are read and written as their numbers. Without explicit limits the range starts at 0, so
// negative values are refused; both limits are themselves allowed.
template <class Whole>
requires std::same_as<Whole, int> || std::is_enum_v<Whole> Variable
Bind(Whole& field, int lowest = 0, int highest = std::numeric_limits<int>::max()) {
    return {[&field] { return static_cast<int>(field); },
            [&field, lowest, highest](std::string_view text) {
                const auto value = ParseInt(text);
                if (!value || *value < lowest || *value > highest) {
                    throw PlaytestError(fmt::format("the value must be a whole number from {} to {}", lowest, highest));
                }
                field = static_cast<Whole>(*value);
            }};
}

// The returned function keeps a reference to the table and a view of the holder's name, so both
// must outlive it. The callers pass string literals.
auto Adder(Variables& variables, std::string_view holder) {
    return [&variables, holder](std::string_view name, Variable variable) {
        variables[fmt::format("{}.{}", holder, name)] = std::move(variable);
    };
}

// The limits are taken from Globals each time the table is built. Fields without limits here have
// just the check that their type brings.
void AddGlobals(Variables& variables) {
    const auto add = Adder(variables, "Globals");
    add("MaxQuarnNumber", Bind(Globals.MaxQuarnNumber));
    // Accepts 0, 1 and 2 as the number of the board type.
    add("GameQuarnType", Bind(Globals.GameQuarnType, 0, 2));
    add("StageNumber", Bind(Globals.StageNumber, 1, Globals.FinalStage));
    add("GetSkillEveryStage", Bind(Globals.GetSkillEveryStage, 1, Globals.FinalStage));
    add("ShowBonusStageTime", Bind(Globals.ShowBonusStageTime));
    add("IsShowUfo", Bind(Globals.IsShowUfo));
    add("IsShowEnemyHp", Bind(Globals.IsShowEnemyHp));
    add("ComboEffectDuration", Bind(Globals.ComboEffectDuration));
    add("BulletTextEffectDuration", Bind(Globals.BulletTextEffectDuration));
    add("IsLimitBullet", Bind(Globals.IsLimitBullet));
    add("IsBulletX2", Bind(Globals.IsBulletX2));
    add("Score", Bind(Globals.Score));
    add("NowMoney", Bind(Globals.NowMoney));
    add("PlayingMoney", Bind(Globals.PlayingMoney));
    add("IsShowStageGold", Bind(Globals.IsShowStageGold));
    add("CameraHeight", Bind(Globals.CameraHeight));
    add("CameraWidth", Bind(Globals.CameraWidth));
    add("GameTimeScale", Bind(Globals.GameTimeScale));
    add("IsPauseGame", Bind(Globals.IsPauseGame));
    add("IsNextStageStop", Bind(Globals.IsNextStageStop));
    add("IsChangeScene", Bind(Globals.IsChangeScene));
    add("PlayTime", Bind(Globals.PlayTime));
    add("AchievementPlayTime", Bind(Globals.AchievementPlayTime));
    add("IsShowSettingPage", Bind(Globals.IsShowSettingPage));
    add("IsTutorialComplete", Bind(Globals.IsTutorialComplete));
    add("IsRemoveAds", Bind(Globals.IsRemoveAds));
}

void AddUserData(Variables& variables) {
    const auto add = Adder(variables, "UserData");
    // Gives each element its own name, such as "UserData.PlayerLevel[0]". The span is a local
    // copy, but its elements are those of UserData, so the bound references stay good after it is
    // gone.
    const auto addEach = [&add](std::string_view name, std::span<int> values, int lowest, int highest) {
        for (std::size_t i = 0; i < values.size(); ++i)
            add(fmt::format("{}[{}]", name, i), Bind(values[i], lowest, highest));
    };
    // Fighters count from 0, hence the highest allowed value is one less than their number.
    add("PlayerType", Bind(UserData.PlayerType, 0, kPlayableFighters - 1));
    add("Money", Bind(UserData.Money, 0, kMaxMoney));
    addEach("HighScore", UserData.HighScore, 0, std::numeric_limits<int>::max());
    addEach("PlayerLevel", UserData.PlayerLevel, 1, Globals.MaxFighterLevel);
    addEach("SkillLevel", UserData.SkillLevel, 1, Globals.MaxSkillLevel);
    // Goes one past the final stage: with a FinalStage of 100, 101 would still be accepted.
    addEach("ClearStage", UserData.ClearStage, 1, Globals.FinalStage + 1);
    add("IsOnVolumn", Bind(UserData.IsOnVolumn));
    add("IsOnVibrato", Bind(UserData.IsOnVibrato));
    add("IsLogin", Bind(UserData.IsLogin));
    add("IsShowReview", Bind(UserData.IsShowReview));
}

// Binds to the fighter passed in, so these entries are good only while that fighter exists.
void AddPlayer(Variables& variables, Player& fighter) {
    const auto add = Adder(variables, "Player");
    add("IsLife", Bind(fighter.IsLife));
    add("IsDoubleBullet", Bind(fighter.IsDoubleBullet));
    add("IsLaserBullet", Bind(fighter.IsLaserBullet));
    add("IsFlashColor", Bind(fighter.IsFlashColor));
    add("IsFever", Bind(fighter.IsFever));
    add("IsNormalMoveStop", Bind(fighter.IsNormalMoveStop));
    add("IsTargetMoveStop", Bind(fighter.IsTargetMoveStop));
    add("IsFrozen", Bind(fighter.IsFrozen));
    add("IsStop", Bind(fighter.IsStop));
    add("MoveInterval", Bind(fighter.MoveInterval));
    add("MoveDuration", Bind(fighter.MoveDuration));
    add("BulletFireNum", Bind(fighter.BulletFireNum));
    add("MoveNum", Bind(fighter.MoveNum));
    add("DoubleBulletNum", Bind(fighter.DoubleBulletNum));
    add("HitRate", Bind(fighter.HitRate));
    add("Damage", Bind(fighter.Damage));
}

// Builds the table anew for each lookup, so its entries always belong to the present fighter. With
// no fighter the "Player." names are absent, and asking for one fails like an unknown name.
Variable Find(std::string_view name) {
    Variables variables;
    AddGlobals(variables);
    AddUserData(variables);
    if (Player* fighter = CurrentFighter()) AddPlayer(variables, *fighter);
    const auto found = variables.find(name);
    if (found == variables.end()) throw PlaytestError(fmt::format("there is no \"{}\" now", name));
    // The copy outlives the table, since its closures point at the game's fields and not into the
    // map.
    return found->second;
}

}  // namespace

VariableValue GetVariable(std::string_view name) {
    return Find(name).get();
}

void SetVariable(std::string_view name, std::string_view value) {
    Find(name).set(value);
}

}  // namespace qv
