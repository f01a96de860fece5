/*
 * Creates the fighter as this object's child, with the sprite and level data of the chosen type.
 */
#include "shooter/fighter/player_manager.h"

#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"

namespace qv {

void PlayerManager::OnCreate() {
    _playerSprite = ResourceManager::GetInstance().LoadFighter();
}

Player& PlayerManager::CreatePlayer(PlayerType player) {
    auto& fighter = PlayerPrefab.Instantiate<Player>(&Self());
    // A type without a loaded sprite throws here.
    fighter.SetSprite(_playerSprite.at(Index(player)));
    fighter.SetPlayerData(player, UserData.PlayerLevel[Index(player)]);
    return fighter;
}

}  // namespace qv
