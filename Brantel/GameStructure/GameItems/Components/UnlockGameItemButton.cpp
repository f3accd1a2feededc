/*
 * Carries the steps a coin-unlock flow needs around an item: translating the button's mode for the
 * item manager, picking a picture, opening a dialog, making sure the item ends up unlocked and
 * reporting it. The functions are static and keep no state between calls, so their order is the
 * caller's. ShowDialog resolves the texts through TextFor and Paragraph before handing them over,
 * while UnlockIfStillLocked acts on the item and the preference store alone.
 */
#include "Brantel/GameStructure/GameItems/Components/UnlockGameItemButton.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Services/Analytics/Analytics.h"
#include "Engine/Rendering/Sprite.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brantel::GameStructure::GameItems::Components {

using UI::Dialogs::Components::DialogButtonsType;
using UI::Dialogs::Components::DialogManager;

ObjectModel::GameItemManagerBase::UnlockModeType
UnlockGameItemButton::ConvertToGameItemManagerUnlockMode(UnlockModeType type)
{
    using ManagerMode = ObjectModel::GameItemManagerBase::UnlockModeType;
    switch (type) {
    case UnlockModeType::RandomAll:
        return ManagerMode::RandomAll;
    case UnlockModeType::RandomLocked:
        return ManagerMode::RandomLocked;
    case UnlockModeType::NextLocked:
        return ManagerMode::NextLocked;
    case UnlockModeType::Selected:
    case UnlockModeType::ByNumber:
    case UnlockModeType::FromLoop:
    case UnlockModeType::Reference:
        return ManagerMode::GameItem;
    }
    // Reached when type holds a number outside the enumeration, such as 9; the switch has no
    // default, so a compiler can still warn about a new mode left out.
    return ManagerMode::GameItem;
}

Engine::Sprite* UnlockGameItemButton::DialogSpriteToUse(DialogSpriteType spriteType,
                                                        const LocalisableSprite& localisableSprite,
                                                        ObjectModel::GameItem* item)
{
    switch (spriteType) {
    case DialogSpriteType::None:
        return nullptr;
    case DialogSpriteType::FromGameItem: {
        if (!item)
            return nullptr;
        Engine::Sprite* sprite = item->GetSpriteByType(ObjectModel::LocalisableSpriteType::UnlockWindow);
        return sprite ? sprite : item->Sprite();
    }
    case DialogSpriteType::Custom:
        return localisableSprite.GetSprite(true).get();
    }
    return nullptr;
}

namespace {

std::optional<std::string> TextFor(const Localisation::ObjectModel::LocalisableText* text, bool format,
                                   ObjectModel::GameItem* item)
{
    if (!text)
        return std::nullopt;
    // Without an item there is nothing to fill in, so a text such as "Buy {0}" is returned with
    // its placeholder.
    if (!format || !item)
        return text->GetValue();
    const std::optional<std::string> name = item->Name();
    const std::optional<std::string> description = item->Description();
    // A missing name or description still occupies its slot as nullptr, so the price stays at {2}:
    // an item with no description and a price of 50 passes its name, nullptr and 50.
    return text->FormatValue({name ? Text::FormatArgument(*name) : nullptr,
                              description ? Text::FormatArgument(*description) : nullptr, item->ValueToUnlock});
}

// A paragraph whose text comes out empty is left out, so its widget is hidden.
std::optional<std::string> Paragraph(std::optional<std::string> text)
{
    if (text && text->empty())
        return std::nullopt;
    return text;
}

} // namespace

UnlockGameItemButton::DialogInstance*
UnlockGameItemButton::ShowDialog(const DialogSettings& settings, ObjectModel::GameItem* item,
                                 std::function<void(DialogInstance&)> doneCallback)
{
    DialogManager* manager = DialogManager::Instance();
    // doneCallback is not called on this path or when Create fails below, so a caller whose flow
    // continues there has to check the result for null.
    if (!manager) {
        Debugging::MyDebug::LogWarning("No DialogManager in the scene, so the unlock dialog cannot be shown.");
        return nullptr;
    }
    DialogInstance* dialog = manager->Create(nullptr, std::nullopt, settings.ContentPrefab, std::nullopt, 1,
                                             settings.ContentAnimatorController);
    if (!dialog)
        return nullptr;
    const DialogButtonsType buttons = settings.ContentShowsButtons ? DialogButtonsType::Custom : settings.Buttons;
    // The title falls back to an empty string, whereas an absent or empty paragraph is passed as
    // nullopt. doneCallback is moved from here and must not be used afterwards.
    dialog->Show(TextFor(settings.Title, settings.Format, item).value_or(std::string()), std::nullopt,
                 Paragraph(TextFor(settings.Text1, settings.Format, item)), std::nullopt,
                 Paragraph(TextFor(settings.Text2, settings.Format, item)), std::nullopt,
                 Engine::Ref<Engine::Sprite>(settings.Sprite), std::move(doneCallback), true, buttons);
    return dialog;
}

void UnlockGameItemButton::UnlockIfStillLocked(ObjectModel::GameItem& item)
{
    // Makes the call repeatable: an item that a listener has already unlocked is neither written
    // nor saved again.
    if (item.IsUnlocked())
        return;
    // The flag has to be set before UpdatePlayerPrefs writes the item, and Save comes last so that
    // the store it commits includes that write.
    item.SetIsUnlocked(true);
    item.UpdatePlayerPrefs();
    Preferences::PreferencesFactory::Save();
}

void UnlockGameItemButton::ReportUnlock(const std::string& localisationBase, int32_t number)
{
    // Without a game manager the event is still sent, with timesplayed as 0.
    const GameManager* gameManager = GameManager::Instance();
    Engine::Analytics::CustomEvent(
        localisationBase + ".Unlock",
        {{"number", number}, {"timesplayed", gameManager ? gameManager->TimesGamePlayed() : 0}});
}

void UnlockGameItemButton::RegisterType(Engine::TypeRegistry& registry)
{
    using Sprite = DialogSpriteType;
    registry.Enum<Sprite>("Brantel.GameStructure.GameItems.Components.UnlockGameItemButton.DialogSpriteType",
                          {{"None", Sprite::None}, {"FromGameItem", Sprite::FromGameItem}, {"Custom", Sprite::Custom}});
    using Mode = UnlockModeType;
    registry.Enum<Mode>("Brantel.GameStructure.GameItems.Components.UnlockGameItemButton.UnlockModeType",
                        {{"RandomAll", Mode::RandomAll},
                         {"RandomLocked", Mode::RandomLocked},
                         {"NextLocked", Mode::NextLocked},
                         {"Selected", Mode::Selected},
                         {"ByNumber", Mode::ByNumber},
                         {"FromLoop", Mode::FromLoop},
                         {"Reference", Mode::Reference}});
}

} // namespace Brantel::GameStructure::GameItems::Components
