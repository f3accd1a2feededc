/*
 * Fills a button's child objects from a game item and gives buttons their shared access to the
 * player, scenes and templates. FindParts looks the children up by name once, and ShowItem then
 * writes the item's state to whichever of them exist, so a button template may leave out any part.
 * All functions are static or free and keep no state, so the caller holds the Parts between calls.
 */
#include "Brantel/GameStructure/GameItems/Components/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/CreateGameItemButtons.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Text/CompositeFormat.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <string>
#include <utility>

namespace Brantel::GameStructure::GameItems::Components {

using GameObjects::GameObjectHelper;

GameItemButton::Parts GameItemButton::FindParts(Engine::GameObject* button)
{
    Parts parts;
    parts.Highlight = GameObjectHelper::GetChildNamedGameObject(button, "Highlight", true);
    parts.Sprite = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Image>(button, "Sprite", true);
    parts.Lock = GameObjectHelper::GetChildNamedGameObject(button, "Lock", true);
    parts.HighScore = GameObjectHelper::GetChildNamedGameObject(button, "HighScore", true);
    parts.ValueToUnlock = GameObjectHelper::GetChildNamedGameObject(button, "ValueToUnlock", true);
    // The amount text is searched for under the price object, not the button, so without a
    // ValueToUnlock child it stays none.
    if (Engine::GameObject* price = parts.ValueToUnlock.get())
        parts.ValueToUnlockAmount =
            GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Text>(price, "ValueToUnlockAmount", true);
    return parts;
}

void GameItemButton::ShowItem(Engine::GameObject* button, ObjectModel::GameItem& item, const Parts& parts,
                              SelectionModeType selectionMode, bool selected)
{
    // An item that is unlocked but whose unlock animation has not been shown yet still looks
    // locked: the lock and, for a coin item, the price stay visible until then.
    const bool shownUnlocked = item.IsUnlocked() && item.IsUnlockedAnimationShown();
    // The name text is not one of the Parts, so it is looked up on every call; an item without a
    // name shows an empty text.
    if (auto* name = GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Text>(button, "Name", true))
        name->SetText(item.Name().value_or(std::string()));
    if (Engine::Image* picture = parts.Sprite.get()) {
        // The selection menu picture is preferred, and the item's general sprite stands in when
        // there is none.
        Engine::Sprite* sprite = item.GetSpriteByType(ObjectModel::LocalisableSpriteType::SelectionMenu);
        picture->SetSprite(Engine::Ref<Engine::Sprite>(sprite ? sprite : item.Sprite()));
    }
    if (Engine::GameObject* lock = parts.Lock.get())
        lock->SetActive(!shownUnlocked);
    if (Engine::GameObject* highScore = parts.HighScore.get()) {
        // This follows the unlocked state alone, so the high score can be visible while the lock
        // is still shown.
        highScore->SetActive(item.IsUnlocked());
        if (auto* text =
                GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Text>(highScore, "HighScoreText", true))
            text->SetText(std::to_string(item.HighScore()));
    }
    if (Engine::GameObject* price = parts.ValueToUnlock.get()) {
        // The price needs both conditions: the item still looks locked and it can be unlocked with
        // coins.
        price->SetActive(!shownUnlocked && item.UnlockWithCoins);
        if (Engine::Text* amount = parts.ValueToUnlockAmount.get()) {
            // Appended in two steps: the release build's overflow check misreads the one-line sum.
            std::string text = "x";
            // A ValueToUnlock of 250 reads "x250".
            text += std::to_string(item.ValueToUnlock);
            amount->SetText(std::move(text));
        }
    }
    // In ClickThrough mode the highlight object is left exactly as the template has it, neither
    // shown nor hidden.
    if (selectionMode == SelectionModeType::Select)
        if (Engine::GameObject* highlight = parts.Highlight.get())
            highlight->SetActive(selected);
}

Players::ObjectModel::Player* GameItemButton::GamePlayer()
{
    GameManager* gameManager = GameManager::Instance();
    return gameManager ? gameManager->Player() : nullptr;
}

void GameItemButton::OpenScene(const std::string& sceneFormat, int32_t number)
{
    // A sceneFormat of "Level{0}" with number 3 loads "Level3".
    GameManager::LoadSceneWithTransitions(Text::CompositeFormat::Format(sceneFormat, {number}));
}

// Hands back whatever the game manager loads as a GameObject under this name; the caller must
// handle a missing template.
Engine::GameObject* LoadDefaultButtonTemplate(const std::string& name)
{
    return GameManager::LoadResource<Engine::GameObject>(name);
}

void GameItemButton::RegisterType(Engine::TypeRegistry& registry)
{
    using Mode = SelectionModeType;
    // The modes are listed by hand, so a new enumerator must be added here too for the registry to
    // know its name.
    registry.Enum<Mode>("Brantel.GameStructure.GameItems.Components.GameItemButton.SelectionModeType",
                        {{"ClickThrough", Mode::ClickThrough}, {"Select", Mode::Select}});
}

} // namespace Brantel::GameStructure::GameItems::Components
