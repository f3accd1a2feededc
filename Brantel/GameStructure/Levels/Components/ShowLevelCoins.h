#pragma once
// The coins of the level selected when the display starts.

#include "Brantel/GameStructure/Levels/Messages/LevelCoinsChangedMessage.h"
#include "Brantel/UI/Other/Components/AbstractClasses/ShowValueAnimatedMessaging.h"

#include <cstdint>

namespace Brantel::GameStructure::Level::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Components {

class ShowLevelCoins : public UI::Other::Components::AbstractClasses::ShowValueAnimatedMessaging<
                           int32_t, Levels::Messages::LevelCoinsChangedMessage> {
public:
    /// Takes the selected level, then shows its value.
    void Start() override;
    int32_t GetValueFromMessage(Levels::Messages::LevelCoinsChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Levels::ObjectModel::Level> m_item;
};

} // namespace Brantel::GameStructure::Levels::Components
