#pragma once
// Registration of the localisation classes, called by the framework's type registration.

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Localisation {

class LocalisationTypes {
public:
    /// Registers every creatable localisation class (after the engine's types); once per registry.
    static void RegisterTypes(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Localisation
