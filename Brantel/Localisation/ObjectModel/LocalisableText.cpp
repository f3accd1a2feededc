/*
 * Resolves a text that is either literal or a key. Literals are answered from Data alone, while
 * keys go through GlobalLocalisation, so their result depends on the tables loaded there.
 */
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"

#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Text/CompositeFormat.h"
#include "Engine/Reflection/FieldInfo.h"

namespace Brantel::Localisation::ObjectModel {

LocalisableText LocalisableText::CreateNonLocalised(std::optional<std::string> text)
{
    LocalisableText value;
    value.Data = std::move(text);
    return value;
}

LocalisableText LocalisableText::CreateLocalised(std::optional<std::string> key)
{
    LocalisableText value;
    value.IsLocalised = true;
    value.Data = std::move(key);
    return value;
}

std::optional<std::string> LocalisableText::GetValue(const std::optional<std::string>& language) const
{
    // An absent Data stays absent in both modes, so callers can tell it from an empty text.
    if (!IsLocalised || !Data)
        return Data;
    return GlobalLocalisation::GetText(*Data, language, true);
}

std::optional<std::string> LocalisableText::FormatValue(const std::vector<Text::FormatArgument>& parameters) const
{
    if (!Data)
        return std::nullopt;
    if (IsLocalised) {
        std::optional<std::string> text = GlobalLocalisation::FormatText(*Data, parameters);
        // A key without text comes back as it is, with the parameters unused.
        return text ? text : Data;
    }
    // Literal text is a format string too, even when the parameter list is empty.
    return Text::CompositeFormat::Format(*Data, parameters);
}

void LocalisableText::DescribeFields(Engine::RecordFields<LocalisableText>& fields)
{
    fields.Field("IsLocalised", &LocalisableText::IsLocalised).Field("Data", &LocalisableText::Data);
}

bool LocalisableText::IsLocalisedWithNoKey() const { return IsLocalised && (!Data || Data->empty()); }

} // namespace Brantel::Localisation::ObjectModel
