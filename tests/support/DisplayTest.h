#pragma once
// Fixture of the value and info display tests: the framework's types, the display fixtures and
// the framework's resources, a game manager that forwards changes at once, and a display on its
// own text widget, optionally with an animator whose triggers the test can read and clear.

#include "Brantel/FrameworkResources.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/Resources.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>

namespace Testing {

class DisplayTest : public BrantelTest {
protected:
    DisplayTest() : BrantelTest({FixturePath("displays"), Brantel::FrameworkResourcesRoot()}) {}

    /// A game manager whose change messages reach the displays at the next frame.
    Brantel::GameStructure::GameManager*
    StartGame(const std::function<void(Brantel::GameStructure::GameManager&)>& configure = {})
    {
        return BrantelTest::StartGame([&configure](Brantel::GameStructure::GameManager& gm) {
            gm.DisplayChangeCheckDelay = 0;
            if (configure)
                configure(gm);
        });
    }

    /// A display of type T on a new object with a text widget (`text`), and an animator running
    /// `controller` (`animator`) when one is named; `configure` runs before the creation calls,
    /// then one frame passes.
    template <class T>
    T* AddTextDisplay(const std::function<void(T&)>& configure, const std::string& controller = "")
    {
        runtime().BeginBatch();
        Engine::GameObject* go = Engine::GameObject::Create("Display");
        text = go->AddComponent<Engine::Text>();
        animator = nullptr;
        if (!controller.empty()) {
            animator = go->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(Engine::Resources::Load<Engine::AnimatorController>(controller));
        }
        T* display = go->AddComponent<T>();
        if constexpr (requires { display->Animator; })
            display->Animator = Engine::Ref<Engine::Animator>(animator);
        if (configure)
            configure(*display);
        runtime().EndBatch();
        Step();
        return display;
    }

    /// The triggers the display set since the last look ("" for none), cleared.
    std::string TakeTrigger()
    {
        std::string fired;
        for (const char* name : {"Increased", "Decreased"})
            if (animator->GetBool(name)) {
                fired += name;
                animator->ResetTrigger(name);
            }
        return fired;
    }

    Engine::Text* text = nullptr;
    Engine::Animator* animator = nullptr;
};

} // namespace Testing
