#pragma once
// A filled picture (a bar) that follows a counter: empty at its minimum, full at its maximum.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetFromCounterNormalisedAmount.h"
#include "Engine/UI/Image.h"

namespace Brantel::GameStructure::GameItems::Components {

class SetImageFillFromCounter : public AbstractClasses::SetFromCounterNormalisedAmount<Engine::Image> {
public:
    void AssignAmount(Engine::Image& image, float normalisedAmount) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::Components
