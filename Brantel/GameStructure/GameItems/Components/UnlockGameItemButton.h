#pragma once
// What both coin-unlock flows share whatever the item kind: the picture and unlock modes, the
// dialogs they open and the direct unlock behind them (the generic unlock button is in
// AbstractClasses).

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"
#include "Brantel/Localisation/ObjectModel/LocalisableSprite.h"
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Brantel/UI/Dialogs/Components/DialogButtonsType.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class AnimatorController;
class GameObject;
class Sprite;
class TypeRegistry;
} // namespace Engine

namespace Brantel::UI::Dialogs::Components {
class DialogInstance;
}

namespace Brantel::GameStructure::GameItems::Components {

class UnlockGameItemButton {
public:
    using LocalisableText = Localisation::ObjectModel::LocalisableText;
    using LocalisableSprite = Localisation::ObjectModel::LocalisableSprite;
    using DialogInstance = UI::Dialogs::Components::DialogInstance;

    /// The picture of a dialog.
    enum class DialogSpriteType : int32_t {
        None = 0,
        /// The item's unlock-window sprite, or its Sprite when it has none.
        FromGameItem = 1,
        /// The given LocalisableSprite, falling back to its default.
        Custom = 2,
    };

    /// How an unlock button chooses its item: the first three draw through the manager, the
    /// last four take the component's context item.
    enum class UnlockModeType : int32_t {
        RandomAll = 0,
        RandomLocked = 1,
        NextLocked = 2,
        Selected = 3,
        ByNumber = 4,
        FromLoop = 5,
        Reference = 6,
    };

    /// The manager's mode for `type`: the same number for the draws, GameItem for the context modes.
    static ObjectModel::GameItemManagerBase::UnlockModeType ConvertToGameItemManagerUnlockMode(UnlockModeType type);

    /// The picture `spriteType` gives for `item` (none for None, or without an item for FromGameItem).
    static Engine::Sprite* DialogSpriteToUse(DialogSpriteType spriteType, const LocalisableSprite& localisableSprite,
                                             ObjectModel::GameItem* item);

    /// The settings of one dialog of a flow.
    struct DialogSettings {
        const LocalisableText* Title = nullptr;
        const LocalisableText* Text1 = nullptr;
        const LocalisableText* Text2 = nullptr;
        /// Texts are formatted with {0} name, {1} description, {2} price of the item; unformatted
        /// texts are shown as their plain values.
        bool Format = true;
        Engine::Sprite* Sprite = nullptr;
        UI::Dialogs::Components::DialogButtonsType Buttons = UI::Dialogs::Components::DialogButtonsType::Ok;
        Engine::GameObject* ContentPrefab = nullptr;
        Engine::Ref<Engine::AnimatorController> ContentAnimatorController;
        /// The content template brings its own buttons.
        bool ContentShowsButtons = false;
    };
    /// Creates the general dialog with the optional content at sibling position 1 and shows it,
    /// destroyed on close. None (logged) when the scene has no dialog manager or the dialog
    /// cannot be made.
    static DialogInstance* ShowDialog(const DialogSettings& settings, ObjectModel::GameItem* item,
                                      std::function<void(DialogInstance&)> doneCallback);

    /// Marks `item` unlocked, writes it and saves the store, when nothing that heard its Unlocked
    /// event did: a flow never takes coins for an item that stays locked. The presentation is left
    /// to the first button that shows the item.
    static void UnlockIfStillLocked(ObjectModel::GameItem& item);

    /// The analytics event localisationBase + ".Unlock" ("Level.Unlock") with the item's number
    /// and the game manager's TimesGamePlayed.
    static void ReportUnlock(const std::string& localisationBase, int32_t number);

    /// Registers both enumerations.
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::Components
