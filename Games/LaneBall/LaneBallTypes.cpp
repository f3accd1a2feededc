/*
 * Passes the registry on to RollingBall, the one class registered here.
 */
#include "LaneBallTypes.h"

#include "RollingBall.h"

namespace LaneBall {

void RegisterTypes(Engine::TypeRegistry& registry) { RollingBall::RegisterType(registry); }

} // namespace LaneBall
