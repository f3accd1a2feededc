#pragma once

#include "Brantel/GameStructure/Variables/ObjectModel/Variable.h"
#include "Engine/Core/Math.h"

namespace Brantel::GameStructure::Variables::ObjectModel {

/// A designer variable holding an RGBA colour.
class ColorVariable : public Variable<Engine::Color> {};

} // namespace Brantel::GameStructure::Variables::ObjectModel
