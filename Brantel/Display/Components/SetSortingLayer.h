#pragma once
// Puts this object's renderer on a sorting layer, once at start.

#include "Engine/Core/Behaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

class SetSortingLayer : public Engine::MonoBehaviour {
public:
    std::string SortingLayerName = "Foreground";
    int32_t SortingOrder = 0;

    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Display::Components
