#pragma once
// An older contact component that wins a star of the level being played.

#include "Brantel/GameStructure/Game/Components/GenericCollider.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::Components {

class StarCollider : public GenericCollider {
public:
    int32_t StarNumber() const { return _starNumber; }
    void SetStarNumber(int32_t value) { _starNumber = value; }

    void EnterOccurred(Engine::GameObject* other) override;
    void StayOccurred(Engine::GameObject* other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Apply();

    int32_t _starNumber = 1;
};

} // namespace Brantel::GameStructure::Game::Components
