/*
 * Declares the factory for fighters, which builds them from PlayerPrefab and keeps their loaded
 * sprites.
 */
#pragma once

#include "engine/scene/template.h"
#include "shooter/fighter/player.h"

namespace qv {

class PlayerManager : public Component {
public:
    Template PlayerPrefab;

    Player& CreatePlayer(PlayerType player);

private:
    void OnCreate() override;

    std::vector<SpritePtr> _playerSprite;
};

}  // namespace qv
