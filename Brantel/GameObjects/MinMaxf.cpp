#include "Brantel/GameObjects/MinMaxf.h"

#include "Engine/Core/Time.h"

namespace Brantel::GameObjects {

float MinMaxf::RandomValue() const
{
    // The engine's draw would swap reversed ends; the ranges' rule is to take them as given.
    if (Max < Min)
        return Min;
    return Engine::Random::Range(Min, Max);
}

} // namespace Brantel::GameObjects
