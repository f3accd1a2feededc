#pragma once
// A per-number level override of master-with-overrides loading.

#include "Brantel/GameStructure/GameItems/ObjectModel/NumberedGameItemReference.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

namespace Brantel::GameStructure::Levels::ObjectModel {

using NumberedLevelReference = GameItems::ObjectModel::NumberedGameItemReference<Level>;

} // namespace Brantel::GameStructure::Levels::ObjectModel
