/*
 * Checks the value types that hold either a text or one object per language: LocalisableText,
 * LocalisablePrefab and LocalisableSprite. Text is looked up through GlobalLocalisation, while
 * objects are matched by name against the value's own list, and the current language is used when
 * the caller names none. The fixture sets up an English and French table and a French device, so
 * French is the current language once something has loaded.
 */
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Localisation/ObjectModel/LocalisablePrefab.h"
#include "Brantel/Localisation/ObjectModel/LocalisableSprite.h"
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "LocalisationTestSupport.h"

#include "Engine/Assets/TextAsset.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"

using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::ObjectModel::LocalisablePrefab;
using Brantel::Localisation::ObjectModel::LocalisableText;

namespace {

class LocalisableValuesTest : public LocalisationTesting::LocalisationTest {
protected:
    // The base SetUp goes first because it installs the doubles. Table and device language are
    // then set before anything loads, since the first load fixes the current language.
    void SetUp() override
    {
        LocalisationTest::SetUp();
        AddResourceTable("Localisation", {"English", "French"},
                         {{"Level", {"Level {0}", "Niveau {0}"}}, {"Only.English", {"Hello", std::nullopt}}});
        Engine::Application::SetSystemLanguage("French");
    }
};

TEST_F(LocalisableValuesTest, TextValuesAreLiteralOrLookedUp)
{
    // FormatValue takes no language and so uses the current one. That is why the row with
    // "English" expects the value "Level {0}" but the formatted text "Niveau 7".
    struct Case {
        const char* name;
        LocalisableText text;
        std::optional<std::string> language;
        std::optional<std::string> value;
        std::optional<std::string> formatted; // with {7}
        bool noKey;
    };
    // A key without text in the wanted language yields the key itself, which covers both an
    // unknown key and "Only.English" in French. An empty key yields an empty text and an absent
    // key yields no text; both count as localised with no key. An absent literal yields no text
    // either, but does not count, as it was not meant to be looked up.
    const Case cases[] = {
        {"literal", LocalisableText::CreateNonLocalised("Level {0}"), std::nullopt, "Level {0}", "Level 7", false},
        {"key in current language", LocalisableText::CreateLocalised("Level"), std::nullopt, "Niveau {0}", "Niveau 7",
         false},
        {"key in a given language", LocalisableText::CreateLocalised("Level"), "English", "Level {0}", "Niveau 7",
         false},
        {"key without text gives the key", LocalisableText::CreateLocalised("Missing.Key"), std::nullopt, "Missing.Key",
         "Missing.Key", false},
        {"key untranslated here", LocalisableText::CreateLocalised("Only.English"), std::nullopt, "Only.English",
         "Only.English", false},
        {"localised without key", LocalisableText::CreateLocalised(""), std::nullopt, "", "", true},
        {"localised with absent key", LocalisableText::CreateLocalised(std::nullopt), std::nullopt, std::nullopt,
         std::nullopt, true},
        {"absent literal", LocalisableText::CreateNonLocalised(std::nullopt), std::nullopt, std::nullopt, std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text.GetValue(c.language), c.value) << c.name;
        EXPECT_EQ(c.text.FormatValue({7}), c.formatted) << c.name;
        EXPECT_EQ(c.text.IsLocalisedWithNoKey(), c.noKey) << c.name;
    }
    // The plain lookup gives nothing for the same key, so the fallback to the key is
    // LocalisableText's doing.
    EXPECT_EQ(GlobalLocalisation::GetText("Missing.Key"), std::nullopt);
}

TEST_F(LocalisableValuesTest, ObjectsAreChosenByLanguageName)
{
    Engine::GameObject* english = Engine::GameObject::Create("English template");
    Engine::GameObject* french = Engine::GameObject::Create("French template");
    Engine::GameObject* fallback = Engine::GameObject::Create("Default template");
    Engine::TextAsset notATemplate("text");

    LocalisablePrefab prefab;
    prefab.Default = Engine::Ref<Engine::Object>(fallback);
    using Brantel::Localisation::ObjectModel::LocalisedObject;
    // French is listed twice to show that the earlier entry is used, and German holds an object
    // that is not a GameObject.
    prefab.LocalisedObjects = {LocalisedObject{"English", Engine::Ref<Engine::Object>(english)},
                               LocalisedObject{"French", Engine::Ref<Engine::Object>(french)},
                               LocalisedObject{"German", Engine::Ref<Engine::Object>(&notATemplate)},
                               LocalisedObject{"French", Engine::Ref<Engine::Object>(english)}};
    // Needed for the call without a language further down, which relies on French being current.
    GlobalLocalisation::Load();
    ASSERT_EQ(GlobalLocalisation::Language(), "French");

    struct Case {
        std::optional<std::string> language;
        bool fallbackToDefault;
        Engine::Object* object;
        Engine::GameObject* prefabResult;
    };
    // The default stands in only when no entry has the name. German has an entry, so GetPrefab
    // gives null for its wrong type even with the fallback on, while GetObject returns the object
    // untyped.
    const Case cases[] = {
        {"English", false, english, english},     {"French", false, french, french}, // first match wins
        {"German", true, &notATemplate, nullptr}, // found, but not an object template
        {"Spanish", true, fallback, fallback},    {"Spanish", false, nullptr, nullptr},
        {"french", true, fallback, fallback}, // names compare exactly
        {std::nullopt, true, fallback, fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefab.GetObject(c.language, c.fallbackToDefault).get(), c.object) << c.language.value_or("(none)");
        EXPECT_EQ(prefab.GetPrefab(c.language, c.fallbackToDefault).get(), c.prefabResult)
            << c.language.value_or("(none)");
    }
    EXPECT_EQ(prefab.GetPrefab(false).get(), french) << "the current language";
    EXPECT_EQ(prefab.DefaultPrefab().get(), fallback);

    prefab.Default = Engine::Ref<Engine::Object>(&notATemplate);
    EXPECT_FALSE(prefab.DefaultPrefab()) << "a default of another kind reads as none";
}

// Sprites follow the same rules as prefabs: the name picks the entry, and the type is checked
// afterwards.
TEST_F(LocalisableValuesTest, PicturesAreChosenAndTypedTheSameWay)
{
    Engine::Texture2D texture(4, 4);
    std::unique_ptr<Engine::Sprite> english = Engine::Sprite::Create(&texture);
    std::unique_ptr<Engine::Sprite> french = Engine::Sprite::Create(&texture);
    Engine::TextAsset notAPicture("text");
    Brantel::Localisation::ObjectModel::LocalisableSprite sprite;
    sprite.Default = Engine::Ref<Engine::Object>(english.get());
    // English has no entry here; its sprite can be reached only as the default.
    sprite.LocalisedObjects = {{"French", Engine::Ref<Engine::Object>(french.get())},
                               {"German", Engine::Ref<Engine::Object>(&notAPicture)}};
    GlobalLocalisation::Load();
    EXPECT_EQ(sprite.GetSprite(false).get(), french.get());
    // The German entry exists but is no sprite, so the result is null and the default is not
    // tried.
    EXPECT_EQ(sprite.GetSprite(std::string("German"), true).get(), nullptr);
    EXPECT_EQ(sprite.GetSprite(std::string("Spanish"), true).get(), english.get());
    EXPECT_EQ(sprite.GetSprite(std::string("Spanish"), false).get(), nullptr);
    EXPECT_EQ(sprite.DefaultSprite().get(), english.get());
    sprite.Default = Engine::Ref<Engine::Object>(&notAPicture);
    EXPECT_FALSE(sprite.DefaultSprite()) << "a default of another kind reads as none";
    // The list still holds a reference to the sprite destroyed here. The reference must read as
    // null, not dangle, and with the fallback off no default hides that.
    french.reset();
    EXPECT_EQ(sprite.GetSprite(false).get(), nullptr) << "a destroyed alternative reads as none";
}

} // namespace
