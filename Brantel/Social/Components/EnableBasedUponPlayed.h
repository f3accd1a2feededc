#pragma once
// Show one object and hide another by how many times the game was started or levels played
// (the game manager's counts, stored as "TimesGamePlayed" and "TimesLevelsPlayed"): on every
// n-th time, or from the n-th time on. Used to offer the rating prompt to regular players.

#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObject.h"

#include <cstdint>

namespace Brantel::Social::Components {

class EnableBasedUponModulusOfGamesPlayed : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
public:
    /// Must be positive; 0 or less is logged and never holds.
    int32_t Modulus = 0;
    bool IsConditionMet() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class EnableBasedUponModulusOfLevelsPlayed : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
public:
    /// Must be positive; 0 or less is logged and never holds.
    int32_t Modulus = 0;
    bool IsConditionMet() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class EnableBasedUponNumberOfGamesPlayed : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
public:
    int32_t NumberOfLevels = 0;
    bool IsConditionMet() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

class EnableBasedUponNumberOfLevelsPlayed : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
public:
    int32_t NumberOfLevels = 0;
    bool IsConditionMet() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Social::Components
