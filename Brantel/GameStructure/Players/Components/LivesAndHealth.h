#pragma once
// The selected player's lives and health in a scene: the starting values, and a health of zero
// turned into a lost life.

#include "Brantel/GameStructure/Players/Messages/HealthChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/Core/Behaviour.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Players::Components {

class SetLives : public Engine::MonoBehaviour {
public:
    /// Start with the game manager's DefaultLives rather than Lives.
    bool UseGlobalLifeCount = true;
    int32_t Lives = 0;

    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetHealth : public Engine::MonoBehaviour {
public:
    int32_t Health = 0;

    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class DecreaseLivesWhenHealthIsZero
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::HealthChangedMessage> {
public:
    /// At zero health a life is lost; health comes back to 1 while lives remain.
    bool RunMethod(Messages::HealthChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Players::Components
