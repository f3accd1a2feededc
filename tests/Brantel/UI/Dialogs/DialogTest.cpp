/*
 * Exercises dialogs from template lookup to closing on a headless runtime, reading texts, buttons
 * and log entries instead of pixels. Most tests take a manager from MakeManager; Create gives a
 * hidden copy of a template, Show fills and reveals it, and a button press or a Done call closes
 * it. The manager's Count goes up with a shown dialog and down with a closed one, also when the
 * dialog was created first and shown by itself. Destruction takes effect by the next Step, so
 * tests of an object's lifetime take a Ref to it, step, and then look at the Ref.
 */
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/Components/DialogCallbackShowButtons.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"

#include "DialogsTestSupport.h"

#include <optional>
#include <string>
#include <vector>

using Brantel::Localisation::ObjectModel::LocalisableText;
using Brantel::Preferences::PreferencesFactory;
using Brantel::UI::Dialogs::Components::DialogButtonsType;
using Brantel::UI::Dialogs::Components::DialogResultType;
using Engine::GameObject;
using Engine::LogType;
using Engine::Ref;

namespace {

using DialogsTesting::DialogInstance;
using DialogsTesting::DialogManager;

using std::nullopt;
using Text = std::optional<std::string>;

class DialogTest : public DialogsTesting::DialogsTest {};

TEST_F(DialogTest, ShowFillsTheGeneralTemplateAndGeneratesLocalisedButtons)
{
    DialogManager* manager = MakeManager();
    Ref<Engine::Sprite> star(Engine::Resources::Load<Engine::Sprite>("Dialog/Sprites/Star"));
    ASSERT_TRUE(star);
    int calls = 0;
    // The title and the second text go in as keys and the middle text as plain text, so
    // "Information" and "Yes" come from the English texts while "Paint the car" arrives unchanged.
    DialogInstance* dialog = manager->Show(
        nullopt, nullopt, std::string("GeneralMessage.Info.Title"), std::string("Paint the car"), nullopt, nullopt,
        std::string("Button.Yes"), star, [&](DialogInstance&) { ++calls; }, DialogButtonsType::OkCancel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->gameObject()->parentObject(), manager->gameObject());
    EXPECT_EQ(dialog->gameObject()->name(), "GeneralMessage(Clone)");
    EXPECT_EQ(TextOf(dialog, "ph_Title"), "Information");
    EXPECT_EQ(TextOf(dialog, "ph_Text"), "Paint the car");
    EXPECT_EQ(TextOf(dialog, "ph_Text2"), "Yes");
    EXPECT_TRUE(IsActive(dialog, "ph_Image"));
    EXPECT_EQ(Child(dialog, "ph_Image")->GetComponent<Engine::Image>()->sprite().get(), star.get());
    EXPECT_EQ(GeneratedButtons(dialog), (std::vector<std::string>{"OK", "Cancel"}));
    // TextButton is the pattern the generated buttons stand beside; it must stay inactive, or an
    // extra button would show. GeneratedButtons leaves it out of its list.
    EXPECT_FALSE(IsActive(dialog, "TextButton"));
    EXPECT_TRUE(dialog->DialogGameObject()->activeSelf());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(manager->Count(), 1);

    // Taken before the press, because the Ref turns false once the object is destroyed, while the
    // raw dialog pointer must not be used after the Step below.
    Ref<GameObject> dialogObject(dialog->gameObject());
    // Generated buttons count from 0 after the template, so with OK and Cancel index 1 is Cancel.
    PressGenerated(dialog, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialog->DialogResult, DialogResultType::Cancel);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->DialogGameObject()->activeSelf());
    EXPECT_EQ(manager->Count(), 0);
    // Closing only hides the dialog at first, which is why its result could still be read above;
    // the object is gone after this step.
    Step();
    EXPECT_FALSE(dialogObject) << "a dialog the manager shows is destroyed when it closes";
    EXPECT_EQ(log().Count(LogType::Warning) + log().Count(LogType::Error), 0) << log().Dump();
}

