#pragma once
// The component on the root of every dialog template: fills in the template's named parts,
// shows and hides its body, makes text buttons on demand and tells its owner which button
// closed it.
//
// Template layout, matched by exact name (inactive objects included): "Dialog" (the body,
// unless the root has exactly one child, which is then the body), "Content" under the body,
// "ph_Title", "ph_Image", "ph_Text", "ph_Text2", the ready-made "OkButton", "CancelButton",
// "YesButton", "NoButton", and "TextButton", the template copied for generated buttons.

#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Brantel/UI/Dialogs/Components/DialogButtonsType.h"
#include "Brantel/UI/Dialogs/Components/DialogResultType.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class TypeRegistry;
} // namespace Engine

namespace Brantel::UI::Dialogs::Components {

class DialogInstance : public Engine::MonoBehaviour {
public:
    /// Asked before a button closes the dialog with the result that button would set and its
    /// custom code (-1 for the four fixed buttons); false keeps the dialog open.
    using ValidationCallbackType = std::function<bool(DialogInstance&, DialogResultType, int32_t)>;
    /// Called once when the dialog closes, with the dialog, whose result can be read.
    using DoneCallbackType = std::function<void(DialogInstance&)>;
    using OptionalText = std::optional<std::string>;

    // Designer settings ------------------------------------------------------------------
    /// Show the dialog (with the template's own buttons) when it first becomes active.
    bool ShowOnStart = false;
    /// The visible body that is activated and deactivated; found at creation when unset.
    Engine::Ref<Engine::GameObject> Target;
    /// Container for custom content inside the body; found at creation when unset.
    Engine::Ref<Engine::GameObject> Content;
    /// The animator on Content, if any.
    Engine::Ref<Engine::Animator> ContentAnimator;
    /// Custom content copied into Content by DialogManager::Create.
    Engine::Ref<Engine::GameObject> CustomContentItem;

    // State --------------------------------------------------------------------------------
    ValidationCallbackType ValidationCallback;
    DoneCallbackType DoneCallback;
    /// How the dialog was closed; Ok from each Show on.
    DialogResultType DialogResult = DialogResultType::Ok;
    /// The code given to DoneCustom (the index of a generated text button).
    int32_t DialogResultCustom = 0;

    Engine::GameObject* DialogGameObject() const { return Target.get(); }
    void SetDialogGameObject(Engine::GameObject* body) { Target = body; }
    bool IsShown() const { return m_isShown; }
    void SetIsShown(bool shown) { m_isShown = shown; }

    // Operations -------------------------------------------------------------------------
    /// Fills in and shows the dialog. A key (neither none nor empty) wins over its plain text;
    /// an absent text hides its widget, an absent title leaves the template's. Buttons of the
    /// given kind are taken from the template when it has them all, else generated.
    void Show(const OptionalText& title = std::nullopt, const OptionalText& titleKey = std::nullopt,
              const OptionalText& text = std::nullopt, const OptionalText& textKey = std::nullopt,
              const OptionalText& text2 = std::nullopt, const OptionalText& text2Key = std::nullopt,
              Engine::Ref<Engine::Sprite> sprite = {}, DoneCallbackType doneCallback = {}, bool destroyOnClose = true,
              DialogButtonsType dialogButtons = DialogButtonsType::Custom,
              const std::vector<Localisation::ObjectModel::LocalisableText>& buttonText = {},
              ValidationCallbackType validationCallback = {});

    /// Close with that result, unless the validation callback refuses it.
    void DoneOk();
    void DoneCancel();
    void DoneYes();
    void DoneNo();
    /// Close with Custom and `customReturnCode`, unless the validation callback refuses it.
    void DoneCustom(int32_t customReturnCode);
    /// Close with the current result, without asking the validation callback.
    void Done();
    /// Closes this dialog and then shows `dialogInstance` with its template's own buttons.
    void SwapTo(DialogInstance* dialogInstance);

    /// Adds a copy of the "TextButton" template after it among its siblings, labelled with
    /// the text's value; none when the template has no "TextButton".
    Engine::GameObject* CreateTextButton(const Localisation::ObjectModel::LocalisableText& localisableText);

    /// The template generated buttons are copied from, found at creation.
    Engine::GameObject* TextButtonTemplate() const { return _textTemplateButton.get(); }

    void Awake() override;
    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Close(DialogResultType result, int32_t customCode);
    void Finish();
    void SetUpButtons(DialogButtonsType buttons,
                      const std::vector<Localisation::ObjectModel::LocalisableText>& buttonText);
    /// Activates every named ready-made button when all exist; false (nothing changed) otherwise.
    bool ActivateReadyMadeButtons(std::initializer_list<const char*> names);
    void CreateTextButton(const char* key, void (DialogInstance::*done)());
    /// Counts one more show in the manager's count; without a manager, warns once for this dialog.
    void CountShow();
    /// Takes one of this dialog's counted shows back out of the manager's count.
    void UncountShow();
    Engine::GameObject* Find(std::string_view name) const;

    DialogButtonsType _dialogButtons = DialogButtonsType::Custom;
    Engine::Ref<DialogInstance> _swapToDialogInstance;
    bool _destroyOnClose = false;
    Engine::Ref<Engine::GameObject> _textTemplateButton;
    bool m_isShown = false;
    bool m_warnedNoManager = false;
    // Shows this dialog added to the manager's count. A body active from the start was never
    // counted, so closing it must not take the count below what is really shown.
    int32_t m_countedShows = 0;
};

} // namespace Brantel::UI::Dialogs::Components
