#pragma once
// Shows one scene object and hides another according to a yes/no answer about each message T.

#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components::AbstractClasses {

template <class T>
class EnableDisableGameObjectMessaging : public Brantel::Messaging::Components::AbstractClasses::RunOnMessage<T> {
public:
    /// Active exactly when the condition holds (none: nothing to show).
    Engine::Ref<Engine::GameObject> ConditionMetGameObject;
    /// Active exactly when it does not (none: nothing to hide).
    Engine::Ref<Engine::GameObject> ConditionNotMetGameObject;

    bool RunMethod(T* message) override
    {
        const bool met = IsConditionMet(message);
        if (Engine::GameObject* shown = ConditionMetGameObject.get())
            shown->SetActive(met);
        if (Engine::GameObject* hidden = ConditionNotMetGameObject.get())
            hidden->SetActive(!met);
        return true;
    }

    /// The answer for this message (none when the message delivered is not a T).
    virtual bool IsConditionMet(T* message) = 0;

    /// Adds the two designer fields to a derived class's registration.
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("ConditionMetGameObject", &EnableDisableGameObjectMessaging::ConditionMetGameObject)
            .Field("ConditionNotMetGameObject", &EnableDisableGameObjectMessaging::ConditionNotMetGameObject);
    }
};

} // namespace Brantel::GameObjects::Components::AbstractClasses
