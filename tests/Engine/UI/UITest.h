/*
 * Builds the scene that widget tests start from and records the UI events they cause. Pointer
 * input goes in through the script and is followed by a stepped frame; an EventRecorder on an
 * object then notes the events that reach it, writing through g_calls into the list of the running
 * fixture, and Take hands that list over. A fixture that overrides SetUp has to call this one
 * before it uses the canvas, the script or the helpers.
 */
#pragma once
// Shared set-up for the widget tests: an 800 x 600 screen, a root canvas, an event system and
// scripted input, and a component that notes every UI event its object receives.

#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

#include "support/EngineTest.h"

#include <string>
#include <utility>
#include <vector>

namespace UITesting {

using Calls = std::vector<std::string>;

// Points to the running fixture's list and is null outside a test. Being inline, it is one
// variable shared by all sources of a program that include this header.
inline Calls* g_calls = nullptr;

class EventRecorder : public Engine::MonoBehaviour,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::ISelectHandler,
                      public Engine::IDeselectHandler {
public:
    void OnPointerEnter(Engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Note("Click"); }
    void OnSelect(Engine::BaseEventData&) override { Note("Select"); }
    void OnDeselect(Engine::BaseEventData&) override { Note("Deselect"); }

private:
    // Adds one entry per event, such as "Click:Button", so the list keeps the order of arrival.
    // With no list set the event is dropped.
    void Note(const char* what)
    {
        if (g_calls)
            g_calls->push_back(std::string(what) + ":" + gameObject()->name());
    }
};

class UITest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_calls = &calls;
        Engine::Screen::SetSize(800, 600);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::RectTransform>();
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        script = &ScriptInput();
    }
    void TearDown() override
    {
        // The base goes first, so an event raised while it tears down still finds the list; the
        // pointer is cleared before the fixture and its list are gone.
        EngineTest::TearDown();
        g_calls = nullptr;
    }

    /// A rectangle under `parent` (the canvas when none) with the given anchors and size.
    Engine::RectTransform* Rect(const char* name, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                Engine::Vector2 sizeDelta, Engine::Vector2 anchoredPosition = {0, 0},
                                Engine::Transform* parent = nullptr)
    {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent ? parent : canvasObject->transform());
        auto* rt = go->AddComponent<Engine::RectTransform>();
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        // Counts on top of the span between the anchors: with equal anchors it is the size itself,
        // and with anchors from 0 to 1 a delta of 0 fills the parent.
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }
    /// A centred image of `size` pixels at `position` from the canvas centre.
    Engine::Image* Picture(const char* name, Engine::Vector2 size, Engine::Vector2 position = {0, 0},
                           Engine::Transform* parent = nullptr)
    {
        Engine::RectTransform* rt = Rect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position, parent);
        return rt->gameObject()->AddComponent<Engine::Image>();
    }

    // Moves, presses and releases in a frame each, so the event system sees the three states one
    // after another and the pointer is already over its target when the press comes.
    void Tap(Engine::Vector2 at)
    {
        script->MovePointer(at);
        Step();
        script->PressPointer(at);
        Step();
        script->ReleasePointer(at);
        Step();
    }
    Calls Take() { return std::exchange(calls, {}); }

    // Half of the 800 x 600 screen. A picture at offset -150, 0 is therefore centred at 250, 300.
    static constexpr Engine::Vector2 kCentre{400, 300};
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    Engine::ScriptedInput* script = nullptr;
    Calls calls;
};

} // namespace UITesting
