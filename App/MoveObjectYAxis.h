#pragma once
// Dragging the object's shape up and down lifts and lowers it between two heights.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {
class TypeRegistry;
}

class MoveObjectYAxis : public Engine::MonoBehaviour {
public:
    /// World units per pixel of vertical pointer movement.
    float dragSpeed = 1;
    /// Height limits of the object's world position.
    float minY = -5;
    float maxY = 10;
    /// Pointer position (screen pixels) at the previous step of the drag.
    Engine::Vector3 lastMousePos{0, 0, 0};

    void OnMouseDown() override;
    void OnMouseDrag() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};
