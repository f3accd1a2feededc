#pragma once

#include "Brantel/GameStructure/Variables/ObjectModel/Variable.h"

namespace Brantel::GameStructure::Variables::ObjectModel {

/// A designer variable holding a flag.
class BoolVariable : public Variable<bool> {};

} // namespace Brantel::GameStructure::Variables::ObjectModel
