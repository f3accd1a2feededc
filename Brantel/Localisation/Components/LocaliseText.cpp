/*
 * Turns a key into text for the label on the same object. Awake finds the label and, if no key was
 * set, takes the label's own text as the key; Start, a language message and a late OnEnable then
 * lead to Localise. Localise looks the key up, lets OnPreLocalise listeners alter
 * PreLocaliseValue, runs the result through ApplyModifier and hands it to SetValue. Case changes
 * use ICU under the current culture.
 */
#include "Brantel/Localisation/Components/LocaliseText.h"

#include "Engine/Core/Log.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Text/Culture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Brantel::Localisation::Components {

namespace {

// A word is kept as it stands when it has cased letters and none of them is lower case.
bool IsAllUpper(const icu::UnicodeString& word)
{
    bool anyUpper = false;
    for (int32_t i = 0; i < word.length();) {
        const UChar32 c = word.char32At(i);
        // One lower-case letter settles it. Digits and signs count for neither side, so "3D" is
        // all upper, while "42" is not, having no cased letter.
        if (u_islower(c))
            return false;
        anyUpper = anyUpper || u_isupper(c);
        i += U16_LENGTH(c);
    }
    return anyUpper;
}

// Takes the text as words, each with the white space after it, and copies the white space
// unchanged: "hELLO  NASA" becomes "Hello  NASA". Each pass consumes a word or some white space,
// so the loop ends.
icu::UnicodeString TitleCase(const icu::UnicodeString& text, const icu::Locale& locale)
{
    icu::UnicodeString result;
    int32_t i = 0;
    while (i < text.length()) {
        int32_t end = i;
        while (end < text.length() && !u_isUWhiteSpace(text.char32At(end)))
            end += U16_LENGTH(text.char32At(end));
        if (end > i) {
            icu::UnicodeString word(text, i, end - i);
            if (!IsAllUpper(word)) {
                // A code point above U+FFFF fills two UTF-16 units, so the first letter is cut by
                // its own length and never split.
                const int32_t firstLength = U16_LENGTH(word.char32At(0));
                icu::UnicodeString first(word, 0, firstLength);
                icu::UnicodeString rest(word, firstLength);
                word = first.toUpper(locale) + rest.toLower(locale);
            }
            result += word;
        }
        int32_t next = end;
        while (next < text.length() && u_isUWhiteSpace(text.char32At(next)))
            next += U16_LENGTH(text.char32At(next));
        result += icu::UnicodeString(text, end, next - end);
        i = next;
    }
    return result;
}

} // namespace

void LocaliseText::Awake()
{
    if (auto* text = GetComponent<Engine::Text>())
        m_text = Engine::Ref<Engine::Text>(text);
    else
        Engine::Log::Error("LocaliseText: No text component found on " + gameObject()->name(), this);
    // Has to come before the first Localise, which overwrites the label and with it the typed key.
    if (Key.empty() && m_text)
        Key = m_text->text();
    RunOnMessage::Awake();
}

void LocaliseText::Start()
{
    m_started = true;
    Localise();
    RunOnMessage::Start();
}

void LocaliseText::OnEnable()
{
    RunOnMessage::OnEnable();
    // Until Start has run there is nothing to catch up on, as Start localises anyway.
    if (m_started && GlobalLocalisation::Language() != m_localisedLanguage)
        Localise();
}

void LocaliseText::Localise()
{
    if (Key.empty())
        return;
    m_localisedLanguage = GlobalLocalisation::Language();
    PreLocaliseValue = GlobalLocalisation::GetText(Key);
    OnPreLocalise.Invoke(Engine::Ref<Engine::Object>(this));
    // Tested after the event, since a listener may have cleared the value or supplied one for a
    // key without text.
    if (!PreLocaliseValue || PreLocaliseValue->empty())
        return;
    SetValue(ApplyModifier(*PreLocaliseValue, Modifier));
}

void LocaliseText::SetValue(const std::optional<std::string>& value)
{
    if (!value || value->empty() || !m_text)
        return;
    if (m_text->text() != *value)
        m_text->SetText(*value);
}

// The message's contents are not needed: Localise reads the language current at delivery, so with
// two changes queued the first message already shows the newest.
bool LocaliseText::RunMethod(Messages::LocalisationChangedMessage* /*message*/)
{
    Localise();
    return true;
}

std::string LocaliseText::ApplyModifier(const std::string& text, ModifierType modifier)
{
    if (modifier == ModifierType::None)
        return text;
    // The culture decides the case rules; under Turkish, for example, "i" becomes a dotted
    // capital.
    const icu::Locale locale(Text::Culture::Current().c_str());
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    switch (modifier) {
    case ModifierType::LowerCase:
        u.toLower(locale);
        break;
    case ModifierType::UpperCase:
        u.toUpper(locale);
        break;
    case ModifierType::Title:
        u = TitleCase(u, locale);
        break;
    case ModifierType::FirstCapital: {
        // Unlike Title, this lowers everything first, acronyms included: "hello NASA" becomes
        // "Hello nasa".
        u.toLower(locale);
        if (!u.isEmpty()) {
            const int32_t firstLength = U16_LENGTH(u.char32At(0));
            icu::UnicodeString first(u, 0, firstLength);
            u.replace(0, firstLength, first.toUpper(locale));
        }
        break;
    }
    case ModifierType::None:
        break;
    }
    std::string result;
    u.toUTF8String(result);
    return result;
}

void LocaliseText::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<ModifierType>("Brantel.Localisation.Components.LocaliseText.ModifierType",
                                {{"None", ModifierType::None},
                                 {"LowerCase", ModifierType::LowerCase},
                                 {"UpperCase", ModifierType::UpperCase},
                                 {"Title", ModifierType::Title},
                                 {"FirstCapital", ModifierType::FirstCapital}});
    registry.Class<LocaliseText, Engine::MonoBehaviour>("Brantel.Localisation.Components.LocaliseText")
        .Field("Key", &LocaliseText::Key)
        .Field("Modifier", &LocaliseText::Modifier)
        .Field("OnPreLocalise", &LocaliseText::OnPreLocalise)
        .Method("Localise", &LocaliseText::Localise);
}

} // namespace Brantel::Localisation::Components
