/*
 * Pins the fixed list of known languages by reading it as a list of codes, as a collection by name
 * and as an indexed table, so that a changed order, code or name shows up.
 */
#include "Brantel/Localisation/Languages.h"

#include <gtest/gtest.h>

using Brantel::Localisation::Languages;

namespace {

TEST(LanguagesTest, KnownLanguagesInTableOrder)
{
    const std::vector<std::string> codes = {"af", "ar", "eu", "be", "bg", "ca", "zh-CN", "zh-TW", "cs", "da", "nl",
                                            "en", "et", "fi", "fr", "de", "el", "iw",    "hu",    "is", "id", "it",
                                            "ja", "ko", "lv", "lt", "ms", "no", "pl",    "pt",    "ro", "ru", "sr",
                                            "sk", "sl", "es", "sv", "th", "tr", "uk",    "vi"};
    EXPECT_EQ(Languages::GetLanguageCodes(), codes);
    EXPECT_EQ(Languages::LanguageDefinitionsByName().size(), codes.size()) << "names are unique";

    // Hebrew is listed under the older code "iw", not "he", and the two Chinese rows carry their
    // script in the name.
    const std::pair<const char*, const char*> byName[] = {{"Afrikaans", "af"},
                                                          {"Chinese(Simplified)", "zh-CN"},
                                                          {"Chinese(Traditional)", "zh-TW"},
                                                          {"Hebrew", "iw"},
                                                          {"Norwegian", "no"},
                                                          {"Vietnamese", "vi"}};
    for (const auto& [name, code] : byName) {
        const auto* row = Languages::GetLanguageDefinition(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->Code, code);
    }
    // Names compare with case, and an unknown name gives a null pointer.
    EXPECT_EQ(Languages::GetLanguageDefinition("english"), nullptr);
    EXPECT_EQ(Languages::LanguageDefinitions().front().Name, "Afrikaans");
    // Counting from 0, "en" is at index 11 in the code list above, so the names must follow the
    // same order.
    EXPECT_EQ(Languages::LanguageDefinitions()[11].Name, "English");
}

} // namespace
