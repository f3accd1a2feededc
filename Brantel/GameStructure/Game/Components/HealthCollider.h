#pragma once
// An older contact component that changes the player's health (the counter clamps it).

#include "Brantel/GameStructure/Game/Components/GenericCollider.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::Components {

class HealthCollider : public GenericCollider {
public:
    float HealthChange() const { return _healthChange; }
    void SetHealthChange(float value) { _healthChange = value; }

    void EnterOccurred(Engine::GameObject* other) override;
    void StayOccurred(Engine::GameObject* other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Apply();

    float _healthChange = -0.1f;
};

} // namespace Brantel::GameStructure::Game::Components
