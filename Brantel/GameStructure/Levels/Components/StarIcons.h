#pragma once
// Star icons of the current level: an object shown or hidden by whether one star is won, and a
// row of such icons, one per star.

#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObjectMessaging.h"
#include "Brantel/GameStructure/Levels/Messages/StarsWonMessage.h"
#include "Engine/Core/Behaviour.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Levels::Components {

class EnableBasedUponNumberOfStarsWon
    : public GameObjects::Components::AbstractClasses::EnableDisableGameObjectMessaging<Messages::StarsWonMessage> {
public:
    /// The star, 1 to 4.
    int32_t Star = 0;

    /// Shows the current level's state at once, then follows its changes.
    void Start() override;
    /// Whether star Star is won in the message's level.
    bool IsConditionMet(Messages::StarsWonMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class CreateStarIcons : public Engine::MonoBehaviour {
public:
    /// The icon template, holding an EnableBasedUponNumberOfStarsWon.
    Engine::Ref<Engine::GameObject> Prefab;
    /// One icon per star of the current level's StarTotalCount, else Stars icons.
    bool UseLevelStarCount = true;
    int32_t Stars = 0;

    /// Creates the icons, numbered from 1.
    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components
