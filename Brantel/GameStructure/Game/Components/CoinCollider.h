/*
 * Declares a collider whose enter and stay hooks share one coin step, steered by an amount and two
 * switches.
 */
#pragma once
// An older contact component that adds coins to the player and the selected level.

#include "Brantel/GameStructure/Game/Components/GenericCollider.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::Components {

class CoinCollider : public GenericCollider {
public:
    int32_t CoinChange() const { return _coinChange; }
    void SetCoinChange(int32_t value) { _coinChange = value; }
    bool ChangePlayerCoins() const { return _changePlayerCoins; }
    void SetChangePlayerCoins(bool value) { _changePlayerCoins = value; }
    bool ChangeLevelCoins() const { return _changeLevelCoins; }
    void SetChangeLevelCoins(bool value) { _changeLevelCoins = value; }

    // Both hooks ignore which object made the contact.
    void EnterOccurred(Engine::GameObject* other) override;
    void StayOccurred(Engine::GameObject* other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Apply();

    // With these defaults one handled contact adds 1 coin to the player and 1 to the selected
    // level, not 1 shared between them.
    int32_t _coinChange = 1;
    bool _changePlayerCoins = true;
    bool _changeLevelCoins = true;
};

} // namespace Brantel::GameStructure::Game::Components