// No name, an empty name and an unknown name all end at GeneralMessage. The "(Clone)" suffix tells
// a created copy from the template itself, which LoadPrefab returns under its plain name.
TEST_F(DialogTest, TemplateLookupFallsBackToTheGeneralMessageAndHonoursOverrides)
{
    DialogManager* manager = MakeManager();
    struct Case {
        Text name;
        std::string copyName;
    };
    const Case cases[] = {
        {nullopt, "GeneralMessage(Clone)"},
        {std::string(), "GeneralMessage(Clone)"},
        {std::string("NoSuchDialog"), "GeneralMessage(Clone)"},
        {std::string("OkOnly"), "OkOnly(Clone)"},
        {std::string("GameFeedbackDialog"), "GameFeedbackDialog(Clone)"},
    };
    for (const Case& c : cases) {
        DialogInstance* dialog = manager->Create(c.name);
        ASSERT_NE(dialog, nullptr) << c.copyName;
        EXPECT_EQ(dialog->gameObject()->name(), c.copyName);
        EXPECT_FALSE(dialog->IsShown()) << "created hidden";
    }

    // A template file that is not JSON is reported by its name and replaced.
    log().Clear();
    EXPECT_EQ(manager->Create(std::string("Broken"))->gameObject()->name(), "GeneralMessage(Clone)");
    EXPECT_EQ(log().CountContaining(LogType::Error, "Dialog/Broken.prefab.json"), 1) << log().Dump();

    // An override with a template wins over the resources folder, one without does not.
    GameObject* bare = manager->LoadPrefab("Bare");
    ASSERT_NE(bare, nullptr);
    // A fresh manager already has two override entries. The GameFeedbackDialog lookup that follows
    // still finds that template although no entry has been given a Prefab here.
    EXPECT_EQ(manager->DialogPrefabOverrides.size(), 2u);
    EXPECT_EQ(manager->LoadPrefab("GameFeedbackDialog")->name(), "GameFeedbackDialog");
    // Entry 0 belongs to GeneralMessage, as the next check shows. The fallback goes through the
    // same lookup, so after this both a nameless and an unknown request give a copy of Bare.
    manager->DialogPrefabOverrides[0].Prefab = bare;
    EXPECT_EQ(manager->LoadPrefab("GeneralMessage"), bare);
    EXPECT_EQ(manager->Create()->gameObject()->name(), "Bare(Clone)");
    EXPECT_EQ(manager->Create(std::string("NoSuchDialog"))->gameObject()->name(), "Bare(Clone)");
}

