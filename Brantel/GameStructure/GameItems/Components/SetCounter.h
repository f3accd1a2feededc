#pragma once
// Sets a counter of the context item once, at the first frame: back to its configured default,
// or to the given amount of the counter's type.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnableCounter.h"

#include <cstdint>

namespace Brantel::GameStructure::GameItems::Components {

class SetCounter : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    bool UseDefaultAmount = true;
    int32_t IntAmount = 0;
    float FloatAmount = 0;

    void RunMethod(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::Components
