/*
 * Puts a preference flag between RunOnState's trigger and the work of a derived class, which goes
 * in RunOnceMethod.
 */
#include "Brantel/GameObjects/Components/AbstractClasses/RunOnce.h"

#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components::AbstractClasses {

void RunOnce::RunMethod()
{
    // RunMethod can be called many times, for example each frame with OnUpdate; this flag check
    // stops repeats.
    if (Preferences::PreferencesFactory::CheckAndSetFlag(Key, EnableAfterKey))
        RunOnceMethod();
}

void RunOnce::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<RunOnce, RunOnState>("Brantel.GameObjects.Components.AbstractClasses.RunOnce")
        .Field("Key", &RunOnce::Key)
        .Field("EnableAfterKey", &RunOnce::EnableAfterKey);
}

} // namespace Brantel::GameObjects::Components::AbstractClasses
