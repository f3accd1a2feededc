/*
 * Runs a dialog from opening to closing. Show stores the callbacks, fills the named widgets, sets
 * up the buttons and then activates the body; it relies on Awake having found the body and the
 * button template. A button click comes back through a Done method to Close, where validation may
 * refuse it, and then to Finish. Done and SwapTo go straight to Finish, so validation is not
 * asked. Finish calls the owner, hides the body and opens the dialog waiting to be swapped in, if
 * any.
 */
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Brantel/UI/Other/UIHelper.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/Core/Log.h"

namespace Brantel::UI::Dialogs::Components {

using GameObjects::GameObjectHelper;
using Localisation::GlobalLocalisation;
using Localisation::ObjectModel::LocalisableText;
using Other::UIHelper;

namespace {

bool IsSet(const std::optional<std::string>& key) { return key && !key->empty(); }

/// The text to show: a set key's text (none when it has none), else the plain text.
std::optional<std::string> Resolve(const std::optional<std::string>& text, const std::optional<std::string>& key)
{
    // The plain text is no fallback for a missing translation: "Hi" with an empty key gives "Hi",
    // but "Hi" with a key that has no text gives none.
    return IsSet(key) ? GlobalLocalisation::GetText(*key) : text;
}

void SetActive(Engine::GameObject* gameObject, bool active)
{
    if (gameObject)
        gameObject->SetActive(active);
}

} // namespace

void DialogInstance::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<DialogResultType>("Brantel.UI.Dialogs.Components.DialogResultType",
                                    {{"Ok", DialogResultType::Ok},
                                     {"Cancel", DialogResultType::Cancel},
                                     {"Yes", DialogResultType::Yes},
                                     {"No", DialogResultType::No},
                                     {"Custom", DialogResultType::Custom}});
    registry.Enum<DialogButtonsType>("Brantel.UI.Dialogs.Components.DialogButtonsType",
                                     {{"Custom", DialogButtonsType::Custom},
                                      {"Ok", DialogButtonsType::Ok},
                                      {"OkCancel", DialogButtonsType::OkCancel},
                                      {"Cancel", DialogButtonsType::Cancel},
                                      {"YesNo", DialogButtonsType::YesNo},
                                      {"Text", DialogButtonsType::Text}});
    registry.Class<DialogInstance, Engine::MonoBehaviour>("Brantel.UI.Dialogs.Components.DialogInstance")
        .Field("ShowOnStart", &DialogInstance::ShowOnStart)
        .Field("Target", &DialogInstance::Target)
        .Field("Content", &DialogInstance::Content)
        .Field("ContentAnimator", &DialogInstance::ContentAnimator)
        .Field("CustomContentItem", &DialogInstance::CustomContentItem)
        .Method("DoneOk", &DialogInstance::DoneOk)
        .Method("DoneCancel", &DialogInstance::DoneCancel)
        .Method("DoneYes", &DialogInstance::DoneYes)
        .Method("DoneNo", &DialogInstance::DoneNo)
        .Method("DoneCustom", &DialogInstance::DoneCustom)
        .Method("Done", &DialogInstance::Done)
        .Method("SwapTo", &DialogInstance::SwapTo);
}

Engine::GameObject* DialogInstance::Find(std::string_view name) const
{
    return GameObjectHelper::GetChildNamedGameObject(gameObject(), name, true);
}

void DialogInstance::Awake()
{
    // A body set beforehand is kept. Otherwise a sole child is taken whatever its name, and with
    // none or several the search for "Dialog" may leave Target unset.
    if (!Target) {
        const auto& children = gameObject()->children();
        Target = children.size() == 1 ? children.front().get() : Find("Dialog");
    }
    if (!Content && Target)
        Content = GameObjectHelper::GetChildNamedGameObject(Target.get(), "Content", true);
    if (Content)
        ContentAnimator = Content->GetComponent<Engine::Animator>();
    _textTemplateButton = Find("TextButton");
    // A body active from the start counts as shown, so components that test IsShown can swap it
    // away although Show never ran.
    m_isShown = Target && Target->activeSelf();
}

void DialogInstance::Start()
{
    // destroyOnClose is false here, unlike Show's default, so a dialog placed in the scene
    // survives closing and can be shown again.
    if (ShowOnStart)
        Show(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {}, false,
             DialogButtonsType::Custom);
}

