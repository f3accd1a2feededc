#pragma once
// Dragging the object's shape sideways turns it about the world's vertical axis through itself.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

class RotateObject : public Engine::MonoBehaviour {
public:
    /// Degrees per unit of the "Mouse X" axis.
    float rotSpeed = 2;

    void OnMouseDrag() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};
