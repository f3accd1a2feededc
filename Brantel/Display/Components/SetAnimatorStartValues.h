#pragma once
// Gives the animator on this object its starting integer parameters, at creation.

#include "Engine/Core/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

class SetAnimatorStartValues : public Engine::MonoBehaviour {
public:
    /// Parameter names and, at the same positions, their values.
    std::vector<std::string> IntValueNames;
    std::vector<int32_t> IntValueValues;

    /// Applies every pair; names without a value are logged and skipped.
    void Awake() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Display::Components
