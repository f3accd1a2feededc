#pragma once
// Announces a change of the current language.

#include <optional>
#include <string>

namespace Brantel::Localisation::Messages {

class LocalisationChangedMessage {
public:
    /// Takes the new language first, then the old one (none on the first choice).
    LocalisationChangedMessage(std::optional<std::string> newLocalisation, std::optional<std::string> oldLocalisation)
        : NewLocalisation(std::move(newLocalisation)), OldLocalisation(std::move(oldLocalisation))
    {
    }

    std::optional<std::string> NewLocalisation;
    std::optional<std::string> OldLocalisation;

    /// "Old Localisation {old}, New Localisation {new}" (none shows as empty).
    std::string ToString() const
    {
        return "Old Localisation " + OldLocalisation.value_or("") + ", New Localisation " + NewLocalisation.value_or("");
    }
};

} // namespace Brantel::Localisation::Messages
