#pragma once
// The shop scene of tests/fixtures/ads (a game manager, a free prize manager with a 60 s delay,
// a 600 s countdown and SaveAcrossRestarts, a dialog manager, the prize button, state objects
// and the time display) over the framework's resources, in English.

#include "Brantel/FreePrize/Components/FreePrizeManager.h"
#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <string>

namespace FreePrizeTesting {

using Brantel::FreePrize::Components::FreePrizeManager;
using Brantel::UI::Dialogs::Components::DialogInstance;
using Brantel::UI::Dialogs::Components::DialogManager;

class ShopSceneTest : public Testing::BrantelTest {
protected:
    ShopSceneTest() : BrantelTest({Testing::FixturePath("ads"), Brantel::FrameworkResourcesRoot()}) {}

    void LoadShop() { ASSERT_TRUE(runtime().LoadSceneNow("Shop")) << log().Dump(); }

    /// A process restart at the same wall-clock moment, then the shop scene again.
    void RestartAndLoadShop()
    {
        const auto now = Engine::WallClock::Now();
        RestartRuntime();
        SetClock(now);
        LoadShop();
    }

    static FreePrizeManager& Prize() { return *FreePrizeManager::Instance(); }
    static int32_t PlayerCoins() { return Brantel::GameStructure::GameManager::Instance()->Player()->Coins(); }

    static Engine::GameObject* Find(const std::string& name) { return Engine::GameObject::Find(name); }

    /// The one dialog shown under the dialog manager, or none.
    static DialogInstance* ShownDialog()
    {
        if (!DialogManager::IsActive())
            return nullptr;
        DialogInstance* shown = nullptr;
        for (auto* dialog : DialogManager::Instance()->gameObject()->GetComponentsInChildren<DialogInstance>(true))
            if (dialog->IsShown())
                shown = dialog;
        return shown;
    }

    static std::string TextOf(const DialogInstance* dialog, const std::string& part)
    {
        Engine::GameObject* child =
            Brantel::GameObjects::GameObjectHelper::GetChildNamedGameObject(dialog->gameObject(), part, true);
        auto* text = child ? child->GetComponentInChildren<Engine::Text>(true) : nullptr;
        return text ? text->text() : "<none>";
    }

    /// Clicks the first active button of the dialog whose label is `label`.
    static bool PressButtonLabelled(const DialogInstance* dialog, const std::string& label)
    {
        for (auto* button : dialog->gameObject()->GetComponentsInChildren<Engine::Button>(false)) {
            auto* text = button->gameObject()->GetComponentInChildren<Engine::Text>(true);
            if (text && text->text() == label) {
                button->Press();
                return true;
            }
        }
        return false;
    }
};

} // namespace FreePrizeTesting