TEST_F(DialogTest, TextsByKeyPlainTextAndMissingParts)
{
    DialogManager* manager = MakeManager();
    // One row holds the four arguments passed to Show and what the widgets must hold afterwards.
    // shownText without a value means ph_Text must be inactive.
    struct Case {
        const char* what;
        Text title, titleKey, text, textKey;
        std::string shownTitle;
        std::optional<std::string> shownText; // none: hidden
    };
    const Case cases[] = {
        {"plain texts", std::string("Hello"), nullopt, std::string("World"), nullopt, "Hello", "World"},
        {"a key wins over its plain text", std::string("Hello"), std::string("Button.No"), std::string("World"),
         std::string("Button.Yes"), "No", "Yes"},
        {"an empty key counts as none", nullopt, std::string(), std::string("World"), std::string(), "Template title",
         "World"},
        {"a key without text hides the widget even with a plain text", nullopt, std::string("No.Such.Key"),
         std::string("World"), std::string("No.Such.Key"), "Template title", nullopt},
        {"no text at all", nullopt, nullopt, nullopt, nullopt, "Template title", nullopt},
    };
    for (const Case& c : cases) {
        DialogInstance* dialog = manager->Create(std::string("OkOnly"));
        dialog->Show(c.title, c.titleKey, c.text, c.textKey);
        // TextOf also reads inactive widgets, so "Template title" proves that the title was not
        // replaced, not that it can be seen. For ph_Text the active flag is checked separately.
        EXPECT_EQ(TextOf(dialog, "ph_Title"), c.shownTitle) << c.what;
        EXPECT_EQ(IsActive(dialog, "ph_Text"), c.shownText.has_value()) << c.what;
        // The optional may be read only when it has a value; a hidden widget's leftover text is of
        // no interest.
        if (c.shownText) {
            EXPECT_EQ(TextOf(dialog, "ph_Text"), *c.shownText) << c.what;
        }
    }

    // A template with none of the named parts: everything is skipped without a word.
    log().Clear();
    Ref<Engine::Sprite> star(Engine::Resources::Load<Engine::Sprite>("Dialog/Sprites/Star"));
    DialogInstance* bare = manager->Show(std::string("Bare"), std::string("T"), nullopt, std::string("A"), nullopt,
                                         std::string("B"), nullopt, star, {}, DialogButtonsType::Custom);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->DialogGameObject()->name(), "Body") << "the only child is the body";
    EXPECT_TRUE(bare->IsShown());
    EXPECT_TRUE(bare->DialogGameObject()->activeSelf());
    // Counts entries of every type, so even an informational line about a skipped title, text or
    // picture would fail here.
    EXPECT_EQ(log().entries().size(), 0u) << log().Dump();
}

// OkOnly has an Ok button but no Cancel button. For OkCancel its own Ok is therefore switched off
// and both buttons are generated, so that a template button never mixes with generated ones.
TEST_F(DialogTest, ButtonsTakeTheTemplatesOwnOnlyWhenItHasThemAll)
{
    DialogManager* manager = MakeManager();
    struct Case {
        DialogButtonsType buttons;
        // Whether the template's own OkButton is active after Show; the list below holds the
        // labels generated in its place, in order.
        bool templateOk;
        std::vector<std::string> generated;
    };
    const Case cases[] = {
        {DialogButtonsType::Ok, true, {}},
        {DialogButtonsType::OkCancel, false, {"OK", "Cancel"}},
        {DialogButtonsType::Cancel, false, {"Cancel"}},
        {DialogButtonsType::YesNo, false, {"Yes", "No"}},
        {DialogButtonsType::Custom, false, {}},
    };
    for (const Case& c : cases) {
        DialogInstance* dialog = manager->Create(std::string("OkOnly"));
        // The true before the button type is destroy on close. The labels after the checks are
        // cast to int so that a failing row prints its enum value.
        dialog->Show(nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, {}, {}, true, c.buttons);
        EXPECT_EQ(IsActive(dialog, "OkButton"), c.templateOk) << static_cast<int>(c.buttons);
        EXPECT_EQ(GeneratedButtons(dialog), c.generated) << static_cast<int>(c.buttons);
    }

    // The template's own Ok button is bound to DoneOk in the file.
    DialogInstance* dialog = manager->Show(std::string("OkOnly"));
    // Nothing in the test connects this button, so the press goes through the binding stored in
    // the template and must end in DoneOk.
    Press(dialog, "OkButton");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->DialogResult, DialogResultType::Ok);
}

// Each label becomes one generated button, whether plain or looked up by key, and a press reports
// Custom together with the button's index from 0.
TEST_F(DialogTest, TextButtonsCloseWithTheirIndex)
{
    DialogManager* manager = MakeManager();
    std::vector<std::pair<DialogResultType, int32_t>> results;
    // The callback copies result and code while the dialog is closing, so the checks below need
    // not touch a dialog that is due to be destroyed.
    DialogInstance* dialog = manager->Show(
        nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, {},
        [&](DialogInstance& d) { results.emplace_back(d.DialogResult, d.DialogResultCustom); }, DialogButtonsType::Text,
        {LocalisableText::CreateNonLocalised("Red"), LocalisableText::CreateLocalised("Button.Yes"),
         LocalisableText::CreateNonLocalised("Blue")});
    EXPECT_EQ(GeneratedButtons(dialog), (std::vector<std::string>{"Red", "Yes", "Blue"}));
    PressGenerated(dialog, 1);
    ASSERT_EQ(results.size(), 1u);
    // Index 1 is the second label, "Yes", so the code is 1; the type is Custom although the label
    // reads like a Yes button.
    EXPECT_EQ(results[0], std::make_pair(DialogResultType::Custom, 1));
    EXPECT_EQ(manager->Count(), 0);
}

