#pragma once
// A text showing one named counter of a game item through a format: {0} amount, {1} best,
// {2} saved, {3} saved best, {4} minimum, {5} maximum, {6} percentage. Without a format an int
// counter shows its amount, a float counter its amount as "n2".

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnableCounter.h"
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Brantel/Messaging/BaseMessage.h"

#include <optional>
#include <string>

namespace Engine {
class Text;
}

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

class ShowGameItemCounter : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    const Localisation::ObjectModel::LocalisableText& Text() const { return _text; }
    /// Takes effect at the next creation or language change.
    void SetText(Localisation::ObjectModel::LocalisableText text) { _text = std::move(text); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RunMethod(bool isStart) override;

    /// Re-reads the format and rewrites the text; always handled.
    bool LocalisationChangedHandler(Messaging::BaseMessage& message);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void CacheFormat();

    Localisation::ObjectModel::LocalisableText _text =
        Localisation::ObjectModel::LocalisableText::CreateNonLocalised("{0}");
    Engine::Ref<Engine::Text> _textComponent;
    std::optional<std::string> _cachedText;
    bool _localisationHandlerAdded = false;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
