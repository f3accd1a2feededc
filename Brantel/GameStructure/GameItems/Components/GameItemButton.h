#pragma once
// What every game item button shares whatever its item kind: the selection modes and the
// display work that does not depend on the kind (the generic button is in AbstractClasses).

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
class TypeRegistry;
} // namespace Engine

namespace Brantel::GameStructure::GameItems::ObjectModel {
class GameItem;
}
namespace Brantel::GameStructure::Players::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::GameItems::Components {

class GameItemButton {
public:
    /// What a click does.
    enum class SelectionModeType : int32_t {
        /// A click on an unlocked item selects it and may open a scene.
        ClickThrough = 0,
        /// A click selects the item, locked or not, and the selected item is highlighted.
        Select = 1,
    };

    /// The display parts found by child name in legacy display mode; each may be none.
    struct Parts {
        Engine::Ref<Engine::GameObject> Highlight;
        Engine::Ref<Engine::Image> Sprite;
        Engine::Ref<Engine::GameObject> Lock;
        Engine::Ref<Engine::GameObject> HighScore;
        Engine::Ref<Engine::GameObject> ValueToUnlock;
        Engine::Ref<Engine::Text> ValueToUnlockAmount;
    };
    /// Finds the parts under `button` (inactive objects included).
    static Parts FindParts(Engine::GameObject* button);

    /// Name, picture, lock, high score and price of `item` on the parts under `button`; the
    /// highlight only in Select mode, on when `selected`.
    static void ShowItem(Engine::GameObject* button, ObjectModel::GameItem& item, const Parts& parts,
                         SelectionModeType selectionMode, bool selected);

    /// The colour of a price text for `coins` against `valueToUnlock`.
    static Engine::Color PriceColour(int32_t coins, int32_t valueToUnlock, Engine::Color canUnlock,
                                     Engine::Color cantUnlock)
    {
        return coins < valueToUnlock ? cantUnlock : canUnlock;
    }

    /// The game manager's player; none without a game manager.
    static Players::ObjectModel::Player* GamePlayer();
    /// Opens the scene `sceneFormat` names with {0} = `number`, through the game manager's
    /// transitions (and so its identifier base).
    static void OpenScene(const std::string& sceneFormat, int32_t number);

    /// Registers SelectionModeType.
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::Components
