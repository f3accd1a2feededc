#pragma once
// A text in game data that is either literal or a localisation key.

#include "Brantel/Text/FormatArgument.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class R>
class RecordFields;
} // namespace Engine

namespace Brantel::Localisation::ObjectModel {

class LocalisableText {
public:
    /// True: Data is a key; false: Data is the text itself.
    bool IsLocalised = false;
    std::optional<std::string> Data;

    static LocalisableText CreateNonLocalised(std::optional<std::string> text = std::string());
    static LocalisableText CreateLocalised(std::optional<std::string> key = std::string());

    /// The literal text, or the key's text in `language` (current when none); the key itself when
    /// it has no text there.
    std::optional<std::string> GetValue(const std::optional<std::string>& language = std::nullopt) const;
    /// The value used as a composite format string with `parameters` (a key without text: the key).
    std::optional<std::string> FormatValue(const std::vector<Text::FormatArgument>& parameters) const;
    /// Localised but with no key to look up.
    bool IsLocalisedWithNoKey() const;

    /// The fields as designer files name them.
    static void DescribeFields(Engine::RecordFields<LocalisableText>& fields);
};

} // namespace Brantel::Localisation::ObjectModel
