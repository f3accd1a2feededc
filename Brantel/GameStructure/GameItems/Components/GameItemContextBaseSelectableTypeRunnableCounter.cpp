/*
 * Ties a selectable-type component to one counter and reruns its work when a change message for
 * that counter arrives. Awake resolves the counter's place, OnEnable picks the message type from
 * the counter's configuration and starts listening, and OnDisable stops. Awake must therefore come
 * before OnEnable. CounterChanged filters the messages, since they arrive for other items and
 * counters as well.
 */
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnableCounter.h"

#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

using Game::ObjectModel::CounterConfiguration;

void GameItemContextBaseSelectableTypeRunnableCounter::Awake()
{
    GameItemContextBaseSelectableTypeRunnable::Awake();
    GameItem* item = GetGameItem();
    m_counterIndex = item ? item->GetCounterIndex(Counter) : -1;
    // The owner is kept only with a valid index, so CounterReference never asks an item for
    // counter -1.
    m_counterOwner = m_counterIndex >= 0 ? item : nullptr;
}

const std::type_info& GameItemContextBaseSelectableTypeRunnableCounter::MessageType() const
{
    const ObjectModel::Counter* counter = CounterReference();
    // A counter that did not resolve falls through to the int message; CounterChanged then ignores
    // what arrives, as it has no counter to compare with.
    if (counter && counter->Configuration().CounterType == CounterConfiguration::CounterTypeEnum::Float)
        return typeid(Messages::CounterFloatAmountChangedMessage);
    return typeid(Messages::CounterIntAmountChangedMessage);
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnEnable()
{
    GameItemContextBaseSelectableTypeRunnable::OnEnable();
    const std::type_info& type = MessageType();
    // The type is remembered only if the listener was really added, so OnDisable removes nothing
    // that was never there.
    if (GameManager::SafeAddListener(type, {this, &GameItemContextBaseSelectableTypeRunnableCounter::CounterChanged}))
        m_listeningTo = &type;
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnDisable()
{
    // The remembered type is used instead of asking MessageType() again, whose answer could differ
    // by now if the counter no longer resolves.
    if (m_listeningTo)
        GameManager::SafeRemoveListener(*m_listeningTo,
                                        {this, &GameItemContextBaseSelectableTypeRunnableCounter::CounterChanged});
    m_listeningTo = nullptr;
    GameItemContextBaseSelectableTypeRunnable::OnDisable();
}

bool GameItemContextBaseSelectableTypeRunnableCounter::CounterChanged(Messaging::BaseMessage& message)
{
    const GameItem* changedItem = nullptr;
    const ObjectModel::Counter* changedCounter = nullptr;
    // One handler serves both message types, so the actual type is found here; a message of
    // neither type leaves both pointers null and causes no run.
    if (auto* intMessage = dynamic_cast<Messages::CounterIntAmountChangedMessage*>(&message)) {
        changedItem = intMessage->GameItem();
        changedCounter = intMessage->Counter();
    } else if (auto* floatMessage = dynamic_cast<Messages::CounterFloatAmountChangedMessage*>(&message)) {
        changedItem = floatMessage->GameItem();
        changedCounter = floatMessage->Counter();
    }
    const ObjectModel::Counter* mine = CounterReference();
    // The item is compared by address and the counter by identifier, so a change to another
    // counter of the same item does not trigger a run.
    if (changedItem && changedCounter && mine && changedItem == GetGameItem() &&
        changedCounter->Identifier() == mine->Identifier())
        Run(false);
    return true;
}

void GameItemContextBaseSelectableTypeRunnableCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameItemContextBaseSelectableTypeRunnableCounter, GameItemContextBaseSelectableTypeRunnable>(
            "Brantel.GameStructure.GameItems.Components.GameItemContextBaseSelectableTypeRunnableCounter")
        .Field("Counter", &GameItemContextBaseSelectableTypeRunnableCounter::Counter);
}

} // namespace Brantel::GameStructure::GameItems::Components
