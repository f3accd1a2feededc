/*
 * Shows the coins of one level: the level is taken once in Start, and later values come from coin
 * messages.
 */
#include "Brantel/GameStructure/Levels/Components/ShowLevelCoins.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::GameStructure::Levels::Components {

void ShowLevelCoins::Start()
{
    GameManager* gm = GameManager::Instance();
    // A missing game manager, missing levels or no selection all leave m_item null.
    m_item = gm && gm->Levels() ? gm->Levels()->Selected() : nullptr;
    // Must follow the assignment, since the first value shown is read from m_item.
    ShowValueAnimatedMessaging::Start();
}

int32_t ShowLevelCoins::GetValueFromMessage(Levels::Messages::LevelCoinsChangedMessage* message)
{
    // With no message there is no new amount, so the level's own coins are used, or 0 without a
    // level.
    if (message)
        return message->NewCoins();
    const Levels::ObjectModel::Level* item = m_item.get();
    return item ? item->Coins() : 0;
}

void ShowLevelCoins::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder =
        registry.Class<ShowLevelCoins, Engine::MonoBehaviour>("Brantel.GameStructure.Levels.Components.ShowLevelCoins");
    RegisterMembers(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
