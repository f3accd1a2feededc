#pragma once
// Removes its object a designer-set number of seconds after it is first enabled.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

class SelfDestruct : public Engine::MonoBehaviour {
public:
    /// Lifetime of the object, in seconds of game time.
    int32_t time = 0;

    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};
