/*
 * Builds the rows of the ranking from the score list that GpgsManager holds. The run is reported,
 * the player's entry is merged in, the list is sorted from high to low, and at most ten entries
 * become text rows. The list is edited in place, so merged scores and shortened names remain in it
 * after the rows are made. A row that counts as new also gets a blinking mark.
 */
#include "ui/result/ui_leader_board.h"

#include <algorithm>
#include "engine/reactive/timers.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "foundation/core/utilities.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "platform/games_service.h"
#include "services/games/gpgs_manager.h"

namespace qv {
namespace {

constexpr int kMostRows = 10;

// Answers whether the player got a new row whose score this run has beaten. The new row takes the name that is
// looked for, also when signed out, so that later runs raise it instead of adding a nameless row each time.
bool MergePlayer(std::vector<ScoreData>& scores, const std::string& name) {
    if (const auto own = std::ranges::find(scores, name, &ScoreData::Name); own != scores.end()) {
        // The entry is only ever raised: a run of 300 against a stored 500 leaves 500.
        own->Score = std::max(own->Score, Globals.Score);
        return false;
    }
    scores.push_back({name, UserData.HighScore[Index(Globals.GameQuarnType)]});
    return scores.back().Score < Globals.Score;
}

std::string Shortened(const std::string& name) {
    constexpr int kLongestName = 12;
    constexpr int kKept = 10;
    // A name of exactly 12 stays whole, while one of 13 becomes its first 10 characters and three
    // dots.
    return CountCharacters(name) > kLongestName ? std::string(FirstCharacters(name, kKept)) + "..." : name;
}

}  // namespace

void Ui_LeaderBoard::SetScores() {
    GpgsManager::GetInstance().ReportScore();
    const std::string player = Device().games.IsAuthenticated() ? Device().games.LocalUser().userName : "Player";
    std::vector<ScoreData>& scores = GpgsManager::GetInstance().GoogleScores;
    const bool isNew = MergePlayer(scores, player);
    // A stable sort keeps tied entries in their earlier order, so a row just appended stands below
    // those it ties with.
    std::ranges::stable_sort(scores, std::greater(), &ScoreData::Score);

    // Hidden first, because only AddRow turns the mark on. A new row that falls outside the top
    // ten therefore leaves it hidden.
    _newText->SetActive(false);
    const int rows = std::min(kMostRows, static_cast<int>(scores.size()));
    for (int index = 0; index < rows; ++index) AddRow(index, scores[index], isNew && scores[index].Name == player);
}

void Ui_LeaderBoard::AddRow(int index, ScoreData& score, bool isNew) {
    constexpr float kFirstRowDrop = 100;
    constexpr float kRowHeight = 50;
    constexpr float kNewMarkOffset = 80;

    // Rows hang below the heading: index 0 lies 100 under it, index 3 lies 100 + 150 = 250 under
    // it.
    const float y = _leaderBoardText->Self().AnchoredPosition().y - kFirstRowDrop - kRowHeight * index;
    Object& row = ResourceManager::GetInstance().RankingTextPrefab.Instantiate(&Self());
    row.SetAnchoredPosition({0, y});
    score.Name = Shortened(score.Name);

    // The prefab's texts are told apart by position alone (rank, name, score), so reordering them
    // in the prefab would mix up the columns.
    const auto texts = row.FindAllInChildren<Text>(Search::All);
    Text& ordinal = *texts.at(0);
    ordinal.SetText(Utilities::GetOrdinalNum(index + 1));
    ordinal.Tint = GetRankingTextColor(index + 1);
    texts.at(1)->SetText(score.Name);
    texts.at(2)->SetText(std::to_string(score.Score));
    if (isNew) BlinkNewMark({ordinal.Self().AnchoredPosition().x - kNewMarkOffset, y});
}

void Ui_LeaderBoard::BlinkNewMark(Vec2 position) {
    constexpr float kBlinkSeconds = 0.3f;
    _newText->Self().SetAnchoredPosition(position);
    _newText->SetActive(true);
    // An earlier timer must stop, or two of them would flip the same mark against each other.
    _blink.Cancel();
    _blink = Every(this, kBlinkSeconds, [this] { _newText->SetActive(!_newText->IsActiveSelf()); });
}

Color Ui_LeaderBoard::GetRankingTextColor(int num) {
    switch (num) {
        case 1: return Rgb(249, 224, 37);
        case 2: return Rgb(171, 170, 170);
        case 3: return Rgb(204, 130, 76);
        default: return kWhite;
    }
}

}  // namespace qv
