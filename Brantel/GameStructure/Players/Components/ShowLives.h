/*
 * Declares a lives display on top of ShowValueAnimatedMessaging, with int32_t as the value and
 * LivesChangedMessage as its trigger.
 */
#pragma once
// The selected player's lives.

#include "Brantel/GameStructure/Players/Messages/LivesChangedMessage.h"
#include "Brantel/UI/Other/Components/AbstractClasses/ShowValueAnimatedMessaging.h"

#include <cstdint>

namespace Brantel::GameStructure::Player::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::Players::Components {

class ShowLives : public UI::Other::Components::AbstractClasses::ShowValueAnimatedMessaging<
                      int32_t, Players::Messages::LivesChangedMessage> {
public:
    /// Takes the player, then shows its value.
    void Start() override;
    // Accepts null, meaning the present value rather than a change.
    int32_t GetValueFromMessage(Players::Messages::LivesChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // Filled by Start and not replaced afterwards, so requests without a message keep reading that
    // player.
    Engine::Ref<Players::ObjectModel::Player> m_item;
};

} // namespace Brantel::GameStructure::Players::Components
