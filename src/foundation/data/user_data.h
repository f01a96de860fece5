#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/data/tags.h"

namespace qv {

constexpr int kMaxMoney = 99'999'999;

// Everything that the player keeps between launches.
struct SavedData {
    qv::PlayerType PlayerType = qv::PlayerType::Player1;
    // Changed only through AddMoney, which keeps it in range.
    int Money = 0;
    std::array<int, kCountOf<Game_QuarnTypeTag>> HighScore{};
    std::array<int, kCountOf<qv::PlayerType>> PlayerLevel{};
    std::array<int, kCountOf<SkillType>> SkillLevel{};
    // Per board, the next stage to play.
    std::array<int, kCountOf<Game_QuarnTypeTag>> ClearStage = TableOf<Game_QuarnTypeTag, int>({1, 1, 1});
    std::string AdsCoolTime = "00";
    bool IsOnVolumn = true;
    bool IsOnVibrato = true;
    bool IsLogin = false;
    bool IsShowReview = false;

    // A negative amount pays.
    void AddMoney(std::int64_t amount);

    int GetAllSkillLevelSum() const;
    bool operator==(const SavedData&) const = default;
    int CurrentPlayerLevel() const { return PlayerLevel[Index(PlayerType)]; }
};

inline SavedData UserData;

}  // namespace qv