// Both callbacks and the destroy flag are replaced on each call, so leaving one out drops what an
// earlier show set. The body is activated last, once its widgets and buttons are in place.
void DialogInstance::Show(const OptionalText& title, const OptionalText& titleKey, const OptionalText& text,
                          const OptionalText& textKey, const OptionalText& text2, const OptionalText& text2Key,
                          Engine::Ref<Engine::Sprite> sprite, DoneCallbackType doneCallback, bool destroyOnClose,
                          DialogButtonsType dialogButtons, const std::vector<LocalisableText>& buttonText,
                          ValidationCallbackType validationCallback)
{
    ValidationCallback = std::move(validationCallback);
    _dialogButtons = dialogButtons;
    DoneCallback = std::move(doneCallback);
    _destroyOnClose = destroyOnClose;

    CountShow();
    DialogResult = DialogResultType::Ok;
    m_isShown = true;

    if (const OptionalText shownTitle = Resolve(title, titleKey))
        UIHelper::SetTextOnChildGameObject(gameObject(), "ph_Title", *shownTitle, true);

    if (sprite)
        UIHelper::SetSpriteOnChildGameObject(gameObject(), "ph_Image", sprite, true);
    else
        SetActive(Find("ph_Image"), false);

    const std::pair<const char*, OptionalText> texts[] = {{"ph_Text", Resolve(text, textKey)},
                                                          {"ph_Text2", Resolve(text2, text2Key)}};
    for (const auto& [name, shown] : texts) {
        if (!shown) {
            SetActive(Find(name), false);
            continue;
        }
        UIHelper::SetTextOnChildGameObject(gameObject(), name, *shown, true);
        // A dialog shown again with a text after one without brings the widget back.
        SetActive(Find(name), true);
    }

    SetUpButtons(dialogButtons, buttonText);
    SetActive(Target.get(), true);
}

// Ready-made buttons are used only as a full set: for OkCancel, a template with an OkButton but no
// CancelButton gets both generated. No listener is added to ready-made buttons here, so the
// template must connect them to the Done methods itself.
void DialogInstance::SetUpButtons(DialogButtonsType buttons, const std::vector<LocalisableText>& buttonText)
{
    switch (buttons) {
    case DialogButtonsType::Ok:
        if (!ActivateReadyMadeButtons({"OkButton"}))
            CreateTextButton("Button.Ok", &DialogInstance::DoneOk);
        break;
    case DialogButtonsType::OkCancel:
        if (!ActivateReadyMadeButtons({"OkButton", "CancelButton"})) {
            CreateTextButton("Button.Ok", &DialogInstance::DoneOk);
            CreateTextButton("Button.Cancel", &DialogInstance::DoneCancel);
        }
        break;
    case DialogButtonsType::Cancel:
        if (!ActivateReadyMadeButtons({"CancelButton"}))
            CreateTextButton("Button.Cancel", &DialogInstance::DoneCancel);
        break;
    case DialogButtonsType::YesNo:
        if (!ActivateReadyMadeButtons({"YesButton", "NoButton"})) {
            CreateTextButton("Button.Yes", &DialogInstance::DoneYes);
            CreateTextButton("Button.No", &DialogInstance::DoneNo);
        }
        break;
    case DialogButtonsType::Text:
        // The index becomes the custom code: texts "Retry" and "Quit" get 0 and 1, so clicking
        // "Quit" closes with Custom and 1.
        for (size_t i = 0; i < buttonText.size(); ++i) {
            Engine::GameObject* button = CreateTextButton(buttonText[i]);
            auto* widget = button ? button->GetComponent<Engine::Button>() : nullptr;
            if (!widget)
                continue;
            // Captured as a Ref, not a bare pointer, so a click arriving after the dialog is gone
            // is ignored.
            const Engine::Ref<DialogInstance> self(this);
            const auto code = static_cast<int32_t>(i);
            widget->onClick.AddListener([self, code] {
                if (self)
                    self->DoneCustom(code);
            });
        }
        break;
    case DialogButtonsType::Custom:
        break;
    }
}

bool DialogInstance::ActivateReadyMadeButtons(std::initializer_list<const char*> names)
{
    // Every name is looked up before any button is activated, so a miss on the second leaves the
    // first as it was.
    std::vector<Engine::GameObject*> found;
    for (const char* name : names) {
        Engine::GameObject* button = Find(name);
        if (!button)
            return false;
        found.push_back(button);
    }
    for (Engine::GameObject* button : found)
        button->SetActive(true);
    return true;
}

