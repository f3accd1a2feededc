#pragma once

#include "Brantel/GameStructure/Variables/ObjectModel/Variable.h"
#include <cstdint>

namespace Brantel::GameStructure::Variables::ObjectModel {

/// A designer variable holding a 32-bit int.
class IntVariable : public Variable<int32_t> {};

} // namespace Brantel::GameStructure::Variables::ObjectModel
