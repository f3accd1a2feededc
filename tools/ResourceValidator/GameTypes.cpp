/*
 * Hands the registry one registration callback for each library, under the names Brantel, App and
 * LaneBall, with the framework's own Brantel first.
 */
#include "tools/ResourceValidator/GameTypes.h"

#include "App/AppTypes.h"
#include "Brantel/BrantelTypes.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "LaneBallTypes.h"

namespace Tools {

void RegisterGameTypes(Engine::TypeRegistry& registry)
{
    registry.RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    registry.RegisterLibrary("App", &RegisterAppTypes);
    registry.RegisterLibrary("LaneBall", &LaneBall::RegisterTypes);
}

} // namespace Tools
