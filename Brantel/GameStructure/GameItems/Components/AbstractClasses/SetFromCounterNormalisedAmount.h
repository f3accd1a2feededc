#pragma once
// Feeds the position of a counter between its limits (0 to 1) to the TC component of this
// object, at start, on selection changes and whenever the counter changes.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnableCounter.h"
#include "Engine/Core/GameObject.h"

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class TC>
class SetFromCounterNormalisedAmount : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    void Awake() override
    {
        GameItemContextBaseSelectableTypeRunnableCounter::Awake();
        m_component = Engine::Ref<TC>(gameObject()->template GetComponent<TC>());
    }

    void RunMethod(bool isStart) override
    {
        (void)isStart;
        const ObjectModel::Counter* counter = CounterReference();
        TC* component = m_component.get();
        if (GetGameItem() && counter && component)
            AssignAmount(*component, counter->GetNormalisedAmount());
    }

    /// Applies the amount, 0 at the counter's minimum and 1 at its maximum.
    virtual void AssignAmount(TC& component, float normalisedAmount) = 0;

private:
    Engine::Ref<TC> m_component;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
