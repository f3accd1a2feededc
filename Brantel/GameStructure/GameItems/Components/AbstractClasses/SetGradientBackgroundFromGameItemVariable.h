/*
 * Looks up the gradient background once in Awake, then on each RunMethod copies the colours stored
 * under two tags of the context item into it and redraws. The base class supplies the item, and
 * concrete kinds add the two tags to their registration through RegisterFields.
 */
#pragma once
// Colours the gradient background on this object from two colour variables of the context item.
// A missing variable leaves that edge's colour as it is.

#include "Brantel/Display/Components/GradientBackground.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <string>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class SetGradientBackgroundFromGameItemVariable : public GameItemContextBaseRunnable<T> {
public:
    std::string TagTopColor;
    std::string TagBottomColor;

    void Awake() override
    {
        // Set before the base Awake, so the background is already there should that call lead to
        // RunMethod.
        m_background = this->gameObject()->template GetComponent<Display::Components::GradientBackground>();
        GameItemContextBaseRunnable<T>::Awake();
    }

    void RunMethod(bool isStart) override
    {
        (void)isStart;
        ObjectModel::GameItem* item = this->GetGameItem();
        Display::Components::GradientBackground* background = m_background.get();
        if (!item || !background)
            return;
        // Each edge is handled alone: after a switch to an item with only the top variable, the
        // bottom keeps the previous item's colour.
        if (const auto* top = item->Variables.GetColor(TagTopColor))
            background->TopColor = top->Value;
        if (const auto* bottom = item->Variables.GetColor(TagBottomColor))
            background->BottomColor = bottom->Value;
        // Comes after both assignments, so one redraw covers both edges.
        background->DisplayGradient();
    }

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("TagTopColor", &SetGradientBackgroundFromGameItemVariable::TagTopColor)
            .Field("TagBottomColor", &SetGradientBackgroundFromGameItemVariable::TagBottomColor);
    }

private:
    Engine::Ref<Display::Components::GradientBackground> m_background;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
