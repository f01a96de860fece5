/*
 * Turns a line of text into a call on the game and its outcome into JSON. RunCommand splits the
 * line at spaces, and Dispatch looks for the table entry that fits both the first word and the
 * number of arguments. The entry's function gets a Call, which carries the game, the words and the
 * answer that the function may add to. Bad arguments and failed operations alike surface as
 * PlaytestError, which RunCommand turns into an answer with "ok" false.
 */
#include "playtest/protocol.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "foundation/core/strings.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/names.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "playtest/staging.h"
#include "playtest/variables.h"
#include "shooter/field/enemy.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

// One command under way. Word 0 is the command's name, so arguments count from 1. The words are
// views into the caller's line and must not outlive it. The answer starts as a success, and
// commands with nothing to report leave it so.
struct Call {
    template <class T>
    T Read(std::size_t index, std::optional<T> (*parse)(std::string_view)) const {
        // The index is not checked here: Dispatch has already matched the number of words against
        // the table.
        return Require(parse(words[index]), words[index]);
    }
    template <class T>
    static T Require(std::optional<T> value, std::string_view word) {
        if (!value) throw PlaytestError(fmt::format("\"{}\" is not understood", word));
        return *value;
    }
    // Takes two neighbouring words: in "drag 10 20 30 40", Point(1) is (10, 20) and Point(3) is
    // (30, 40).
    Vec2 Point(std::size_t index) const { return {Read(index, ParseFloat), Read(index + 1, ParseFloat)}; }
    float Seconds() const { return Read(1, ParseFloat); }

    Playtest& game;
    std::vector<std::string_view> words;
    Json answer = {{"ok", true}};
};

// Slashes part the rows and commas the cells: "0,2/4,-1" becomes {0, 2} and {4, -1}. Only the
// numbers are parsed here; the board itself judges the shape and the tile values.
void SetBoard(Call& call) {
    std::vector<std::vector<int>> rows;
    for (const std::string_view line : Split(call.words[1], '/')) {
        rows.emplace_back();
        for (const std::string_view cell : Split(line, ',')) rows.back().push_back(Call::Require(ParseInt(cell), cell));
    }
    call.game.SetBoard(rows);
}

// Expects "enemies" to be an array in the answer already, and appends to it.
void DescribeFormation(const EnemyManager& formation, Json& answer) {
    answer["formation"] = {
        {"x", formation.Position().x}, {"y", formation.Position().y}, {"MoveNum", formation.MoveNum.Value()}};
    for (const auto& enemy : formation.Self().FindAllInChildren<Enemy>()) {
        answer["enemies"].push_back({{"x", enemy->Position().x},
                                     {"y", enemy->Position().y},
                                     {"size", enemy->EnemyCharacteristic.Size},
                                     {"hp", enemy->Hp.Value()}});
    }
}

void Describe(Call& call) {
    // Sets each key up front, so without a field the answer still has a null formation and an
    // empty list of enemies. The ordered JSON type keeps the keys in this order, after "ok".
    call.answer.update({{"scene", CurrentSceneName()},
                        {"timeScale", Time::Scale()},
                        {"board", BoardValues()},
                        {"formation", nullptr},
                        {"enemies", Json::array()},
                        {"buttons", ReachableButtons()},
                        {"texts", VisibleWords()}});
    if (const Game_SkarnManager* field = CurrentField()) DescribeFormation(*field->EnemyMgr, call.answer);
}

void Get(Call& call) {
    // Visiting the variant keeps the value's own type, so a flag comes out as a JSON boolean and
    // not as text.
    std::visit([&call](auto value) { call.answer["value"] = value; }, GetVariable(call.words[1]));
}

// The run member is a plain function pointer, so the lambdas in the table cannot capture; all they
// need comes in the Call.
struct Command {
    std::string_view name;
    std::size_t argumentCount;
    void (*run)(Call&);
};

// A name may appear more than once with different argument counts, as "tap" does for an object's
// name and for a point.
constexpr Command kCommands[] = {
    {"wait", 1, [](Call& call) { call.game.Wait(call.Seconds()); }},
    {"tap", 1, [](Call& call) { call.game.Tap(call.words[1]); }},
    {"tap", 2, [](Call& call) { call.game.Tap(call.Point(1)); }},
    {"swipe", 1, [](Call& call) { call.game.Swipe(call.Read(1, DirectionNamed)); }},
    {"drag", 4, [](Call& call) { call.game.Drag(call.Point(1), call.Point(3)); }},
    {"back", 0, [](Call& call) { call.game.Back(); }},
    {"background", 0, [](Call& call) { call.game.Background(); }},
    {"foreground", 0, [](Call& call) { call.game.Foreground(); }},
    {"scene", 1, [](Call& call) { call.game.ChangeScene(call.words[1]); }},
    {"play", 2, [](Call& call) { call.game.Play(call.Read(1, BoardNamed), call.Read(2, ParseInt)); }},
    {"board", 1, SetBoard},
    {"grant", 1, [](Call& call) { call.game.Grant(call.Read(1, SkillNamed)); }},
    {"until", 1, [](Call& call) { WaitUntilSeen(call.game, call.words[1]); }},
    {"slay", 1, [](Call& call) { SlayEnemy(call.words[1]); }},
    {"show", 1, [](Call& call) { ShowRareSight(call.game, call.words[1]); }},
    {"get", 1, Get},
    {"set", 2, [](Call& call) { SetVariable(call.words[1], call.words[2]); }},
    {"state", 0, Describe},
    {"shot", 1, [](Call& call) { call.game.Shot(call.words[1]); }},
    {"autoplay", 1, [](Call& call) { Autoplay(call.game).Run(call.Seconds()); }},
    {"monkey", 1, [](Call& call) { RunMonkey(call.game, call.Seconds()); }},
};

Json Dispatch(Call call) {
    // Drops the empty words that repeated spaces leave. An argument can therefore hold no space
    // itself.
    std::erase(call.words, "");
    for (const Command& command : kCommands) {
        // The count is compared first. An empty line has no words, matches no entry and so never
        // gets as far as words[0].
        if (call.words.size() != command.argumentCount + 1 || call.words[0] != command.name) continue;
        command.run(call);
        return call.answer;
    }
    throw PlaytestError("unknown command, or the wrong number of arguments");
}

}  // namespace

std::string RunCommand(Playtest& game, std::string_view line) {
    Json answer;
    try {
        answer = Dispatch({game, Split(line, ' ')});
    } catch (const PlaytestError& error) {
        // Replaces the whole answer, including anything the command had added. Frames that ran
        // before the failure are not undone.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line, and the replace handler substitutes invalid
    // UTF-8 instead of throwing.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qv
