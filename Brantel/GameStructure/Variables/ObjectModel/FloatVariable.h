#pragma once

#include "Brantel/GameStructure/Variables/ObjectModel/Variable.h"

namespace Brantel::GameStructure::Variables::ObjectModel {

/// A designer variable holding a float.
class FloatVariable : public Variable<float> {};

} // namespace Brantel::GameStructure::Variables::ObjectModel
