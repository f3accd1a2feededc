/*
 * Runs the calls bound to an event type and describes the trigger and its entries to the type
 * registry. The overrides in the class pass their event type to Run, which scans the public
 * triggers list from the front, so the order of entries is the order of calls.
 */
#include "Engine/UI/EventTrigger.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void EventTrigger::Entry::DescribeFields(RecordFields<Entry>& f)
{
    f.Field("eventID", &Entry::eventID).Field("callback", &Entry::callback);
}

// Several entries may share a type: with click, drag and click entries, a click runs the first and
// third. When no entry matches, nothing happens.
void EventTrigger::Run(EventTriggerType type)
{
    // By index: a call may add entries (they run too) or clear the list.
    Ref<EventTrigger> self(this);
    // self is tested before the list is touched, because a bound call may destroy this component
    // and the list with it.
    for (size_t i = 0; self && i < triggers.size(); ++i)
        if (triggers[i].eventID == type)
            triggers[i].callback.Invoke();
}

void EventTrigger::RegisterType(TypeRegistry& registry)
{
    // The names are given apart from the enumerators, so renaming an enumerator in code leaves its
    // registered name as it was.
    registry.Enum<EventTriggerType>("Engine.UI.EventTriggerType", {{"PointerEnter", EventTriggerType::PointerEnter},
                                                                   {"PointerExit", EventTriggerType::PointerExit},
                                                                   {"PointerDown", EventTriggerType::PointerDown},
                                                                   {"PointerUp", EventTriggerType::PointerUp},
                                                                   {"PointerClick", EventTriggerType::PointerClick},
                                                                   {"Drag", EventTriggerType::Drag},
                                                                   {"Drop", EventTriggerType::Drop},
                                                                   {"Scroll", EventTriggerType::Scroll},
                                                                   {"UpdateSelected", EventTriggerType::UpdateSelected},
                                                                   {"Select", EventTriggerType::Select},
                                                                   {"Deselect", EventTriggerType::Deselect},
                                                                   {"Move", EventTriggerType::Move},
                                                                   {"BeginDrag", EventTriggerType::BeginDrag},
                                                                   {"EndDrag", EventTriggerType::EndDrag},
                                                                   {"Submit", EventTriggerType::Submit},
                                                                   {"Cancel", EventTriggerType::Cancel}});
    registry.Class<EventTrigger, Behaviour>("Engine.UI.EventTrigger").Field("triggers", &EventTrigger::triggers);
}

} // namespace Engine
