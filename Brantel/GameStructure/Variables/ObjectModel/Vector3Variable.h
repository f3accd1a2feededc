#pragma once

#include "Brantel/GameStructure/Variables/ObjectModel/Variable.h"
#include "Engine/Core/Math.h"

namespace Brantel::GameStructure::Variables::ObjectModel {

/// A designer variable holding a 3-component vector.
class Vector3Variable : public Variable<Engine::Vector3> {};

} // namespace Brantel::GameStructure::Variables::ObjectModel
