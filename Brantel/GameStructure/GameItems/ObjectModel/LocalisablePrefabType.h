#pragma once
// What a game item's localisable object template is for; the numbers are stored in data files.

#include <cstdint>

namespace Brantel::GameStructure::GameItems::ObjectModel {

enum class LocalisablePrefabType : int32_t {
    Custom = 0,
    SelectionMenu = 1,
    InGame = 2,
    UnlockWindow = 3,
    SelectionPreview = 4
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