TEST_F(DialogTest, ARefusingValidationKeepsTheDialogOpen)
{
    DialogManager* manager = MakeManager();
    DialogInstance* dialog = manager->Create(std::string("OkOnly"));
    std::vector<std::pair<DialogResultType, int32_t>> asked;
    int done = 0;
    // The last argument is asked before the dialog closes, and returning false keeps it open. This
    // one agrees only to Ok, and records each question so the order can be compared at the end.
    dialog->Show(
        nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, {}, [&](DialogInstance&) { ++done; }, false,
        DialogButtonsType::OkCancel, {},
        [&](DialogInstance&, DialogResultType result, int32_t code) {
            asked.emplace_back(result, code);
            return result == DialogResultType::Ok;
        });
    // Cancel is refused: the dialog stays visible and counted, the done callback does not run, and
    // DialogResult keeps the Ok it held before the press.
    PressGenerated(dialog, 1);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(dialog->DialogGameObject()->activeSelf());
    EXPECT_EQ(dialog->DialogResult, DialogResultType::Ok) << "unchanged";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(manager->Count(), 1);

    // The refused 7 reaches the validation but is not stored, as DialogResultCustom is still 0
    // after the accepted Ok.
    dialog->DoneCustom(7);
    EXPECT_TRUE(dialog->IsShown()) << "custom codes are asked too";
    PressGenerated(dialog, 0);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->DialogResult, DialogResultType::Ok);
    EXPECT_EQ(dialog->DialogResultCustom, 0) << "only DoneCustom sets the code";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(manager->Count(), 0);
    // Ok and Cancel are passed to the validation with code -1; only the custom close carries a
    // real code.
    const std::vector<std::pair<DialogResultType, int32_t>> expected = {
        {DialogResultType::Cancel, -1}, {DialogResultType::Custom, 7}, {DialogResultType::Ok, -1}};
    EXPECT_EQ(asked, expected);

    Step();
    EXPECT_NE(dialog->gameObject(), nullptr);
    EXPECT_TRUE(Ref<DialogInstance>(dialog)) << "shown without destroy on close, it stays";
}

TEST_F(DialogTest, CountFollowsShowsClosesAndASwap)
{
    DialogManager* manager = MakeManager();
    DialogInstance* first = manager->Show(nullopt, std::string("A"));
    DialogInstance* second = manager->Show(nullopt, std::string("B"));
    EXPECT_EQ(manager->Count(), 2);
    second->DoneOk();
    EXPECT_EQ(manager->Count(), 1);

    // A placed dialog (not destroyed on close) takes over from the manager's one.
    DialogInstance* placed = manager->Create(std::string("OkOnly"));
    std::vector<std::string> order;
    // Reads the other dialog's state from inside the callback, which proves the order: the first
    // dialog finishes completely before the next one is shown.
    first->DoneCallback = [&](DialogInstance& d) {
        order.push_back(std::string("done A, next shown ") + (placed->IsShown() ? "yes" : "no"));
        EXPECT_EQ(&d, first);
    };
    Ref<GameObject> firstObject(first->gameObject());
    // One dialog closes and one opens, so Count goes from 1 to 0 and back to 1. The first came
    // from the manager's Show and is destroyed; the placed one is not.
    first->SwapTo(placed);
    EXPECT_EQ(order, std::vector<std::string>{"done A, next shown no"});
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(placed->IsShown());
    EXPECT_TRUE(placed->DialogGameObject()->activeSelf());
    EXPECT_EQ(manager->Count(), 1);
    Step();
    EXPECT_FALSE(firstObject);

    placed->Done();
    EXPECT_EQ(manager->Count(), 0);
    Step();
    EXPECT_TRUE(Ref<DialogInstance>(placed)) << "the swapped-to dialog stays in the scene";
}

