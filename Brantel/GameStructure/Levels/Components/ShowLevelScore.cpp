/*
 * Shows the score of the level that is selected when the display starts, then follows score
 * messages.
 */
#include "Brantel/GameStructure/Levels/Components/ShowLevelScore.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::GameStructure::Levels::Components {

void ShowLevelScore::Start()
{
    GameManager* gm = GameManager::Instance();
    // Each step is tested before the next is used, so a scene without a game manager or levels
    // ends with a null m_item.
    m_item = gm && gm->Levels() ? gm->Levels()->Selected() : nullptr;
    // Comes last because the first display reads the level stored above.
    ShowValueAnimatedMessaging::Start();
}

int32_t ShowLevelScore::GetValueFromMessage(Levels::Messages::LevelScoreChangedMessage* message)
{
    if (message)
        return message->NewScore();
    // Reached when there is no message to read, as for the first display; no level gives 0.
    const Levels::ObjectModel::Level* item = m_item.get();
    return item ? item->Score() : 0;
}

void ShowLevelScore::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder =
        registry.Class<ShowLevelScore, Engine::MonoBehaviour>("Brantel.GameStructure.Levels.Components.ShowLevelScore");
    RegisterMembers(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
