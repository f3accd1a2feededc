#pragma once
// Implemented by actions and conditions that keep scene objects or assets in their settings:
// JSON cannot hold those, so an embedding list entry carries them as an ordered list and hands
// them over after the settings are applied.

#include "Engine/Core/Object.h"

#include <optional>
#include <vector>

namespace Brantel::GameStructure::Game::ObjectModel {

class IScriptableObjectContainerSyncReferences {
public:
    using ObjectReferenceList = std::vector<Engine::Ref<Engine::Object>>;

    virtual ~IScriptableObjectContainerSyncReferences() = default;

    /// Puts the objects back into the settings, in the order the class defines; an element of the
    /// wrong kind is taken as none, and a list of a length the class does not accept is ignored.
    virtual void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) = 0;
    /// The objects in that order; none for a class that keeps no objects.
    virtual std::optional<ObjectReferenceList> GetReferencesForContainer() = 0;
};

} // namespace Brantel::GameStructure::Game::ObjectModel
