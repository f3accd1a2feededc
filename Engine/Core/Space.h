#pragma once
// The axes a movement or rotation is measured along.

#include <cstdint>

namespace Engine {

enum class Space : int32_t { World = 0, Self = 1 };

} // namespace Engine
