#pragma once
// Loads a scene when one of the named input buttons goes down.

#include "Engine/Core/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Input::Components {

class OnButtonLoadScene : public Engine::MonoBehaviour {
public:
    std::vector<std::string> ButtonNames;
    std::string SceneName;

    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Input::Components
