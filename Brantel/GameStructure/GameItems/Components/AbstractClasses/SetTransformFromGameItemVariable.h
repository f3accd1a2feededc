/*
 * Each run looks up one Vector3 variable of the context item by Tag and passes its value to Apply,
 * where a subclass writes one part of this object's transform. The base owns the lookup and the
 * null checks, so a subclass holds only its write and, for position and rotation, a mode field.
 * Each subclass's RegisterFields goes through RegisterTagField, so Tag is registered beside its
 * own fields.
 */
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

/// Reads the variable named by Tag; the subclass says which part of the transform it becomes.
template <class T>
class SetTransformFromGameItemVariable : public GameItemContextBaseRunnable<T> {
public:
    std::string Tag;

    void RunMethod(bool isStart) override
    {
        (void)isStart;
        ObjectModel::GameItem* item = this->GetGameItem();
        // No context item and no variable named Tag both end as a null pointer here, so Apply runs
        // only with a real value.
        if (const auto* variable = item ? item->Variables.GetVector3(Tag) : nullptr)
            Apply(*this->gameObject()->transform(), variable->Value);
    }

protected:
    virtual void Apply(Engine::Transform& transform, const Engine::Vector3& value) const = 0;

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterTagField(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("Tag", &SetTransformFromGameItemVariable::Tag);
    }
};

// The mode enum lives in a class of the same name in Components; the qualifier is needed because
// the bare name means this template.
template <class T>
class SetPositionFromGameItemVariable : public SetTransformFromGameItemVariable<T> {
public:
    using PositionModeType = Components::SetPositionFromGameItemVariable::PositionModeType;
    PositionModeType PositionMode = PositionModeType::Global;

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        // The class qualifier is required: the base depends on T, so an unqualified call would not
        // find RegisterTagField in it.
        return SetPositionFromGameItemVariable::RegisterTagField(builder).Field(
            "PositionMode", &SetPositionFromGameItemVariable::PositionMode);
    }

protected:
    void Apply(Engine::Transform& transform, const Engine::Vector3& value) const override
    {
        // With an unrotated, unscaled parent at (10, 0, 0), the value (1, 2, 3) ends at world (1,
        // 2, 3) in Global mode, and otherwise at world (11, 2, 3).
        if (PositionMode == PositionModeType::Global)
            transform.SetPosition(value);
        else
            transform.SetLocalPosition(value);
    }
};

template <class T>
class SetRotationFromGameItemVariable : public SetTransformFromGameItemVariable<T> {
public:
    using RotationModeType = Components::SetRotationFromGameItemVariable::RotationModeType;
    RotationModeType RotationMode = RotationModeType::Global;

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return SetRotationFromGameItemVariable::RegisterTagField(builder).Field(
            "RotationMode", &SetRotationFromGameItemVariable::RotationMode);
    }

protected:
    /// The vector is Euler angles in degrees.
    void Apply(Engine::Transform& transform, const Engine::Vector3& value) const override
    {
        // Global angles ignore the parent's rotation; otherwise the angles are added on top of it.
        if (RotationMode == RotationModeType::Global)
            transform.SetEulerAngles(value);
        else
            transform.SetLocalEulerAngles(value);
    }
};

template <class T>
class SetScaleFromGameItemVariable : public SetTransformFromGameItemVariable<T> {
public:
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return SetScaleFromGameItemVariable::RegisterTagField(builder);
    }

protected:
    /// The vector is the local scale.
    void Apply(Engine::Transform& transform, const Engine::Vector3& value) const override
    {
        // There is no mode here: a parent's scale still multiplies the value, so 2 under a parent
        // scaled by 3 appears as 6.
        transform.SetLocalScale(value);
    }
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