void DialogInstance::CreateTextButton(const char* key, void (DialogInstance::*done)())
{
    Engine::GameObject* button = CreateTextButton(LocalisableText::CreateLocalised(std::string(key)));
    auto* widget = button ? button->GetComponent<Engine::Button>() : nullptr;
    if (!widget)
        return;
    const Engine::Ref<DialogInstance> self(this);
    widget->onClick.AddListener([self, done] {
        if (self)
            (self.get()->*done)();
    });
}

Engine::GameObject* DialogInstance::CreateTextButton(const LocalisableText& localisableText)
{
    if (!_textTemplateButton) {
        Engine::Log::Warning("DialogInstance: the dialog \"" + gameObject()->name() +
                             "\" has no \"TextButton\" to make its buttons from");
        return nullptr;
    }
    Engine::Transform* parent = _textTemplateButton->transform()->parent();
    Engine::GameObject* copy = Engine::Instantiate(_textTemplateButton.get(), parent, false);
    if (auto* label = copy->GetComponentInChildren<Engine::Text>(true))
        label->SetText(localisableText.GetValue().value_or(""));
    copy->transform()->SetLocalScale(Engine::Vector3(1));
    // Needed when the template is kept inactive, as the copy may start out the same way.
    copy->SetActive(true);
    return copy;
}

// The -1 reaches only the validation callback; Close does not store it, so DialogResultCustom
// keeps its earlier value and means something only when the result is Custom.
void DialogInstance::DoneOk() { Close(DialogResultType::Ok, -1); }
void DialogInstance::DoneCancel() { Close(DialogResultType::Cancel, -1); }
void DialogInstance::DoneYes() { Close(DialogResultType::Yes, -1); }
void DialogInstance::DoneNo() { Close(DialogResultType::No, -1); }
void DialogInstance::DoneCustom(int32_t customReturnCode) { Close(DialogResultType::Custom, customReturnCode); }

// A refusal returns before the result is stored, so the dialog stays open and the next click asks
// again. Without a callback every close is accepted.
void DialogInstance::Close(DialogResultType result, int32_t customCode)
{
    if (ValidationCallback) {
        // A copy, so a callback that shows the dialog again cannot free the one running.
        const ValidationCallbackType validate = ValidationCallback;
        if (!validate(*this, result, customCode))
            return;
    }
    DialogResult = result;
    if (result == DialogResultType::Custom)
        DialogResultCustom = customCode;
    Finish();
}

void DialogInstance::Done() { Finish(); }

// The target is only noted here; Finish opens it once this dialog has closed. DialogResult is not
// touched, so the done callback sees whatever it already held. A null target just closes the
// dialog.
void DialogInstance::SwapTo(DialogInstance* dialogInstance)
{
    _swapToDialogInstance = dialogInstance;
    Finish();
}

void DialogInstance::Finish()
{
    // The done callback may destroy this dialog, so self is tested after it and before any member
    // is used again.
    const Engine::Ref<DialogInstance> self(this);
    if (DoneCallback) {
        // Copied because the callback may call Show, which replaces DoneCallback while it is still
        // running.
        const DoneCallbackType done = DoneCallback;
        done(*this);
        if (!self)
            return;
    }
    SetActive(Target.get(), false);
    // Members are still used below, so this relies on Destroy taking effect later, not at once.
    if (_destroyOnClose)
        Engine::Object::Destroy(gameObject());
    UncountShow();
    m_isShown = false;
    // Moved to a local and cleared before Show, so a later plain close does not open the same
    // dialog again.
    if (Engine::Ref<DialogInstance> next = _swapToDialogInstance) {
        _swapToDialogInstance = {};
        next->Show(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {}, false,
                   DialogButtonsType::Custom);
    }
}

void DialogInstance::CountShow()
{
    // Both counts rise together or not at all, so a show made without a manager is not subtracted
    // later.
    if (DialogManager* manager = DialogManager::Instance()) {
        manager->SetCount(manager->Count() + 1);
        ++m_countedShows;
        return;
    }
    if (!m_warnedNoManager) {
        m_warnedNoManager = true;
        Engine::Log::Warning("DialogInstance: no DialogManager in the scene, so the dialog \"" + gameObject()->name() +
                             "\" is not counted");
    }
}

void DialogInstance::UncountShow()
{
    // A body active from the start has 0 counted shows, so closing it leaves the manager's count
    // alone; after one counted Show that took the manager from 2 to 3, closing brings it back to
    // 2.
    if (m_countedShows == 0)
        return;
    --m_countedShows;
    if (DialogManager* manager = DialogManager::Instance())
        manager->SetCount(manager->Count() - 1);
}

} // namespace Brantel::UI::Dialogs::Components
