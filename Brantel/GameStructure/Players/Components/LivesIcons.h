#pragma once
// Life icons of the selected player: an object shown while the player has at least a given
// number of lives, a row of such icons, and an object flashed when the lives change.

#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObjectMessaging.h"
#include "Brantel/GameStructure/Players/Messages/LivesChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Coroutine.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Players::Components {

class EnableBasedUponNumberOfLives
    : public GameObjects::Components::AbstractClasses::EnableDisableGameObjectMessaging<Messages::LivesChangedMessage> {
public:
    /// The icon's life number: its condition holds while the player has at least this many lives.
    int32_t Lives = 0;

    /// Shows the player's current lives at once, then follows their changes.
    void Start() override;
    bool IsConditionMet(Messages::LivesChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class CreateLivesIcons : public Engine::MonoBehaviour {
public:
    /// The icon template, holding an EnableBasedUponNumberOfLives.
    Engine::Ref<Engine::GameObject> Prefab;
    /// One icon per life of the game manager's DefaultLives, else Lives icons.
    bool UseGlobalLifeCount = true;
    int32_t Lives = 0;

    /// Creates the icons, numbered from 1.
    void Awake() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class OnLifeLostEnableGameobject
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::LivesChangedMessage> {
public:
    Engine::Ref<Engine::GameObject> Target;
    /// Seconds of game time after which Target is hidden again; 0 leaves it shown.
    float DisableDelay = 0;

    /// On every change of lives, up or down.
    bool RunMethod(Messages::LivesChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Coroutine DisableAfterDelay();
};

} // namespace Brantel::GameStructure::Players::Components
