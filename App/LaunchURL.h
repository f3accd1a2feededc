#pragma once
// Opens a web or store address from a button.

#include "Engine/Core/Behaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

class LaunchURL : public Engine::MonoBehaviour {
public:
    /// Address to open.
    std::string URL;

    /// Hands URL to the platform's opener (refused and logged unless http, https or mailto).
    void urlLinkOrWeb();

    static void RegisterType(Engine::TypeRegistry& registry);
};
