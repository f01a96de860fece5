/*
 * Sends a press to the matching action by button type: a game's store page, the developer's page,
 * or the way back to the game.
 */
#include "services/sdk/more_button.h"

#include "engine/tween/motion.h"
#include "foundation/data/globals.h"
#include "game/flow/game_manager.h"
#include "services/sdk/more_manager.h"

namespace qv::QZ {

void MoreButton::OnStart() {
    constexpr float kPulseSeconds = 0.35f;
    // The START button alone pulses, growing by 3% and shrinking back in a cycle of 0.7 s.
    if (_type != Type::START) return;
    Sequence(Self())
        .Then(TweenScale(Self(), Vec3(1.03f), kPulseSeconds))
        .Then(TweenScale(Self(), Vec3(1), kPulseSeconds))
        .Loop();
}

void MoreButton::OnClick() const {
    switch (_type) {
        case Type::GAME: return MoreManager::Instance().openMoregameUrl(packageInfo);
        case Type::MORE: return MoreManager::Instance().openMoregameDeveloperPage();
        case Type::START: return LeaveMoreGames();
    }
}

void LeaveMoreGames() {
    // Reads the old flag and raises it in one step, so a second press finds it raised and does not
    // start another scene change.
    if (std::exchange(Globals.IsChangeScene, true)) return;
    GameManager::GetInstance().ChangeScene(Globals.MoreGamePrevScene);
}

}  // namespace qv::QZ
