#pragma once

#include "Brantel/GameStructure/Variables/ObjectModel/Variable.h"
#include <string>

namespace Brantel::GameStructure::Variables::ObjectModel {

/// A designer variable holding a text.
class StringVariable : public Variable<std::string> {};

} // namespace Brantel::GameStructure::Variables::ObjectModel
