/*
 * Switches three scene objects on or off by what the free prize manager reports. RunMethod asks
 * for the state anew at each call and keeps nothing between calls.
 */
#include "Brantel/FreePrize/Components/EnableIfPrizeAvailable.h"

#include "Brantel/FreePrize/Components/FreePrizeManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::FreePrize::Components {

void EnableIfPrizeAvailable::RunMethod()
{
    // A missing manager becomes null here, which makes both flags below false.
    const FreePrizeManager* manager = FreePrizeManager::IsActive() ? FreePrizeManager::Instance() : nullptr;
    const bool available = manager && manager->IsPrizeAvailable();
    const bool counting = manager && manager->IsCountingDown();
    // Each of the three references is optional; an unset one is skipped and the others are still
    // switched.
    if (Engine::GameObject* shown = PrizeAvailableGameObject.get())
        shown->SetActive(available);
    if (Engine::GameObject* shown = PrizeCountdownGameObject.get())
        shown->SetActive(counting);
    // The delay has no query of its own: it is what remains when no prize is available and no
    // countdown runs.
    if (Engine::GameObject* shown = DelayGameObject.get())
        shown->SetActive(!available && !counting);
}

void EnableIfPrizeAvailable::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<EnableIfPrizeAvailable, GameObjects::Components::AbstractClasses::RunOnState>(
            "Brantel.FreePrize.Components.EnableIfPrizeAvailable")
        .Field("PrizeAvailableGameObject", &EnableIfPrizeAvailable::PrizeAvailableGameObject)
        .Field("PrizeCountdownGameObject", &EnableIfPrizeAvailable::PrizeCountdownGameObject)
        .Field("DelayGameObject", &EnableIfPrizeAvailable::DelayGameObject);
}

} // namespace Brantel::FreePrize::Components
