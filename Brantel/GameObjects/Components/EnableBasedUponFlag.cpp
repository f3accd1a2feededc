/*
 * Supplies a stored preference flag as the yes/no answer for the base class, which switches the
 * two objects.
 */
#include "Brantel/GameObjects/Components/EnableBasedUponFlag.h"

#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components {

using Preferences::PreferencesFactory;

// Read afresh on each run, so a change made elsewhere under the same Key shows at the next one.
bool EnableBasedUponFlag::IsConditionMet() { return PreferencesFactory::IsFlagSet(Key); }

// Writes only to the store: with Run at OnUpdate the objects soon follow, while with OnAwake no
// later run comes to switch them.
void EnableBasedUponFlag::SetFlag() { PreferencesFactory::SetFlag(Key); }

void EnableBasedUponFlag::ClearFlag() { PreferencesFactory::ClearFlag(Key); }

void EnableBasedUponFlag::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<EnableBasedUponFlag, AbstractClasses::EnableDisableGameObject>(
            "Brantel.GameObjects.Components.EnableBasedUponFlag")
        .Field("Key", &EnableBasedUponFlag::Key)
        .Method("SetFlag", &EnableBasedUponFlag::SetFlag)
        .Method("ClearFlag", &EnableBasedUponFlag::ClearFlag);
}

} // namespace Brantel::GameObjects::Components
