/*
 * Builds dialogs from templates and shows them. The showing calls (Show, ShowOnce, ShowError,
 * ShowInfo) end in Show, which gets its dialog from Create and hands the texts, sprite and
 * callback on to it. The Create overloads narrow down to the one taking a template object, which
 * falls back to the general template, copies it under this manager and checks for a
 * DialogInstance. Templates and custom content are both looked up through LoadPrefab, so overrides
 * apply to either. Callers must expect a null result when no usable template is found.
 */
#include "Brantel/UI/Dialogs/Components/DialogManager.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Core/Log.h"

namespace Brantel::UI::Dialogs::Components {

namespace {

// An empty string counts as no name, so Create goes to the general template instead of looking up
// the bare "Dialog/" path.
bool HasName(const std::optional<std::string>& name) { return name && !name->empty(); }

} // namespace

void DialogManager::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<DialogManager, Engine::MonoBehaviour>("Brantel.UI.Dialogs.Components.DialogManager")
        .Field("UiCamera", &DialogManager::UiCamera)
        .Field("DialogPrefabOverrides", &DialogManager::DialogPrefabOverrides);
}

DialogInstance* DialogManager::Show(const OptionalText& prefabName, const OptionalText& title,
                                    const OptionalText& titleKey, const OptionalText& text, const OptionalText& textKey,
                                    const OptionalText& text2, const OptionalText& text2Key,
                                    Engine::Ref<Engine::Sprite> sprite, DialogInstance::DoneCallbackType doneCallback,
                                    DialogButtonsType dialogButtons,
                                    const std::vector<Localisation::ObjectModel::LocalisableText>& buttonText)
{
    // Null when no template could be had; the callback is then dropped without being called, and
    // the caller sees the null.
    DialogInstance* dialog = Create(prefabName);
    if (dialog)
        dialog->Show(title, titleKey, text, textKey, text2, text2Key, sprite, std::move(doneCallback), true,
                     dialogButtons, buttonText);
    return dialog;
}

DialogInstance* DialogManager::ShowOnce(const std::string& dialogKey, const OptionalText& prefab,
                                        const OptionalText& title, const OptionalText& titleKey,
                                        const OptionalText& text, const OptionalText& textKey,
                                        const OptionalText& text2, const OptionalText& text2Key,
                                        Engine::Ref<Engine::Sprite> sprite,
                                        DialogInstance::DoneCallbackType doneCallback, DialogButtonsType dialogButtons)
{
    using Preferences::PreferencesFactory;
    // A dialogKey of "Welcome" gives the preference "GeneralMessage.Welcome". The prefix is the
    // same whichever template is passed in prefab, so two templates sharing a dialogKey also share
    // one mark.
    const std::string key = std::string(GeneralMessage) + "." + dialogKey;
    if (PreferencesFactory::GetInt(key, 0) != 0)
        return nullptr;
    // Marked and committed first, so a crash while the dialog is up does not show it again.
    PreferencesFactory::SetInt(key, 1);
    // From here on the key counts as shown, even if Show returns null. A null result can therefore
    // mean either an earlier showing or a missing template.
    PreferencesFactory::Save();
    return Show(prefab, title, titleKey, text, textKey, text2, text2Key, sprite, std::move(doneCallback),
                dialogButtons);
}

DialogInstance* DialogManager::ShowError(const OptionalText& text, const OptionalText& textKey,
                                         const OptionalText& text2, const OptionalText& text2Key,
                                         Engine::Ref<Engine::Sprite> sprite,
                                         DialogInstance::DoneCallbackType doneCallback)
{
    // The title goes in as a localisation key with no literal title, so the wording comes from the
    // localisation data.
    return Show(std::string(GeneralMessage), std::nullopt, std::string("GeneralMessage.Error.Title"), text, textKey,
                text2, text2Key, sprite, std::move(doneCallback), DialogButtonsType::Ok);
}

