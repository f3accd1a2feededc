#pragma once
// One object template of a game item, per language, addressed by its purpose or (for Custom
// entries) by its name.

#include "Brantel/GameStructure/GameItems/ObjectModel/LocalisablePrefabType.h"
#include "Brantel/Localisation/ObjectModel/LocalisablePrefab.h"

#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {

struct LocalisablePrefabEntry {
    ObjectModel::LocalisablePrefabType LocalisablePrefabType = ObjectModel::LocalisablePrefabType::Custom;
    std::string Name;
    Localisation::ObjectModel::LocalisablePrefab LocalisablePrefab;

    /// The fields as designer files name them.
    static void DescribeFields(Engine::RecordFields<LocalisablePrefabEntry>& fields)
    {
        fields.Field("LocalisablePrefabType", &LocalisablePrefabEntry::LocalisablePrefabType)
            .Field("Name", &LocalisablePrefabEntry::Name)
            .Field("LocalisablePrefab", &LocalisablePrefabEntry::LocalisablePrefab);
    }
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
