/*
 * Turns a localisation key into a format and writes values through it; callers can keep the format
 * and reuse it for each value.
 */
#include "Brantel/UI/Other/Components/AbstractClasses/DisplayText.h"

#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Text/CompositeFormat.h"
#include "Engine/UI/Text.h"

#include <string>

namespace Brantel::UI::Other::Components::AbstractClasses::DisplayText {

std::optional<std::string> FormatFor(const std::optional<std::string>& key)
{
    // Returns no format rather than an empty one, which Show would use as it is and so print
    // nothing.
    if (!key || key->empty())
        return std::nullopt;
    return Localisation::GlobalLocalisation::GetText(*key, std::nullopt, true);
}

void Show(Engine::Text* text, const std::optional<std::string>& format, const Text::FormatArgument& value)
{
    if (!text)
        return;
    // A whole number without a format is its plain digits; skip the formatter on this hot path.
    if (!format && value.kind() == Text::FormatArgument::Kind::Signed) {
        text->SetText(std::to_string(value.signedValue()));
        return;
    }
    // The format "Score: {0}" with 42 gives "Score: 42"; without a format, "{0}" gives the bare
    // value.
    text->SetText(Text::CompositeFormat::Format(format ? std::string_view(*format) : std::string_view("{0}"), {value}));
}

} // namespace Brantel::UI::Other::Components::AbstractClasses::DisplayText
