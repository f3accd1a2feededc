#pragma once
// Shows the text of a localisation key on the label of its object, in the current language,
// and again whenever the language changes (or, when it was disabled then, on its next enable).
// A label typed as a key localises itself.

#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/UI/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Localisation::Components {

class LocaliseText : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::LocalisationChangedMessage> {
public:
    enum class ModifierType : int32_t { None = 0, LowerCase = 1, UpperCase = 2, Title = 3, FirstCapital = 4 };

    std::string Key;
    ModifierType Modifier = ModifierType::None;
    /// Called with this component after the look-up and before the text is shown; listeners may
    /// replace PreLocaliseValue.
    Engine::BoundEvent OnPreLocalise;
    /// The looked-up text (none when the key has none).
    std::optional<std::string> PreLocaliseValue;

    void Awake() override;
    void Start() override;
    /// A label re-enabled after a language change it missed shows the new language.
    void OnEnable() override;

    /// Looks up Key and shows its text, changed by Modifier; a key without text leaves the label.
    void Localise();
    /// Shows `value` on the label; empty, none or a missing label is ignored.
    void SetValue(const std::optional<std::string>& value);
    /// The label on this object, found at creation.
    Engine::Text* TextComponent() const { return m_text.get(); }

    bool RunMethod(Messages::LocalisationChangedMessage* message) override;

    /// `text` changed by `modifier` (the current culture's case rules).
    static std::string ApplyModifier(const std::string& text, ModifierType modifier);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_text;
    bool m_started = false;
    /// The language of the last look-up.
    std::optional<std::string> m_localisedLanguage;
};

} // namespace Brantel::Localisation::Components
