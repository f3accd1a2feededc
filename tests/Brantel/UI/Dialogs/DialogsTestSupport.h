#pragma once
// A headless runtime whose resources folder is tests/fixtures/dialogs before the framework's
// own, with the framework's types registered, English texts, and a dialog manager on request.

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <string>
#include <vector>

namespace DialogsTesting {

using Brantel::UI::Dialogs::Components::DialogInstance;
using Brantel::UI::Dialogs::Components::DialogManager;

class DialogsTest : public Testing::BrantelTest {
protected:
    DialogsTest() : BrantelTest({Testing::FixturePath("dialogs"), Brantel::FrameworkResourcesRoot()}) {}

    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        Engine::Application::SetSystemLanguage("English");
    }

    /// A dialog manager object, created as a scene load creates it.
    DialogManager* MakeManager()
    {
        runtime().BeginBatch();
        DialogManager* manager = Engine::GameObject::Create("Dialogs")->AddComponent<DialogManager>();
        runtime().EndBatch();
        return manager;
    }

    static Engine::GameObject* Child(const DialogInstance* dialog, const std::string& name)
    {
        return Brantel::GameObjects::GameObjectHelper::GetChildNamedGameObject(dialog->gameObject(), name, true);
    }

    /// The text of the named child's text widget ("<none>" when there is none).
    static std::string TextOf(const DialogInstance* dialog, const std::string& name)
    {
        Engine::GameObject* child = Child(dialog, name);
        auto* text = child ? child->GetComponentInChildren<Engine::Text>(true) : nullptr;
        return text ? text->text() : "<none>";
    }

    static bool IsActive(const DialogInstance* dialog, const std::string& name)
    {
        Engine::GameObject* child = Child(dialog, name);
        return child && child->activeSelf();
    }

    /// The labels of the active buttons after the "TextButton" template, in sibling order.
    static std::vector<std::string> GeneratedButtons(const DialogInstance* dialog)
    {
        std::vector<std::string> labels;
        Engine::GameObject* buttonTemplate = Child(dialog, "TextButton");
        if (!buttonTemplate)
            return labels;
        for (const auto& sibling : buttonTemplate->parentObject()->children())
            if (sibling.get() != buttonTemplate && sibling->name().starts_with("TextButton") && sibling->activeSelf())
                labels.push_back(sibling->GetComponentInChildren<Engine::Text>(true)->text());
        return labels;
    }

    /// Clicks the n-th generated button (0 = the first after the template).
    static void PressGenerated(const DialogInstance* dialog, size_t n)
    {
        Engine::GameObject* buttonTemplate = Child(dialog, "TextButton");
        ASSERT_NE(buttonTemplate, nullptr);
        size_t seen = 0;
        for (const auto& sibling : buttonTemplate->parentObject()->children()) {
            if (sibling.get() == buttonTemplate || !sibling->name().starts_with("TextButton"))
                continue;
            if (seen++ == n) {
                sibling->GetComponent<Engine::Button>()->Press();
                return;
            }
        }
        FAIL() << "no generated button " << n;
    }

    static void Press(const DialogInstance* dialog, const std::string& buttonName)
    {
        Engine::GameObject* button = Child(dialog, buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        button->GetComponent<Engine::Button>()->Press();
    }
};

} // namespace DialogsTesting
