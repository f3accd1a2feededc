#include "Brantel/GameObjects/MinMax.h"

#include "Engine/Core/Time.h"

#include <random>

namespace Brantel::GameObjects {

float MinMax::RandomValue() const
{
    if (Max < Min)
        return static_cast<float>(Min);
    // Drawn directly from the shared generator: Min..Max+1 would overflow at the int limit.
    std::uniform_int_distribution<int32_t> draw(Min, Max);
    return static_cast<float>(draw(Engine::Random::Generator()));
}

} // namespace Brantel::GameObjects
