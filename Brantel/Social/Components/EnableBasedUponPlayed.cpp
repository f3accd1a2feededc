/*
 * Four conditions built from two counts, games and levels played, and two tests, a multiple of a
 * number or at least a number. Each class only answers whether its condition is met; the shared
 * base class does the rest. The counts are fetched anew at each question, so an answer can change
 * as play goes on.
 */
#include "Brantel/Social/Components/EnableBasedUponPlayed.h"

#include "Engine/Core/Log.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

namespace Brantel::Social::Components {

namespace {

using Base = GameObjects::Components::AbstractClasses::EnableDisableGameObject;
using GameStructure::GameManager;

// The game manager's counts; without one, what it last stored.
int32_t TimesGamePlayed()
{
    if (GameManager::IsActive())
        return GameManager::Instance()->TimesGamePlayed();
    // A count that was never stored reads as 0.
    return Preferences::PreferencesFactory::GetInt("TimesGamePlayed", 0);
}

int32_t TimesLevelsPlayed()
{
    if (GameManager::IsActive())
        return GameManager::Instance()->TimesLevelsPlayed();
    return Preferences::PreferencesFactory::GetInt("TimesLevelsPlayed", 0);
}

// With modulus 5, counts of 5 and 10 hold and 12 does not. A count of 0 holds for every positive
// modulus, so the condition is also met before anything has been counted.
bool IsMultiple(int32_t count, int32_t modulus, const Engine::MonoBehaviour& component, const char* type)
{
    // Also guards the remainder below, since dividing by zero is undefined. The error is logged
    // each time the condition is asked, and names the type and the object so the wrong setting can
    // be found.
    if (modulus <= 0) {
        Engine::Log::Error(
            fmt::format("{}: Modulus must be positive on {} (is {})", type, component.gameObject()->name(), modulus),
            &component);
        return false;
    }
    return count % modulus == 0;
}

} // namespace

bool EnableBasedUponModulusOfGamesPlayed::IsConditionMet()
{
    // The class name is passed along only for the error message.
    return IsMultiple(TimesGamePlayed(), Modulus, *this, "EnableBasedUponModulusOfGamesPlayed");
}

bool EnableBasedUponModulusOfLevelsPlayed::IsConditionMet()
{
    return IsMultiple(TimesLevelsPlayed(), Modulus, *this, "EnableBasedUponModulusOfLevelsPlayed");
}

// Despite its name, NumberOfLevels is compared with the number of games here. The condition holds
// from that count on: with 3 it is false at 2 and true at 3 and after. The default of 0 is met
// from the start.
bool EnableBasedUponNumberOfGamesPlayed::IsConditionMet() { return TimesGamePlayed() >= NumberOfLevels; }

bool EnableBasedUponNumberOfLevelsPlayed::IsConditionMet() { return TimesLevelsPlayed() >= NumberOfLevels; }

void EnableBasedUponModulusOfGamesPlayed::RegisterType(Engine::TypeRegistry& registry)
{
    // Names the shared component as the base and makes Modulus known under its own name. The
    // default of 0 never meets the condition, so a useful component needs this field set.
    registry
        .Class<EnableBasedUponModulusOfGamesPlayed, Base>(
            "Brantel.Social.Components.EnableBasedUponModulusOfGamesPlayed")
        .Field("Modulus", &EnableBasedUponModulusOfGamesPlayed::Modulus);
}

void EnableBasedUponModulusOfLevelsPlayed::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<EnableBasedUponModulusOfLevelsPlayed, Base>(
            "Brantel.Social.Components.EnableBasedUponModulusOfLevelsPlayed")
        .Field("Modulus", &EnableBasedUponModulusOfLevelsPlayed::Modulus);
}

void EnableBasedUponNumberOfGamesPlayed::RegisterType(Engine::TypeRegistry& registry)
{
    // The registered field name is NumberOfLevels for this class too, although it limits games;
    // renaming it here would break data that uses the name.
    registry
        .Class<EnableBasedUponNumberOfGamesPlayed, Base>("Brantel.Social.Components.EnableBasedUponNumberOfGamesPlayed")
        .Field("NumberOfLevels", &EnableBasedUponNumberOfGamesPlayed::NumberOfLevels);
}

void EnableBasedUponNumberOfLevelsPlayed::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<EnableBasedUponNumberOfLevelsPlayed, Base>(
            "Brantel.Social.Components.EnableBasedUponNumberOfLevelsPlayed")
        .Field("NumberOfLevels", &EnableBasedUponNumberOfLevelsPlayed::NumberOfLevels);
}

} // namespace Brantel::Social::Components
