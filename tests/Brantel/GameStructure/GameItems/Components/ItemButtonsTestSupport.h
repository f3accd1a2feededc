/*
 * Provides the fixture that level button tests derive from: it starts a game, builds a menu, and
 * then reads and drives that menu through its game objects. StartMenuGame comes before MakeMenu,
 * since the buttons need its levels; a derived fixture may load a scene instead and set
 * gameManager itself. The lookup helpers search by child name and give null or a marker text when
 * nothing is found. Click and Close each step a frame, so their effects can be checked on return.
 */
#pragma once
// A menu of level buttons made from the framework's default template, over automatically
// created coin-unlockable levels, with a dialog manager and English texts.

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/LevelButtons.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>
#include <vector>

namespace ItemButtonsTesting {

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::Components::CreateLevelButtons;
using Brantel::GameStructure::Levels::Components::LevelButton;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::UI::Dialogs::Components::DialogInstance;
using Brantel::UI::Dialogs::Components::DialogManager;

class ItemButtonsTest : public Testing::BrantelTest {
protected:
    ItemButtonsTest() : BrantelTest({Testing::FixturePath("items/menu"), Brantel::FrameworkResourcesRoot()}) {}

    void OnRuntimeCreated() override
    {
        BrantelTest::OnRuntimeCreated();
        // Fixes the language while the runtime is being set up, so the texts compared in tests do
        // not depend on the machine.
        Engine::Application::SetSystemLanguage("English");
    }

    /// A game of `levels` levels, the first unlocked, the rest priced 10 coins; and a dialog manager.
    GameManager* StartMenuGame(int32_t levels = 10)
    {
        gameManager = StartGame([levels](GameManager& gm) {
            gm.DisplayChangeCheckDelay = 0;
            gm.LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
            gm.LevelUnlockMode = GameManager::UnlockModeType::Coins;
            gm.CoinsToUnlockLevels = 10;
            gm.NumberOfAutoCreatedLevels = levels;
        });
        Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
        runtime().BeginBatch();
        Engine::GameObject::Create("Dialogs")->AddComponent<DialogManager>();
        runtime().EndBatch();
        return gameManager;
    }

    /// A container with a CreateLevelButtons configured by `configure` before its creation calls.
    Engine::GameObject* MakeMenu(const std::function<void(CreateLevelButtons&)>& configure = {})
    {
        runtime().BeginBatch();
        Engine::GameObject* menu = Engine::GameObject::Create("LevelMenu");
        auto* creator = menu->AddComponent<CreateLevelButtons>();
        if (configure)
            configure(*creator);
        runtime().EndBatch();
        // Gives the creator a frame, so Buttons can be asked for as soon as this returns.
        Step();
        return menu;
    }

    // Looks at direct children only, in child order, and skips those without a LevelButton.
    static std::vector<LevelButton*> Buttons(const Engine::GameObject* menu)
    {
        std::vector<LevelButton*> buttons;
        for (const auto& child : menu->children())
            if (auto* button = child->GetComponent<LevelButton>())
                buttons.push_back(button);
        return buttons;
    }
    /// The button of level `number` in `menu`.
    static LevelButton* ButtonOf(const Engine::GameObject* menu, int32_t number)
    {
        // Buttons that have no item yet are passed over. Null means that no button has the number,
        // so check the result before using it.
        for (LevelButton* button : Buttons(menu))
            if (button->GetGameItem() && button->GetGameItem()->Number() == number)
                return button;
        return nullptr;
    }

    static Engine::GameObject* Part(const LevelButton* button, const std::string& name)
    {
        return Brantel::GameObjects::GameObjectHelper::GetChildNamedGameObject(button->gameObject(), name, true);
    }
    // A missing part and one that is switched off both count as not shown.
    static bool Shows(const LevelButton* button, const std::string& name)
    {
        const Engine::GameObject* part = Part(button, name);
        return part && part->activeSelf();
    }
    static std::string TextOf(const LevelButton* button, const std::string& name)
    {
        const Engine::GameObject* part = Part(button, name);
        const auto* text = part ? part->GetComponentInChildren<Engine::Text>(true) : nullptr;
        return text ? text->text() : "<none>";
    }

    /// Clicks the button as the player does.
    void Click(LevelButton* button)
    {
        button->GetComponent<Engine::Button>()->Press();
        Step();
    }

    /// The dialogs shown now, oldest first.
    static std::vector<DialogInstance*> OpenDialogs()
    {
        // The order comes from walking the scene's roots and then the dialogs below each. Close
        // depends on it, taking the last entry as the newest.
        std::vector<DialogInstance*> open;
        for (const auto& root : Engine::SceneManager::GetActiveScene().roots())
            for (DialogInstance* dialog : root->GetComponentsInChildren<DialogInstance>(true))
                if (dialog->IsShown())
                    open.push_back(dialog);
        return open;
    }
    // Stricter than TextOf: the text must be on the named object itself, and an inactive or
    // missing part gives "<hidden>".
    static std::string DialogText(const DialogInstance* dialog, const std::string& name)
    {
        const Engine::GameObject* part =
            Brantel::GameObjects::GameObjectHelper::GetChildNamedGameObject(dialog->gameObject(), name, true);
        const auto* text = part ? part->GetComponent<Engine::Text>() : nullptr;
        return text && part->activeSelf() ? text->text() : "<hidden>";
    }
    /// Closes the newest dialog with `result` and lets the frame finish.
    void Close(Brantel::UI::Dialogs::Components::DialogResultType result)
    {
        const std::vector<DialogInstance*> open = OpenDialogs();
        // A fatal assertion returns from the function, which therefore has to be void. It ends
        // only Close, so the calling test carries on after the failure.
        ASSERT_FALSE(open.empty());
        DialogInstance* dialog = open.back();
        using Result = Brantel::UI::Dialogs::Components::DialogResultType;
        // Any result other than Ok closes the dialog as cancelled.
        if (result == Result::Ok)
            dialog->DoneOk();
        else
            dialog->DoneCancel();
        Step();
    }

    Level* LevelNumber(int32_t number) const { return gameManager->Levels()->GetItem(number); }

    // Null until StartMenuGame or a derived SetUp fills it; LevelNumber uses it without a check.
    GameManager* gameManager = nullptr;
};

} // namespace ItemButtonsTesting
