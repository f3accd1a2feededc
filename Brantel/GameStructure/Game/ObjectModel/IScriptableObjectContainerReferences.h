#pragma once
// The stored form of an embedded action or condition: its object references and its settings as
// the text of one JSON object.

#include "Engine/Core/Object.h"

#include <string>
#include <vector>

namespace Brantel::GameStructure::Game::ObjectModel {

class IScriptableObjectContainerReferences {
public:
    using ObjectReferenceList = std::vector<Engine::Ref<Engine::Object>>;

    virtual ~IScriptableObjectContainerReferences() = default;

    virtual const ObjectReferenceList& ObjectReferences() const = 0;
    virtual void SetObjectReferences(ObjectReferenceList objectReferences) = 0;
    virtual const std::string& Data() const = 0;
    virtual void SetData(std::string data) = 0;
};

} // namespace Brantel::GameStructure::Game::ObjectModel
