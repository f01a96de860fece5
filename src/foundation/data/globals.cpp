/*
 * Measures the camera view, keeps the run's score and turns points into wallet coins. Points raise
 * NowMoney by fractions of a coin, and the transfer moves whole coins from there to the wallet,
 * multiplied by the board's factor.
 */
#include "foundation/data/globals.h"

#include <algorithm>
#include <limits>

#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"

namespace qv {

void GlobalState::MeasureCamera() {
    CameraHeight = 2 * Camera::Main().OrthographicSize;
    CameraWidth = CameraHeight * Screen::Size().x / Screen::Size().y;
}

void GlobalState::AddScore(int points) {
    // Summed in 64 bits, so that the addition cannot overflow before the clamp.
    Score =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Score} + points, 0, std::numeric_limits<int>::max()));
    NowMoney += static_cast<float>(points) / ChangeMoneyScale;
    MoveNowMoneyOfUserMoney();
}

void GlobalState::MoveNowMoneyOfUserMoney() {
    constexpr auto kBoardMultiplier = TableOf<Game_QuarnTypeTag, int>({2, 1, 3});
    // The first fighter's perk: a tenth of what it earns stays behind, to be paid again.
    constexpr float kFirstFighterShare = 0.9f;
    constexpr int kMillion = 1'000'000;

    if (IsInTutorial()) {
        PlayingMoney = NowMoney = 0;
        return;
    }
    // Only whole coins move: 500 points are 2.5 coins, of which 2 are paid and 0.5 waits for later
    // points. A negative balance counts as none.
    const int coins = static_cast<int>(std::clamp(NowMoney, 0.0f, static_cast<float>(kMaxMoney)));
    if (coins == 0) return;

    const int gain = coins * kBoardMultiplier[Index(GameQuarnType)];
    if (gain < kMaxMoney - UserData.Money) {
        PlayingMoney += static_cast<float>(gain);
        NowMoney -= static_cast<float>(coins) * (UserData.PlayerType == PlayerType::Player1 ? kFirstFighterShare : 1);
    }
    UserData.AddMoney(gain);
    if (UserData.Money >= kMillion) UnlockMillionCoins();
}

void GlobalState::SaveHighScore() const {
    ResourceManager& resources = ResourceManager::GetInstance();
    int& best = UserData.HighScore[Index(GameQuarnType)];
    // The record is kept per board and can only rise; the save then writes all user data.
    best = std::max(best, Score);
    resources.SaveUserData();
}

}  // namespace qv
