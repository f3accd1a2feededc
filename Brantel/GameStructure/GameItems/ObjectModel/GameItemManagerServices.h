#pragma once
// What a game item manager needs from the game manager, kept out of the template so the
// manager headers need not see the game manager (which owns managers itself).

#include "Brantel/Messaging/BaseMessage.h"

#include <memory>
#include <string>

namespace Brantel::Messaging {
class Messenger;
}
namespace Brantel::GameStructure::Game::ObjectModel {
class GameConfiguration;
}
namespace Brantel::GameStructure::Players::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::GameItems::ObjectModel {

class GameItem;

namespace GameItemManagerServices {
/// The game manager's selected player, or none (no game manager, or no players yet).
Players::ObjectModel::Player* SelectedPlayer();
/// The game manager's bus, or none.
Messaging::Messenger* Messenger();
/// The shared game configuration.
Game::ObjectModel::GameConfiguration* Configuration();
/// The game manager's SafeQueueMessage.
void QueueMessage(std::unique_ptr<Messaging::BaseMessage> message);
/// The game item asset at `path` with the identifier-base fallbacks; none when there is none.
GameItem* LoadGameItemAsset(const std::string& path);
/// A copy of `original`, owned by the runtime.
GameItem* CloneGameItem(const GameItem& original);
/// A uniformly random index in [0, count).
int32_t RandomIndex(int32_t count);
} // namespace GameItemManagerServices

} // namespace Brantel::GameStructure::GameItems::ObjectModel
