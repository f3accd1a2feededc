#pragma once

#include "Brantel/GameStructure/Variables/ObjectModel/Variable.h"
#include "Engine/Core/Math.h"

namespace Brantel::GameStructure::Variables::ObjectModel {

/// A designer variable holding a 2-component vector.
class Vector2Variable : public Variable<Engine::Vector2> {};

} // namespace Brantel::GameStructure::Variables::ObjectModel
