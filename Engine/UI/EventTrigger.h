/*
 * Listens for pointer, drag and selection events and forwards each one to Run under its event
 * type. The event data is not passed on, so bound calls learn only that the event took place. Run
 * is public and can also be called directly for a type with no override here, such as Submit.
 */
#pragma once
// Runs designer-bound calls for chosen UI events on its object: each entry names an event type
// and the calls to make when that event arrives.

#include "Engine/Core/Behaviour.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/UI/EventInterfaces.h"

#include <vector>

namespace Engine {

class TypeRegistry;

// Implementing all these interfaces makes an enabled trigger a handler for each of them, even with
// no entries: the upward search for a handler stops at its object, and ancestors do not get the
// press, click or drag.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        BoundEvent callback;
        static void DescribeFields(RecordFields<Entry>& f);
    };

    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& d) override
    {
        Run(EventTriggerType::PointerEnter);
        (void)d;
    }
    void OnPointerExit(PointerEventData& d) override
    {
        Run(EventTriggerType::PointerExit);
        (void)d;
    }
    void OnPointerDown(PointerEventData& d) override
    {
        Run(EventTriggerType::PointerDown);
        (void)d;
    }
    // Also arrives when a drag of another object cancels the press, so a click need not follow.
    void OnPointerUp(PointerEventData& d) override
    {
        Run(EventTriggerType::PointerUp);
        (void)d;
    }
    void OnPointerClick(PointerEventData& d) override
    {
        Run(EventTriggerType::PointerClick);
        (void)d;
    }
    void OnBeginDrag(PointerEventData& d) override
    {
        Run(EventTriggerType::BeginDrag);
        (void)d;
    }
    // Arrives on each frame in which the pointer moves during a drag, so calls bound here can run
    // many times per gesture.
    void OnDrag(PointerEventData& d) override
    {
        Run(EventTriggerType::Drag);
        (void)d;
    }
    void OnEndDrag(PointerEventData& d) override
    {
        Run(EventTriggerType::EndDrag);
        (void)d;
    }
    // On a press this comes before the pointer down, as the event system moves the selection
    // first.
    void OnSelect(BaseEventData& d) override
    {
        Run(EventTriggerType::Select);
        (void)d;
    }
    void OnDeselect(BaseEventData& d) override
    {
        Run(EventTriggerType::Deselect);
        (void)d;
    }

    /// Runs every entry of this type, in order.
    void Run(EventTriggerType type);

    static void RegisterType(TypeRegistry& registry);
};

} // namespace Engine