// The mark is stored as an integer preference under the template name and the key, here
// "GeneralMessage.Tutorial". It is checked within one run and again after a restart.
TEST_F(DialogTest, ShowOnceShowsOnlyOnTheFirstRunOfAnInstallation)
{
    DialogManager* manager = MakeManager();
    EXPECT_NE(manager->ShowOnce("Tutorial", nullopt, std::string("Welcome")), nullptr);
    EXPECT_EQ(PreferencesFactory::GetInt("GeneralMessage.Tutorial"), 1);
    // A repeated call returns null, so callers must check the result. Count stays 1 because the
    // first dialog is still open.
    EXPECT_EQ(manager->ShowOnce("Tutorial", nullopt, std::string("Welcome")), nullptr);
    EXPECT_EQ(manager->Count(), 1);

    // The first dialog was never closed, so the mark cannot depend on closing. The old manager
    // belongs to the ended runtime and has to be made anew.
    RestartRuntime();
    manager = MakeManager();
    EXPECT_EQ(manager->ShowOnce("Tutorial", nullopt, std::string("Welcome")), nullptr)
        << "the mark was committed before the dialog showed";
    // Not even a hidden copy may be left under the manager when nothing is shown.
    EXPECT_TRUE(manager->gameObject()->children().empty());
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_NE(manager->ShowOnce("Other"), nullptr) << "marks are per key";
}

TEST_F(DialogTest, CustomContentGoesIntoContentAtTheGivenPlace)
{
    DialogManager* manager = MakeManager();
    struct Case {
        int32_t siblingIndex;
        size_t expectedIndex; // GeneralMessage's Content holds ph_Text and ph_Text2
    };
    // With two children already in Content, 1 puts the badge between them, 2 and -1 put it last,
    // and 0 puts it first.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{-1, 2}, Case{0, 0}}) {
        DialogInstance* dialog = manager->Create(nullptr, nullopt, nullptr, std::string("Badge"), c.siblingIndex);
        ASSERT_TRUE(dialog->Content);
        ASSERT_TRUE(dialog->CustomContentItem);
        EXPECT_EQ(dialog->CustomContentItem->name(), "Badge");
        const auto& children = dialog->Content->children();
        ASSERT_EQ(children.size(), 3u);
        EXPECT_EQ(children[c.expectedIndex].get(), dialog->CustomContentItem.get()) << c.siblingIndex;
    }
    // Without a content template or content name, CustomContentItem stays empty.
    DialogInstance* named = manager->Create(nullptr, std::string("OkOnly"), nullptr, nullopt);
    EXPECT_EQ(named->gameObject()->name(), "OkOnly(Clone)");
    EXPECT_FALSE(named->CustomContentItem);
}

TEST_F(DialogTest, WithoutAManagerADialogStillShowsAndWarnsOnce)
{
    // Built in a batch like the manager in MakeManager, so the component is added before the
    // children exist but all belong to one creation step.
    runtime().BeginBatch();
    GameObject* dialogObject = GameObject::Create("Lonely");
    auto* dialog = dialogObject->AddComponent<DialogInstance>();
    GameObject* body = GameObject::Create("Dialog", dialogObject->transform());
    body->SetActive(false);
    // A second child is needed here: with only one, that child would be the body whatever its
    // name, and the lookup by name would go untested.
    GameObject::Create("Other", dialogObject->transform());
    runtime().EndBatch();

    EXPECT_EQ(dialog->DialogGameObject(), body) << "two children: the body is the one named Dialog";
    dialog->Show();
    EXPECT_TRUE(body->activeSelf());
    dialog->DoneNo();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(dialog->DialogResult, DialogResultType::No);
    // Shown a second time to prove that the warning about the absent manager is not repeated.
    dialog->Show();
    EXPECT_EQ(log().Count(LogType::Warning), 1) << log().Dump();
    EXPECT_EQ(log().CountContaining(LogType::Warning, "no DialogManager"), 1);
}