DialogInstance* DialogManager::ShowInfo(const OptionalText& text, const OptionalText& textKey,
                                        const OptionalText& text2, const OptionalText& text2Key,
                                        Engine::Ref<Engine::Sprite> sprite,
                                        DialogInstance::DoneCallbackType doneCallback)
{
    return Show(std::string(GeneralMessage), std::nullopt, std::string("GeneralMessage.Info.Title"), text, textKey,
                text2, text2Key, sprite, std::move(doneCallback), DialogButtonsType::Ok);
}

DialogInstance* DialogManager::Create(const OptionalText& prefabName)
{
    // Both branches yield a pointer, which selects the overload below. A name that cannot be
    // loaded arrives there as null, just like no name at all.
    return Create(HasName(prefabName) ? LoadPrefab(*prefabName) : nullptr);
}

DialogInstance* DialogManager::Create(Engine::GameObject* dialogPrefab)
{
    // The single place where the fallback happens; callers can pass null freely.
    if (!dialogPrefab)
        dialogPrefab = LoadPrefab(GeneralMessage);
    if (!dialogPrefab) {
        Engine::Log::Error("DialogManager: no dialog template \"Dialog/GeneralMessage\" in the resources folder");
        return nullptr;
    }
    // The copy is made a child of this manager, so it goes when the manager's object is destroyed.
    Engine::GameObject* copy = Engine::Instantiate(dialogPrefab, transform(), false);
    // Drops any offset stored in the template, so the dialog sits at the manager's origin.
    copy->transform()->SetLocalPosition(Engine::Vector3(0));
    auto* dialog = copy->GetComponent<DialogInstance>();
    if (!dialog) {
        Engine::Log::Error("DialogManager: the dialog template \"" + dialogPrefab->name() +
                           "\" has no DialogInstance on its root");
        // The copy is already in the scene, so it has to be removed here or it would stay behind
        // with nobody holding it. The null dialog is then returned.
        Engine::Object::Destroy(copy);
    }
    return dialog;
}

DialogInstance* DialogManager::Create(Engine::GameObject* prefab, const OptionalText& prefabName,
                                      Engine::GameObject* contentPrefab, const OptionalText& contentPrefabName,
                                      int32_t contentSiblingIndex,
                                      Engine::Ref<Engine::AnimatorController> runtimeAnimatorController)
{
    // An explicit template wins over the name; the name is not consulted when prefab is set.
    DialogInstance* dialog = prefab ? Create(prefab) : Create(prefabName);
    if (!dialog)
        return nullptr;
    // The name "Shop" is looked up as "Content/Shop", which is also the Path an override must
    // carry, and otherwise loads "Dialog/Content/Shop".
    if (!contentPrefab && contentPrefabName)
        contentPrefab = LoadPrefab("Content/" + *contentPrefabName);
    if (contentPrefab && dialog->Content) {
        Engine::GameObject* content = Engine::Instantiate(contentPrefab, dialog->Content->transform(), false);
        // Gives the copy the template's exact name, so that lookups by name below the dialog can
        // find it.
        content->SetName(contentPrefab->name());
        content->transform()->SetLocalPosition(Engine::Vector3(0));
        if (contentSiblingIndex != -1)
            content->transform()->SetSiblingIndex(contentSiblingIndex);
        dialog->CustomContentItem = content;
    } else if (contentPrefab) {
        // A missing Content is not fatal: the dialog is still returned, without the custom part.
        Engine::Log::Warning("DialogManager: the dialog \"" + dialog->gameObject()->name() +
                             "\" has no \"Content\" for its custom content");
    }
    if (runtimeAnimatorController && dialog->ContentAnimator)
        dialog->ContentAnimator->SetRuntimeAnimatorController(runtimeAnimatorController);
    return dialog;
}

// The first override with a matching Path and a set Prefab wins. An entry whose Prefab is unset is
// passed over, so the default entries change nothing until a template is assigned to them.
Engine::GameObject* DialogManager::LoadPrefab(const std::string& prefab) const
{
    for (const DialogPrefabOverride& entry : DialogPrefabOverrides)
        if (entry.Path == prefab && entry.Prefab)
            return entry.Prefab.get();
    return GameStructure::GameManager::LoadResource<Engine::GameObject>("Dialog/" + prefab);
}

} // namespace Brantel::UI::Dialogs::Components
