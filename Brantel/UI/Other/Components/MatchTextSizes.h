#pragma once
// Gives a set of texts one font size: the smallest of the sizes best fit would choose for each
// in its own rectangle, so that every one of them fits and they still look alike.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"
#include "Engine/UI/Text.h"

#include <cstdint>
#include <vector>

namespace Brantel::UI::Other::Components {

class MatchTextSizes : public GameObjects::Components::AbstractClasses::RunOnState {
public:
    std::vector<Engine::Ref<Engine::Text>> TextComponents;
    int32_t MinSize = 10;
    int32_t MaxSize = 40;

    void RunMethod() override;

    /// The size best fit chooses for `text` between `minSize` and `maxSize`: the largest at
    /// which it fits its rectangle, else `minSize`.
    static int32_t BestFitSize(const Engine::Text& text, int32_t minSize, int32_t maxSize);

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Other::Components
