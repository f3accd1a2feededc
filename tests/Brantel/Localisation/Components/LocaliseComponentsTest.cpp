/*
 * Exercises the components that tie labels, pictures and game objects to the current language.
 * Objects are built inside a batch, so their fields are set before their creation calls run, and
 * then the language is changed directly or by pressing a button. A change is queued on the game
 * manager's bus, so listening components update on the next Step, while the enabling components
 * are evaluated only when they are run. The language and the tables are global, and for that
 * reason the main fixture sets English before each test.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/Components/EnableIfLanguage.h"
#include "Brantel/Localisation/Components/EnableIfMultipleLanguages.h"
#include "Brantel/Localisation/Components/LocaliseImage.h"
#include "Brantel/Localisation/Components/LocaliseSpriteRenderer.h"
#include "Brantel/Localisation/Components/LocaliseText.h"
#include "Brantel/Localisation/Components/OnButtonClickSetLanguage.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/Text/Culture.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>

using Brantel::GameStructure::GameManager;
using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::Components::EnableIfLanguage;
using Brantel::Localisation::Components::EnableIfMultipleLanguages;
using Brantel::Localisation::Components::LocaliseText;
using Brantel::Localisation::Components::OnButtonClickSetLanguage;
using Brantel::Localisation::Messages::LocalisationChangedMessage;
using Engine::GameObject;

namespace {

// The framework's default table (English, French, German, Spanish) with a game manager, so
// language changes travel over its bus as in a game.
class LocaliseComponentsTest : public Testing::BrantelTest {
protected:
    LocaliseComponentsTest() : BrantelTest({Brantel::FrameworkResourcesRoot()}) {}

    void SetUp() override
    {
        BrantelTest::SetUp();
        Engine::Application::SetSystemLanguage("English");
        StartGame();
        GlobalLocalisation::Load();
        // English is set explicitly and the step after it delivers whatever the setup queued. The
        // listener is added last, so `changes` starts at 0 and counts the test's own language
        // changes.
        GlobalLocalisation::SetLanguage("English");
        Step();
        ASSERT_TRUE(GameManager::SafeAddListener<LocalisationChangedMessage>({this, &LocaliseComponentsTest::Count}));
    }

    // Counts delivered messages, not requests, so a language change shows up here after the step
    // that follows it.
    bool Count(Brantel::Messaging::BaseMessage&)
    {
        ++changes;
        return true;
    }

    /// A label showing `shown`, with a LocaliseText configured before its creation calls.
    LocaliseText* MakeLabel(const std::string& shown, const std::function<void(LocaliseText&)>& configure = {})
    {
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Label");
        // The text has to be in place before the batch ends, because a LocaliseText without a key
        // takes the label's text as its key.
        go->AddComponent<Engine::Text>()->SetText(shown);
        auto* localise = go->AddComponent<LocaliseText>();
        // The default argument is an empty function, and calling one would throw, so it is tested
        // first.
        if (configure)
            configure(*localise);
        runtime().EndBatch();
        return localise;
    }

    // The language is set inside the batch, so the button component has it before its creation
    // calls run.
    OnButtonClickSetLanguage* MakeLanguageButton(const std::string& language)
    {
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Language " + language);
        go->AddComponent<Engine::Button>();
        auto* button = go->AddComponent<OnButtonClickSetLanguage>();
        button->Language = language;
        runtime().EndBatch();
        return button;
    }

    static std::string Shown(const LocaliseText* label) { return label->GetComponent<Engine::Text>()->text(); }
    static void Click(OnButtonClickSetLanguage* button) { button->GetComponent<Engine::Button>()->Press(); }

    int changes = 0;
};

TEST_F(LocaliseComponentsTest, LabelsFollowLanguageButtonsAndTheChoiceIsStored)
{
    // Three ways for a label to get its text: the key typed into the label itself, a key set in
    // code, and a key that no table holds.
    LocaliseText* typedAsKey = MakeLabel("Button.Cancel");
    LocaliseText* keyed = MakeLabel("placeholder", [](LocaliseText& l) { l.Key = "Menu.Play"; });
    LocaliseText* missing = MakeLabel("Unchanged", [](LocaliseText& l) { l.Key = "No.Such.Key"; });
    OnButtonClickSetLanguage* french = MakeLanguageButton("French");
    OnButtonClickSetLanguage* german = MakeLanguageButton("German");
    EXPECT_EQ(typedAsKey->Key, "Button.Cancel") << "taken from the label at creation";
    Step();
    EXPECT_EQ(Shown(typedAsKey), "Cancel");
    EXPECT_EQ(Shown(keyed), "Play");
    EXPECT_EQ(Shown(missing), "Unchanged") << "a key without text leaves the label, it does not show the key";

    Click(french);
    EXPECT_EQ(Shown(keyed), "Play") << "the change is announced over the bus";
    Step();
    EXPECT_EQ(Shown(typedAsKey), "Annuler");
    EXPECT_EQ(Shown(keyed), "Jouer");
    EXPECT_EQ(Shown(missing), "Unchanged");
    EXPECT_EQ(Brantel::Preferences::PreferencesFactory::GetString("Language"), "French");

    Click(german);
    Step();
    EXPECT_EQ(Shown(keyed), "Spielen");
    // One message for French and one for German. The English set during setup came before the
    // listener and is not counted.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

TEST_F(LocaliseComponentsTest, ALanguageWithoutATableOrTheCurrentOneChangesNothing)
{
    LocaliseText* label = MakeLabel("Menu.Play");
    OnButtonClickSetLanguage* klingon = MakeLanguageButton("Klingon");
    OnButtonClickSetLanguage* english = MakeLanguageButton("English");
    Step();
    // Both clicks are made before one step, so a message wrongly queued by either of them would be
    // delivered and counted.
    Click(klingon);
    Click(english);
    Step();
    EXPECT_EQ(GlobalLocalisation::Language(), "English");
    EXPECT_EQ(Shown(label), "Play");
    EXPECT_EQ(changes, 0) << "no message for a language the tables lack, nor for the current one";
}

TEST_F(LocaliseComponentsTest, ADisabledLabelCatchesUpWhenEnabledAgainAndADestroyedOneIsForgotten)
{
    LocaliseText* label = MakeLabel("Menu.Play");
    LocaliseText* gone = MakeLabel("Menu.Quit");
    Step();
    label->SetEnabled(false);
    // The destroyed label must be gone before the language changes, so that the message is sent
    // while one listener is disabled and another no longer exists.
    Engine::Object::Destroy(gone->gameObject());
    Step();
    GlobalLocalisation::SetLanguage("Spanish");
    Step();
    EXPECT_EQ(Shown(label), "Play") << "not listening while disabled";
    // No step follows: enabling compares against the current language at once, without waiting for
    // a message.
    label->SetEnabled(true);
    EXPECT_EQ(Shown(label), "Jugar") << "the missed change is caught up on enable";
}

TEST_F(LocaliseComponentsTest, PreLocaliseListenersMayReplaceTheTextAndModifiersChangeItsCase)
{
    // The order is lookup, listeners, then modifier. The listener sees "Play", replaces it with
    // "go now", and the upper-case modifier then turns that into "GO NOW".
    LocaliseText* replaced = MakeLabel("Menu.Play", [](LocaliseText& l) {
        l.Modifier = LocaliseText::ModifierType::UpperCase;
        l.OnPreLocalise.AddListener([&l] {
            EXPECT_EQ(l.PreLocaliseValue, "Play");
            l.PreLocaliseValue = "go now";
        });
    });
    // Here the listener empties the value. An empty result leaves the label alone, so it still
    // shows "Kept" and does not go blank.
    LocaliseText* emptied = MakeLabel("Kept", [](LocaliseText& l) {
        l.Key = "Menu.Play";
        l.OnPreLocalise.AddListener([&l] { l.PreLocaliseValue = ""; });
    });
    Step();
    EXPECT_EQ(Shown(replaced), "GO NOW");
    EXPECT_EQ(Shown(emptied), "Kept");

    // The culture is shared state, so it is fixed before the case table runs to keep the expected
    // strings independent of what was current.
    Brantel::Text::Culture::SetCurrent("en_US");
    using M = LocaliseText::ModifierType;
    // Title case leaves words written wholly in capitals alone, such as NASA and TODAY, but
    // rewrites mixed ones such as hELLO, and keeps the double space and the tab. The accented
    // letters take more than one byte in UTF-8, so case has to be changed by character and not by
    // byte. Upper-casing "straße" also makes the text longer, since one letter becomes two.
    const struct {
        const char* text;
        M modifier;
        const char* expected;
    } cases[] = {{"hELLO wORLD", M::FirstCapital, "Hello world"},
                 {"hELLO wORLD", M::Title, "Hello World"},
                 {"NASA  rocks\tTODAY", M::Title, "NASA  Rocks\tTODAY"},
                 {"élan vital", M::Title, "Élan Vital"},
                 {"ÉCOLE Ünd", M::LowerCase, "école ünd"},
                 {"straße", M::UpperCase, "STRASSE"},
                 {"éTÉ", M::FirstCapital, "Été"},
                 {"", M::FirstCapital, ""},
                 {"AsIs", M::None, "AsIs"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocaliseText::ApplyModifier(c.text, c.modifier), c.expected) << c.text;
    Brantel::Text::Culture::SetCurrent("");
}

TEST_F(LocaliseComponentsTest, ALabelWithoutATextWidgetIsReported)
{
    runtime().BeginBatch();
    GameObject::Create("Bare")->AddComponent<LocaliseText>()->Key = "Menu.Play";
    runtime().EndBatch();
    Step();
    // The message names the game object, and the count of 1 means the missing widget is reported
    // once, not again on later updates.
    EXPECT_EQ(log().Count(Engine::LogType::Error, "LocaliseText: No text component found on Bare"), 1) << log().Dump();
}

TEST_F(LocaliseComponentsTest, EnableIfLanguageAndEnableIfMultipleLanguages)
{
    runtime().BeginBatch();
    GameObject* frenchOnly = GameObject::Create("FrenchOnly");
    GameObject* otherwise = GameObject::Create("Otherwise");
    GameObject* chooser = GameObject::Create("Chooser");
    // Both targets start active. With English current, ending the batch evaluates the condition,
    // so the French object is switched off and the other stays on, without a step.
    auto* ifFrench = GameObject::Create("IfFrench")->AddComponent<EnableIfLanguage>();
    ifFrench->Language = "French";
    ifFrench->ConditionMetGameObject = Engine::Ref<GameObject>(frenchOnly);
    ifFrench->ConditionNotMetGameObject = Engine::Ref<GameObject>(otherwise);
    // ConditionNotMetGameObject is left unset here, so the component has to cope with a missing
    // target.
    auto* ifMany = GameObject::Create("IfMany")->AddComponent<EnableIfMultipleLanguages>();
    ifMany->ConditionMetGameObject = Engine::Ref<GameObject>(chooser);
    runtime().EndBatch();
    EXPECT_FALSE(frenchOnly->activeSelf());
    EXPECT_TRUE(otherwise->activeSelf());
    EXPECT_TRUE(chooser->activeSelf()) << "four languages";

    GlobalLocalisation::SetLanguage("French");
    Step();
    EXPECT_FALSE(frenchOnly->activeSelf()) << "evaluated when its base runs, not on a change";
    // Running the method by hand evaluates the condition again, now with French current, and swaps
    // the two objects.
    ifFrench->RunMethod();
    EXPECT_TRUE(frenchOnly->activeSelf());
    EXPECT_FALSE(otherwise->activeSelf());
}

TEST_F(LocaliseComponentsTest, PicturesFollowTheLanguageAndFallBackToTheDefault)
{
    // Locals are destroyed in reverse order, so declaring the texture first keeps it alive for as
    // long as the sprites made from it. The sprites share that texture, so the checks compare
    // sprite pointers to tell them apart.
    Engine::Texture2D texture(4, 4);
    std::unique_ptr<Engine::Sprite> fallback = Engine::Sprite::Create(&texture);
    std::unique_ptr<Engine::Sprite> french = Engine::Sprite::Create(&texture);
    std::unique_ptr<Engine::Sprite> chinese = Engine::Sprite::Create(&texture);
    Brantel::Localisation::ObjectModel::LocalisableSprite sprite;
    sprite.Default = Engine::Ref<Engine::Object>(fallback.get());
    // There is no entry for English, so the default is used first. The French entry replaces it
    // after the change, and the Chinese one must not be picked in either case.
    sprite.LocalisedObjects = {{"French", Engine::Ref<Engine::Object>(french.get())},
                               {"ChineseSimplified", Engine::Ref<Engine::Object>(chinese.get())}};
    runtime().BeginBatch();
    GameObject* flag = GameObject::Create("Flag");
    Engine::Image* image = flag->AddComponent<Engine::Image>();
    flag->AddComponent<Brantel::Localisation::Components::LocaliseImage>()->Sprite = sprite;
    GameObject* banner = GameObject::Create("Banner");
    auto* renderer = banner->AddComponent<Engine::SpriteRenderer>();
    banner->AddComponent<Brantel::Localisation::Components::LocaliseSpriteRenderer>()->Sprite = sprite;
    runtime().EndBatch();
    EXPECT_EQ(image->sprite().get(), fallback.get()) << "English has no picture of its own";
    EXPECT_EQ(renderer->sprite(), fallback.get());

    GlobalLocalisation::SetLanguage("French");
    Step();
    EXPECT_EQ(image->sprite().get(), french.get());
    EXPECT_EQ(renderer->sprite(), french.get());

    runtime().BeginBatch();
    // The missing image is reported while the batch ends, so no step is needed before the log is
    // checked.
    GameObject::Create("Bare")->AddComponent<Brantel::Localisation::Components::LocaliseImage>();
    runtime().EndBatch();
    EXPECT_EQ(log().Count(Engine::LogType::Error, "LocaliseImage: No image component found on Bare"), 1)
        << log().Dump();
}

// Puts a fixture folder ahead of the framework's resources, which leaves English as the one
// supported language.
class OneLanguageTest : public Testing::BrantelTest {
protected:
    OneLanguageTest() : BrantelTest({Testing::FixturePath("buttons/onelanguage"), Brantel::FrameworkResourcesRoot()}) {}
};

TEST_F(OneLanguageTest, EnableIfMultipleLanguagesHidesTheChoiceWithOneLanguage)
{
    StartGame();
    runtime().BeginBatch();
    GameObject* chooser = GameObject::Create("Chooser");
    GameObject* single = GameObject::Create("Single");
    auto* ifMany = GameObject::Create("IfMany")->AddComponent<EnableIfMultipleLanguages>();
    ifMany->ConditionMetGameObject = Engine::Ref<GameObject>(chooser);
    ifMany->ConditionNotMetGameObject = Engine::Ref<GameObject>(single);
    runtime().EndBatch();
    // Both targets are set in this case: with a single language the chooser is hidden and its
    // replacement stays visible.
    EXPECT_EQ(GlobalLocalisation::SupportedLanguages(), std::vector<std::string>{"English"});
    EXPECT_FALSE(chooser->activeSelf());
    EXPECT_TRUE(single->activeSelf());
}

} // namespace
