#pragma once
// The scene's dialog service: finds dialog templates by name (overrides first, then the
// resources folder under "Dialog/"), copies them under itself and shows messages, errors,
// information and messages shown once per installation. Not persistent: one per scene that
// shows dialogs.

#include "Brantel/GameObjects/Components/Singleton.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Brantel/UI/Dialogs/Components/DialogPrefabOverride.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Rendering/Camera.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {

class DialogManager : public GameObjects::Components::Singleton<DialogManager> {
public:
    using OptionalText = DialogInstance::OptionalText;

    /// The general-purpose template, also the fallback for names that cannot be loaded.
    static constexpr const char* GeneralMessage = "GeneralMessage";

    // Designer settings ------------------------------------------------------------------
    /// Camera meant for the dialogs' UI. Kept for scene files only: this engine draws every
    /// canvas over the screen, so no canvas takes a camera.
    Engine::Ref<Engine::Camera> UiCamera;
    /// Templates that take precedence over the resources folder, by name.
    std::vector<DialogPrefabOverride> DialogPrefabOverrides = {{"GeneralMessage", {}}, {"GameFeedbackDialog", {}}};

    /// Dialogs currently shown (each Show adds one, each close takes one away).
    int32_t Count() const { return m_count; }
    void SetCount(int32_t count) { m_count = count; }

    // Operations -------------------------------------------------------------------------
    /// Creates the named template and shows it, destroyed when it closes.
    DialogInstance* Show(const OptionalText& prefabName = std::nullopt, const OptionalText& title = std::nullopt,
                         const OptionalText& titleKey = std::nullopt, const OptionalText& text = std::nullopt,
                         const OptionalText& textKey = std::nullopt, const OptionalText& text2 = std::nullopt,
                         const OptionalText& text2Key = std::nullopt, Engine::Ref<Engine::Sprite> sprite = {},
                         DialogInstance::DoneCallbackType doneCallback = {},
                         DialogButtonsType dialogButtons = DialogButtonsType::Ok,
                         const std::vector<Localisation::ObjectModel::LocalisableText>& buttonText = {});
    /// Shows the dialog only the first time for `dialogKey` on this installation; none after.
    /// The mark ("GeneralMessage." + key) is stored and committed before the dialog shows.
    DialogInstance* ShowOnce(const std::string& dialogKey, const OptionalText& prefab = std::nullopt,
                             const OptionalText& title = std::nullopt, const OptionalText& titleKey = std::nullopt,
                             const OptionalText& text = std::nullopt, const OptionalText& textKey = std::nullopt,
                             const OptionalText& text2 = std::nullopt, const OptionalText& text2Key = std::nullopt,
                             Engine::Ref<Engine::Sprite> sprite = {},
                             DialogInstance::DoneCallbackType doneCallback = {},
                             DialogButtonsType dialogButtons = DialogButtonsType::Ok);
    /// The general template with the error title and an Ok button.
    DialogInstance* ShowError(const OptionalText& text = std::nullopt, const OptionalText& textKey = std::nullopt,
                              const OptionalText& text2 = std::nullopt, const OptionalText& text2Key = std::nullopt,
                              Engine::Ref<Engine::Sprite> sprite = {},
                              DialogInstance::DoneCallbackType doneCallback = {});
    /// The general template with the information title and an Ok button.
    DialogInstance* ShowInfo(const OptionalText& text = std::nullopt, const OptionalText& textKey = std::nullopt,
                             const OptionalText& text2 = std::nullopt, const OptionalText& text2Key = std::nullopt,
                             Engine::Ref<Engine::Sprite> sprite = {},
                             DialogInstance::DoneCallbackType doneCallback = {});

    /// A copy of the named template (none or empty: the general one; unknown: the general one).
    DialogInstance* Create(const OptionalText& prefabName);
    /// A copy of `dialogPrefab`, or of the general template when none is given; none when
    /// neither can be had or the template has no DialogInstance on its root (both logged).
    DialogInstance* Create(Engine::GameObject* dialogPrefab = nullptr);
    /// A dialog with custom content: the content template (or "Content/" + its name) is
    /// copied into the dialog's Content, at `contentSiblingIndex` unless that is -1.
    DialogInstance* Create(Engine::GameObject* prefab, const OptionalText& prefabName,
                           Engine::GameObject* contentPrefab, const OptionalText& contentPrefabName,
                           int32_t contentSiblingIndex = 2,
                           Engine::Ref<Engine::AnimatorController> runtimeAnimatorController = {});

    /// The override for `prefab`, else the resources folder's "Dialog/" + prefab; may be none.
    Engine::GameObject* LoadPrefab(const std::string& prefab) const;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int32_t m_count = 0;
};

} // namespace Brantel::UI::Dialogs::Components
