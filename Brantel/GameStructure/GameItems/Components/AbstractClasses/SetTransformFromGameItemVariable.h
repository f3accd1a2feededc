#pragma once
// Place, turn or scale this object from a vector variable of the context item. A missing
// variable leaves the object as it is.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/GameStructure/GameItems/Components/SetTransformModes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <string>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class SetPositionFromGameItemVariable : public GameItemContextBaseRunnable<T> {
public:
    std::string Tag;
    Components::SetPositionFromGameItemVariable::PositionModeType PositionMode =
        Components::SetPositionFromGameItemVariable::PositionModeType::Global;

    void RunMethod(bool isStart) override
    {
        (void)isStart;
        ObjectModel::GameItem* item = this->GetGameItem();
        const auto* variable = item ? item->Variables.GetVector3(Tag) : nullptr;
        if (!variable)
            return;
        Engine::Transform* transform = this->gameObject()->transform();
        if (PositionMode == Components::SetPositionFromGameItemVariable::PositionModeType::Global)
            transform->SetPosition(variable->Value);
        else
            transform->SetLocalPosition(variable->Value);
    }

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("Tag", &SetPositionFromGameItemVariable::Tag)
            .Field("PositionMode", &SetPositionFromGameItemVariable::PositionMode);
    }
};

template <class T>
class SetRotationFromGameItemVariable : public GameItemContextBaseRunnable<T> {
public:
    std::string Tag;
    Components::SetRotationFromGameItemVariable::RotationModeType RotationMode =
        Components::SetRotationFromGameItemVariable::RotationModeType::Global;

    /// The vector is Euler angles in degrees.
    void RunMethod(bool isStart) override
    {
        (void)isStart;
        ObjectModel::GameItem* item = this->GetGameItem();
        const auto* variable = item ? item->Variables.GetVector3(Tag) : nullptr;
        if (!variable)
            return;
        Engine::Transform* transform = this->gameObject()->transform();
        if (RotationMode == Components::SetRotationFromGameItemVariable::RotationModeType::Global)
            transform->SetEulerAngles(variable->Value);
        else
            transform->SetLocalEulerAngles(variable->Value);
    }

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("Tag", &SetRotationFromGameItemVariable::Tag)
            .Field("RotationMode", &SetRotationFromGameItemVariable::RotationMode);
    }
};

template <class T>
class SetScaleFromGameItemVariable : public GameItemContextBaseRunnable<T> {
public:
    std::string Tag;

    /// The vector is the local scale.
    void RunMethod(bool isStart) override
    {
        (void)isStart;
        ObjectModel::GameItem* item = this->GetGameItem();
        if (const auto* variable = item ? item->Variables.GetVector3(Tag) : nullptr)
            this->gameObject()->transform()->SetLocalScale(variable->Value);
    }

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("Tag", &SetScaleFromGameItemVariable::Tag);
    }
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
