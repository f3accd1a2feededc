/*
 * Supplies the losing outcome through the two hooks that GenericCollider calls after its own
 * effects, leaving exit contacts with the generic effects alone.
 */
#pragma once
// An older contact component that loses the level being played.

#include "Brantel/GameStructure/Game/Components/GenericCollider.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::Components {

class LoseLevelCollider : public GenericCollider {
public:
    float ShowDialogDelay() const { return _showDialogDelay; }
    void SetShowDialogDelay(float value) { _showDialogDelay = value; }

    void EnterOccurred(Engine::GameObject* other) override;
    void StayOccurred(Engine::GameObject* other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Apply();

    // Passed unchanged to the level manager's GameOver; zero unless set or loaded.
    float _showDialogDelay = 0;
};

} // namespace Brantel::GameStructure::Game::Components
