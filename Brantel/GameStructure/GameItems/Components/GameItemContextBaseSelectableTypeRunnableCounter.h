#pragma once
// A selectable-type context component tied to one named counter of its item: it also runs
// again when that counter's amount changes.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnable.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Brantel/Messaging/BaseMessage.h"

#include <string>
#include <typeinfo>

namespace Brantel::GameStructure::GameItems::Components {

class GameItemContextBaseSelectableTypeRunnableCounter : public GameItemContextBaseSelectableTypeRunnable {
public:
    /// The counter's configured name.
    std::string Counter;

    /// The counter resolved at creation; none when the item or the counter is missing.
    const ObjectModel::Counter* CounterReference() const
    {
        const ObjectModel::GameItem* owner = m_counterOwner.get();
        return owner ? owner->GetCounter(m_counterIndex) : nullptr;
    }

    /// The base creation, then the counter.
    void Awake() override;
    /// Listens for the counter's change messages.
    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    bool CanRun() override { return GetGameItem() && CounterReference(); }

private:
    /// Runs again for a change of this counter of the current item; always handled.
    bool CounterChanged(Messaging::BaseMessage& message);
    const std::type_info& MessageType() const;

    // The counter lives inside its item, which rebuilds its counters when it is initialised
    // again (a change of player): it is found again by its place on every read.
    int32_t m_counterIndex = -1;
    Engine::Ref<ObjectModel::GameItem> m_counterOwner;
    const std::type_info* m_listeningTo = nullptr;
};

} // namespace Brantel::GameStructure::GameItems::Components
