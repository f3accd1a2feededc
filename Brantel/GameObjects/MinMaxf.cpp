#include "Brantel/GameObjects/MinMaxf.h"

#include "Engine/Core/Time.h"

namespace Brantel::GameObjects {

float MinMaxf::RandomValue() const { return Engine::Random::Range(Min, Max); }

} // namespace Brantel::GameObjects
