#pragma once
// One key of a localisation table with its text per language (absent until translated).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Brantel::Localisation::ObjectModel {

class LocalisationEntry {
public:
    explicit LocalisationEntry(std::string key) : Key(std::move(key)) {}

    /// Lookup key, compared exactly.
    std::string Key;
    /// Note for translators; not used at run time.
    std::string Description;
    /// One text per language of the owning table, in its language order.
    std::vector<std::optional<std::string>> Languages;

    /// Appends an absent text for a newly added language.
    void AddLanguage() { Languages.emplace_back(); }
    /// Removes the text at `index`, shifting later ones down; out-of-range indices do nothing.
    void RemoveLanguage(size_t index)
    {
        if (index < Languages.size())
            Languages.erase(Languages.begin() + static_cast<std::ptrdiff_t>(index));
    }
};

} // namespace Brantel::Localisation::ObjectModel
