#pragma once
// The high score of the level selected when the display starts: the best amount of its score counter.

#include "Brantel/GameStructure/Levels/Messages/LevelHighScoreChangedMessage.h"
#include "Brantel/UI/Other/Components/AbstractClasses/ShowValueAnimatedMessaging.h"

#include <cstdint>

namespace Brantel::GameStructure::Level::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Components {

class ShowLevelHighScore : public UI::Other::Components::AbstractClasses::ShowValueAnimatedMessaging<
                               int32_t, Levels::Messages::LevelHighScoreChangedMessage> {
public:
    /// Takes the selected level, then shows its value.
    void Start() override;
    int32_t GetValueFromMessage(Levels::Messages::LevelHighScoreChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Levels::ObjectModel::Level> m_item;
};

} // namespace Brantel::GameStructure::Levels::Components
