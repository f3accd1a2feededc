/*
 * Hands the designer's dialog settings to the DialogManager when the object starts; the once-only
 * check is left to ShowOnce, and no record is kept here.
 */
#include "Brantel/UI/Dialogs/Components/ShowDialogOnce.h"

#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Core/Log.h"

namespace Brantel::UI::Dialogs::Components {

void ShowDialogOnce::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShowDialogOnce, Engine::MonoBehaviour>("Brantel.UI.Dialogs.Components.ShowDialogOnce")
        .Field("DialogKey", &ShowDialogOnce::DialogKey)
        .Field("PrefabName", &ShowDialogOnce::PrefabName)
        .Field("TitleKey", &ShowDialogOnce::TitleKey)
        .Field("TextKey", &ShowDialogOnce::TextKey)
        .Field("Text2Key", &ShowDialogOnce::Text2Key)
        .Field("Sprite", &ShowDialogOnce::Sprite);
}

void ShowDialogOnce::Start()
{
    DialogManager* manager = DialogManager::Instance();
    if (!manager) {
        Engine::Log::Warning("ShowDialogOnce: no DialogManager in the scene to show \"" + DialogKey + "\"");
        return;
    }
    // Title and texts go in as localisation keys, with the optionals between them left unset.
    // DialogKey identifies the message, so two components with the same key count as one message.
    manager->ShowOnce(DialogKey, PrefabName, std::nullopt, TitleKey, std::nullopt, TextKey, std::nullopt, Text2Key,
                      Sprite, {}, DialogButtonsType::Ok);
}

} // namespace Brantel::UI::Dialogs::Components
