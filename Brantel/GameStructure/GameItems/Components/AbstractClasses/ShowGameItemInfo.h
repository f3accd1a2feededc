/*
 * Fills a localisable format with values read from the context item on each run and writes the
 * result to this object's Text component. Awake must come first, since it settles which format is
 * used and finds the component that RunMethod writes to.
 */
#pragma once
// A text showing a game item's number {0}, name {1}, description {2} and unlock price {3}
// through a localisable format; it follows the selection when its context does.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Text.h"

#include <optional>
#include <string>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class ShowGameItemInfo : public GameItemContextBaseRunnable<T> {
public:
    /// Deprecated: a localisation key copied into Text at creation.
    std::optional<std::string> Key;
    Localisation::ObjectModel::LocalisableText Text;

    void Awake() override
    {
        GameItemContextBaseRunnable<T>::Awake();
        // A non-empty Key wins over the data already in Text; an unset or empty one leaves Text
        // alone.
        if (Key && !Key->empty()) {
            Engine::Log::Warning("The Key property on the ShowXxxInfo component on " + this->gameObject()->name() +
                                 " is deprecated and will be removed. Copy the value over to the Text property "
                                 "instead and set Key to empty.");
            Text.Data = Key;
        }
        m_textComponent = Engine::Ref<Engine::Text>(this->gameObject()->template GetComponent<Engine::Text>());
    }

    void RunMethod(bool isStart) override
    {
        (void)isStart;
        const ObjectModel::GameItem* item = this->GetGameItem();
        Engine::Text* text = m_textComponent.get();
        // The text keeps its previous content when there is no item to show.
        if (!item || !text)
            return;
        const std::optional<std::string> name = item->Name();
        const std::optional<std::string> description = item->Description();
        // A missing name or description is passed as null rather than dropped, so the price stays
        // at {3}. Brantel::Text is spelled out because plain Text is the member here.
        const auto shown = Text.FormatValue({item->Number(), name ? Brantel::Text::FormatArgument(*name) : nullptr,
                                             description ? Brantel::Text::FormatArgument(*description) : nullptr,
                                             item->ValueToUnlock});
        // When formatting yields no value the text is cleared, so details of an earlier item do
        // not linger.
        text->SetText(shown.value_or(std::string()));
    }

    /// Adds the designer fields to a concrete display's registration.
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        // Key stays registered so that a value set on it still reaches Awake.
        return builder.Field("Key", &ShowGameItemInfo::Key).Field("Text", &ShowGameItemInfo::Text);
    }

private:
    Engine::Ref<Engine::Text> m_textComponent;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