TEST_F(DialogTest, TheDefaultTemplatesGrowIntoViewOnTheRealClock)
{
    DialogManager* manager = MakeManager();
    // With scaled time standing still, the panel can grow only if its animation runs on unscaled
    // time.
    Engine::Time::SetTimeScale(0); // as under a paused level
    DialogInstance* dialog = manager->ShowInfo(std::string("Saved"));
    Engine::Transform* panel = Child(dialog, "Panel")->transform();
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.85f);
    // Four steps land inside the animation, and the six that follow take it to its end, ten in
    // all.
    Step(4);
    const float midway = panel->localScale().x;
    EXPECT_GT(midway, 0.85f);
    EXPECT_LT(midway, 1.0f);
    Step(6);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->localScale().y, 1.0f);

    // Shown again, it plays again.
    dialog->DialogGameObject()->SetActive(false);
    // The start scale is back at once, without a step, so the panel does not flash at full size
    // before it grows.
    dialog->DialogGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.85f);
}

TEST_F(DialogTest, ASceneFileWiresManagerShowOnceAndShowOnStart)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Dialogs")) << log().Dump();
    Step();
    DialogManager* manager = DialogManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Two dialogs show by themselves: the welcome message, which is the manager's only child, and
    // Hint, which is placed elsewhere in the scene.
    EXPECT_EQ(manager->Count(), 2) << log().Dump();
    ASSERT_EQ(manager->gameObject()->children().size(), 1u);
    auto* welcome = manager->gameObject()->children().front()->GetComponent<DialogInstance>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(TextOf(welcome, "ph_Title"), "Information");
    EXPECT_TRUE(TextOf(welcome, "ph_Text").starts_with("Sorry to hear that")) << TextOf(welcome, "ph_Text");
    EXPECT_FALSE(IsActive(welcome, "ph_Text2")) << "an empty key is no text";
    EXPECT_EQ(GeneratedButtons(welcome), std::vector<std::string>{"OK"});
    EXPECT_EQ(PreferencesFactory::GetInt("GeneralMessage.Welcome"), 1);
    ASSERT_EQ(manager->DialogPrefabOverrides.size(), 2u);
    // The name asked for and the template's name differ, so the override from the scene file was
    // used; an unknown name would have given GeneralMessage.
    EXPECT_EQ(manager->Create(std::string("Confirm"))->gameObject()->name(), "OkOnly(Clone)");

    GameObject* hint = GameObject::Find("Hint");
    ASSERT_NE(hint, nullptr);
    auto* hintDialog = hint->GetComponent<DialogInstance>();
    EXPECT_TRUE(hintDialog->IsShown());
    EXPECT_TRUE(hintDialog->DialogGameObject()->activeSelf());
    EXPECT_EQ(TextOf(hintDialog, "ph_Title"), "Tap to paint");

    // The animation event's target: the Ok button of the enclosing panel.
    auto* reveal =
        Child(hintDialog, "Panel")->GetComponent<Brantel::UI::Dialogs::Components::DialogCallbackShowButtons>();
    ASSERT_NE(reveal, nullptr);
    // The Ok button starts hidden, and only the call that the animation event would make brings it
    // up.
    EXPECT_FALSE(IsActive(hintDialog, "OkButton"));
    reveal->ShowDialogButtons();
    EXPECT_TRUE(IsActive(hintDialog, "OkButton"));
}

} // namespace
