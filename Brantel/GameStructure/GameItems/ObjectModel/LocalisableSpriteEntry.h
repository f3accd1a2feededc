#pragma once
// One picture of a game item, per language, addressed by its purpose or (for Custom entries) by
// its name.

#include "Brantel/GameStructure/GameItems/ObjectModel/LocalisableSpriteType.h"
#include "Brantel/Localisation/ObjectModel/LocalisableSprite.h"

#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {

struct LocalisableSpriteEntry {
    ObjectModel::LocalisableSpriteType LocalisableSpriteType = ObjectModel::LocalisableSpriteType::Custom;
    std::string Name;
    Localisation::ObjectModel::LocalisableSprite LocalisableSprite;

    /// The fields as designer files name them.
    static void DescribeFields(Engine::RecordFields<LocalisableSpriteEntry>& fields)
    {
        fields.Field("LocalisableSpriteType", &LocalisableSpriteEntry::LocalisableSpriteType)
            .Field("Name", &LocalisableSpriteEntry::Name)
            .Field("LocalisableSprite", &LocalisableSpriteEntry::LocalisableSprite);
    }
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
