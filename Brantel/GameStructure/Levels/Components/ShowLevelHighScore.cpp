/*
 * Shows the high score of one level: Start fixes which level, and each high score message then
 * brings the new value.
 */
#include "Brantel/GameStructure/Levels/Components/ShowLevelHighScore.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::GameStructure::Levels::Components {

void ShowLevelHighScore::Start()
{
    // The level is chosen here once, so selecting another level later does not change m_item.
    GameManager* gm = GameManager::Instance();
    m_item = gm && gm->Levels() ? gm->Levels()->Selected() : nullptr;
    // The base Start shows the first value, so m_item has to be set by now.
    ShowValueAnimatedMessaging::Start();
}

int32_t ShowLevelHighScore::GetValueFromMessage(Levels::Messages::LevelHighScoreChangedMessage* message)
{
    // The message's value wins when there is one; otherwise the stored level is asked, and 0
    // stands for no level.
    if (message)
        return message->NewHighScore();
    const Levels::ObjectModel::Level* item = m_item.get();
    return item ? item->HighScore() : 0;
}

void ShowLevelHighScore::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<ShowLevelHighScore, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Levels.Components.ShowLevelHighScore");
    RegisterMembers(builder);
}

} // namespace Brantel::GameStructure::Levels::Components
