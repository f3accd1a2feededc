#pragma once
// Registration of the localisation classes and the ".csv" table file kind, called by the
// framework's type registration.

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Localisation {

class LocalisationTypes {
public:
    /// Registers every creatable localisation class and the table file kind (after the engine's
    /// types); part of Brantel::RegisterBrantelTypes.
    static void RegisterTypes(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Localisation
