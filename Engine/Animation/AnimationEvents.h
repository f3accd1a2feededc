#pragma once
// Animation events call a registered method by name on every component of the animated object
// that has one (in component order). A name nobody answers is logged once per object and name.

#include "Engine/Reflection/MethodInfo.h"

#include <string>

namespace Engine {

class GameObject;

namespace AnimationEvents {
/// Calls `function` with `argument`; false when no component has the method.
bool Send(GameObject* target, const std::string& function, const MethodArgument& argument);
} // namespace AnimationEvents

} // namespace Engine
