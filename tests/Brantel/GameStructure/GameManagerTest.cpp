/*
 * Exercises the game manager end to end against a simulated runtime: set-up from attached
 * components, a scene file or saved preferences, then saving, messaging, audio, resource and scene
 * lookup, and display tracking. Most tests build a manager with MakeGameManager, or load a scene
 * that holds one, and then advance time with Step, because queued messages, deferred scene loads
 * and object removal take effect during steps. Messages are observed through listener objects that
 * record text, so the tests compare both content and order. The manager is reached through static
 * calls and preferences outlive a runtime restart, so tests that simulate several starts call
 * RestartRuntime, and clear the store when they need a first start.
 */
#include "Brantel/Audio/Messages/BackgroundVolumeChangedMessage.h"
#include "Brantel/Audio/Messages/EffectVolumeChangedMessage.h"
#include "Brantel/GameStructure/Game/Messages/DeviceOrientationChangedMessage.h"
#include "Brantel/GameStructure/Game/Messages/ResolutionChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/UpdateMessage.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Rendering/Camera.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::Debugging::MyDebug;
using Brantel::GameStructure::GameManager;
using Brantel::Messaging::BaseMessage;
using Brantel::Preferences::PreferencesFactory;
using Engine::AudioSource;
using Engine::GameObject;
using Engine::LogType;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Collects the string forms of the messages it is given.
struct Inbox {
    // Kept in order of arrival, so a comparison with an expected vector also checks the order of
    // delivery.
    std::vector<std::string> texts;
    // Recording the text at once means the message itself need not outlive the call.
    bool Receive(BaseMessage& message)
    {
        texts.push_back(message.ToString());
        return false;
    }
    // The delegate points at this object, so the Inbox must stay alive while it is registered. Two
    // delegates from the same Inbox count as equal, which is how a later Delegate() call can
    // remove a listener added with an earlier one.
    Brantel::Messaging::MessageListenerDelegate Delegate() { return {this, &Inbox::Receive}; }
};

// Queues a message from its Update, as game code does mid-frame.
class Announcer : public Engine::MonoBehaviour {
public:
    // The new volume carries the frame number rather than a real volume, so a receiver can tell in
    // which frame the message was queued, however much later it arrives.
    void Update() override
    {
        GameManager::SafeQueueMessage(std::make_unique<Brantel::Audio::Messages::EffectVolumeChangedMessage>(
            0.0f, static_cast<float>(Engine::Time::frameCount())));
    }
};

// Holds the helpers shared by the tests below. The runtime, log and stepping functions come from
// the base fixture.
class GameManagerTest : public Testing::BrantelTest {
protected:
    // A game manager object with audio sources of the given volumes, created the way a scene
    // load creates it (all components exist before the creation calls run).
    GameManager* MakeGameManager(std::vector<float> sourceVolumes = {},
                                 const std::function<void(GameManager&)>& configure = {})
    {
        // Between BeginBatch and EndBatch the creation calls are held back. Without the batch the
        // manager could set itself up before configure has changed its fields.
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("GameManager");
        // The order matters: the manager takes the first source for background audio and the rest
        // for effects.
        for (float v : sourceVolumes)
            go->AddComponent<AudioSource>()->SetVolume(v);
        GameManager* gm = go->AddComponent<GameManager>();
        // An empty std::function tests false, so callers that need no special fields can leave
        // this argument out.
        if (configure)
            configure(*gm);
        runtime().EndBatch();
        // The pointer does not own the manager. If another manager already exists, this one is due
        // for removal and the pointer must not be used after the next step.
        return gm;
    }

    // One channel at 1000 samples per second makes the sample count equal the milliseconds: 0.1 s
    // gives 100 samples and 1 s gives 1000.
    std::unique_ptr<Engine::AudioClip> Clip(float seconds)
    {
        return Engine::AudioClip::Create("clip", static_cast<int32_t>(seconds * 1000), 1, 1000);
    }
};

} // namespace

// With nothing stored, the volumes come from the audio sources and the play counters start at one,
// since set-up counts the current start.
TEST_F(GameManagerTest, FirstStartOnAnEmptyStore)
{
    struct Case {
        std::vector<float> sources;
        float background, effect;
        size_t effectSources;
    };
    // In the third case 0.4 is the background source. The effect volume is 0.7, taken from the
    // first of the two remaining sources and not from the last one, 0.2. A role without a source
    // gets volume 1.
    const Case cases[] = {
        {{}, 1.0f, 1.0f, 0},
        {{0.4f}, 0.4f, 1.0f, 0},
        {{0.4f, 0.7f, 0.2f}, 0.4f, 0.7f, 2},
    };
    for (const Case& c : cases) {
        // Each case needs its own runtime and an empty store. Otherwise the manager of the
        // previous case would still be the active one, and its saved volumes would override the
        // sources.
        RestartRuntime();
        PreferencesFactory::DeleteAll();
        GameManager* gm = MakeGameManager(c.sources);
        EXPECT_TRUE(gm->IsInitialised());
        EXPECT_TRUE(gm->IsUserInteractionEnabled());
        EXPECT_FALSE(gm->IsSplashScreenShown());
        EXPECT_EQ(gm->TimesGamePlayed(), 1);
        EXPECT_EQ(gm->TimesLevelsPlayed(), 0);
        EXPECT_EQ(gm->TimesPlayedForRatingPrompt(), 1);
        EXPECT_FLOAT_EQ(gm->BackGroundAudioVolume(), c.background);
        EXPECT_FLOAT_EQ(gm->EffectAudioVolume(), c.effect);
        // Both sides are booleans: a background source must exist exactly when the case supplies
        // at least one source.
        EXPECT_EQ(gm->BackGroundAudioSource() != nullptr, !c.sources.empty());
        EXPECT_EQ(gm->EffectAudioSources().size(), c.effectSources);
        EXPECT_EQ(MyDebug::DebugLevel(), MyDebug::DebugLevelType::Warning);
        // Set-up moves the object to the persistent scene, which is what lets it outlive a scene
        // change.
        EXPECT_EQ(gm->gameObject()->scene(), &runtime().persistentScene());
    }
}

// Runs the same save and restart round trip once per event, so a failure names the event whose
// save did not reach the store.
TEST_F(GameManagerTest, StateIsSavedAndCommittedOnPauseResumeQuitAndDestruction)
{
    using Trigger = std::function<void(GameManager*)>;
    // Pause, resume and quit are raised application-wide and need no manager pointer. Destruction
    // does, and it must be immediate because no step follows before the restart.
    const std::vector<std::pair<std::string, Trigger>> triggers = {
        {"pause", [](GameManager*) { Engine::Application::RaisePause(true); }},
        {"resume", [](GameManager*) { Engine::Application::RaisePause(false); }},
        {"quit", [](GameManager*) { Engine::Application::RaiseQuit(); }},
        {"destroy", [](GameManager* gm) { Engine::Object::DestroyImmediate(gm->gameObject()); }},
    };
    for (const auto& [name, trigger] : triggers) {
        RestartRuntime();
        PreferencesFactory::DeleteAll();
        // Commits the emptied store, so that values committed by the previous trigger cannot come
        // back at the restart and hide a save that failed.
        PreferencesFactory::Save();
        GameManager* gm = MakeGameManager({0.5f, 0.5f});
        // These values differ from what a fresh set-up gives (0 levels, volumes of 0.5), so
        // reading them back proves that they came from the store.
        gm->SetTimesLevelsPlayed(7);
        gm->SetBackGroundAudioVolume(0.25f);
        gm->SetEffectAudioVolume(0.75f);
        trigger(gm);

        RestartRuntime(); // a new process reads what was committed
        GameManager* next = MakeGameManager({0.5f, 0.5f});
        // The first start saved 1 and the second start adds one to it, which gives 2.
        EXPECT_EQ(next->TimesGamePlayed(), 2) << name;
        EXPECT_EQ(next->TimesLevelsPlayed(), 7) << name;
        EXPECT_EQ(next->TimesPlayedForRatingPrompt(), 2) << name;
        EXPECT_FLOAT_EQ(next->BackGroundAudioVolume(), 0.25f) << name;
        EXPECT_FLOAT_EQ(next->EffectAudioVolume(), 0.75f) << name;
        // The restored volume must also be applied to the source, which was created with 0.5, and
        // not just reported by the manager.
        EXPECT_FLOAT_EQ(next->BackGroundAudioSource()->volume(), 0.25f) << name;
        EXPECT_FLOAT_EQ(next->EffectAudioSources()[0]->volume(), 0.75f) << name;
    }
}

// The start is counted during set-up, and a save writes the current count without adding to it.
// Three saves therefore still leave 1 in the store.
TEST_F(GameManagerTest, RepeatedSavesCountTheStartOnce)
{
    MakeGameManager();
    Engine::Application::RaisePause(true);
    Engine::Application::RaisePause(false);
    Engine::Application::RaiseQuit();
    EXPECT_EQ(PreferencesFactory::GetInt("TimesGamePlayed"), 1);
    EXPECT_EQ(PreferencesFactory::GetInt("TimesPlayedForRatingPrompt"), 1);
}

// A duplicate stays uninitialised and is destroyed at the next step. Until then it exists beside
// the first manager, and the test uses that interval.
TEST_F(GameManagerTest, SecondGameManagerInTheSceneIsRemovedWithoutSettingUpOrSaving)
{
    GameManager* first = MakeGameManager();
    first->SetTimesLevelsPlayed(5);
    GameManager* second = MakeGameManager({0.1f});
    // A Ref turns false once its object is destroyed, so it can be checked after the step, when
    // the raw pointer can no longer be used.
    Ref<GameObject> secondObject(second->gameObject());
    EXPECT_FALSE(second->IsInitialised());
    // Raised before the step, while the duplicate is still there to react. Only the first
    // manager's 5 may end up in the store.
    Engine::Application::RaisePause(true);
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(PreferencesFactory::GetInt("TimesLevelsPlayed"), 5) << "the duplicate must not overwrite saved state";
    EXPECT_EQ(PreferencesFactory::GetInt("TimesGamePlayed"), 1);
}

// The same rule across a scene change: the persistent manager stays, and the one that arrives with
// the new scene goes.
TEST_F(GameManagerTest, GameManagerInALaterSceneGivesWayToTheFirst)
{
    // The loader gives each manager its scene's name as identifier base, so GetIdentifierBase
    // tells which of the two is in charge.
    runtime().SetSceneLoader([](const std::string& name, Engine::Scene&) {
        GameObject* go = GameObject::Create("GameManager");
        go->AddComponent<GameManager>()->IdentifierBase = name;
        return true;
    });
    ASSERT_TRUE(runtime().LoadSceneNow("First"));
    GameManager* first = GameManager::Instance();
    first->SetTimesLevelsPlayed(3);
    // This load is deferred, unlike LoadSceneNow, so steps must follow before the new scene is
    // active and its surplus manager is gone.
    Engine::SceneManager::LoadScene("Second");
    Step(2);
    EXPECT_EQ(runtime().activeScene().name(), "Second");
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(GameManager::GetIdentifierBase(), "First");
    EXPECT_EQ(first->TimesLevelsPlayed(), 3);
    EXPECT_EQ(runtime().activeScene().rootCount(), 0) << "the second scene's copy removed its object";
}

// Checks that the manager hands its secure preference fields to the store at set-up, which is why
// they are set through configure and not afterwards.
TEST_F(GameManagerTest, SecurePreferencesSettingsReachTheStore)
{
    MakeGameManager({}, [](GameManager& gm) {
        gm.SecurePreferences = true;
        gm.AutoConvertUnsecurePrefs = true;
    });
    EXPECT_TRUE(PreferencesFactory::UseSecurePrefs());
    EXPECT_TRUE(PreferencesFactory::AutoConvertUnsecurePrefs());
    EXPECT_EQ(log().Count(LogType::Warning, "You have not set a custom pass phrase in GameManager | Player "
                                            "Preferences. Please correct for improved security."),
              1);

    // The log keeps its entries across the restart. The count therefore stays at 1 after the
    // second start, which covers the first warning and shows that no other was added.
    RestartRuntime();
    MakeGameManager({}, [](GameManager& gm) {
        gm.SecurePreferences = true;
        gm.PreferencesPassPhrase = "phrase";
    });
    EXPECT_EQ(log().CountContaining(LogType::Warning, "pass phrase"), 1) << "no second warning with a phrase";
    // The second manager leaves this field at its default, so the true set in the first half must
    // not remain in effect.
    EXPECT_FALSE(PreferencesFactory::AutoConvertUnsecurePrefs());
}

// A volume message is queued when a setter changes the value after set-up, and it is delivered at
// the next step in the order of the calls.
TEST_F(GameManagerTest, VolumeMessagesOnlyForRealChangesAfterSetUp)
{
    // Volumes restored from the store during set-up announce nothing.
    PreferencesFactory::SetFloat("BackGroundAudioVolume", 0.3f, false);
    // Background starts at the stored 0.3 instead of its source's 0.9. Effects have nothing stored
    // and keep 0.9. These are the Old values expected further down.
    GameManager* gm = MakeGameManager({0.9f, 0.9f});
    Inbox inbox;
    ASSERT_TRUE(
        GameManager::SafeAddListener<Brantel::Audio::Messages::BackgroundVolumeChangedMessage>(inbox.Delegate()));
    ASSERT_TRUE(GameManager::SafeAddListener<Brantel::Audio::Messages::EffectVolumeChangedMessage>(inbox.Delegate()));
    // The listeners are in place before the first step, so a message queued during set-up would be
    // delivered here and caught.
    Step();
    EXPECT_TRUE(inbox.texts.empty());

    gm->SetBackGroundAudioVolume(0.3f); // unchanged
    gm->SetEffectAudioVolume(0.5f);
    gm->SetBackGroundAudioVolume(0.6f);
    EXPECT_TRUE(inbox.texts.empty()) << "queued, delivered at the next game manager step";
    Step();
    // Two messages for three calls: setting background to the 0.3 it already had adds none. The
    // effect change comes first because it was made first.
    EXPECT_EQ(inbox.texts, (std::vector<std::string>{"EffectVolumeChangedMessage Old: 0.9, New: 0.5",
                                                     "BackgroundVolumeChangedMessage Old: 0.3, New: 0.6"}));
    EXPECT_FLOAT_EQ(gm->BackGroundAudioSource()->volume(), 0.6f);
    EXPECT_FLOAT_EQ(gm->EffectAudioSources()[0]->volume(), 0.5f);
}

// PlayEffect uses an idle effect source if there is one and otherwise adds one, so the pool size
// follows the number of effects that overlap.
TEST_F(GameManagerTest, EffectPoolGrowsToTheLargestOverlapAndReusesIdleSources)
{
    GameManager* gm = MakeGameManager({0.8f});
    // The single source became the background source, so the effect pool starts empty.
    EXPECT_TRUE(gm->EffectAudioSources().empty());
    gm->SetEffectAudioVolume(0.4f);
    // The test owns the clips and passes raw pointers to PlayEffect, so both must stay in scope
    // while sources refer to them.
    auto longClip = Clip(1.0f);
    auto shortClip = Clip(0.1f);

    gm->PlayEffect(longClip.get());
    ASSERT_EQ(gm->EffectAudioSources().size(), 1u);
    AudioSource* added = gm->EffectAudioSources()[0].get();
    EXPECT_NE(added, gm->BackGroundAudioSource());
    // A source added later takes the current effect volume of 0.4, not the background source's
    // 0.8.
    EXPECT_FLOAT_EQ(added->volume(), 0.4f);
    EXPECT_FALSE(added->playOnAwake());
    EXPECT_TRUE(added->isPlaying());
    EXPECT_EQ(added->clip().get(), longClip.get());

    // The first source is still busy with the long clip, so a second one is added. The two numbers
    // bound the pitch, and the result may lie anywhere between them, hence the range check.
    gm->PlayEffect(shortClip.get(), 1.5f, 2.0f);
    ASSERT_EQ(gm->EffectAudioSources().size(), 2u);
    const float pitch = gm->EffectAudioSources()[1]->pitch();
    EXPECT_TRUE(pitch >= 1.5f && pitch <= 2.0f) << pitch;

    // Ten steps must last longer than the short clip's 0.1 s but less than the long clip's 1 s, so
    // that exactly one source is idle.
    Step(10); // the short one has finished, the long one still plays
    gm->PlayEffect(shortClip.get());
    EXPECT_EQ(gm->EffectAudioSources().size(), 2u) << "an idle source is reused";
    // The reused source had a pitch between 1.5 and 2, so each play has to set the pitch again.
    // Without that, this effect would sound too high.
    EXPECT_FLOAT_EQ(gm->EffectAudioSources()[1]->pitch(), 1.0f);
    // One background source plus two effect sources, which shows that the third play added no
    // component.
    EXPECT_EQ(gm->GetComponents<AudioSource>().size(), 3u);
}

// The identifier base is put before a scene name with a hyphen, and the name is left as it is when
// there is no manager or the base is empty.
TEST_F(GameManagerTest, IdentifierBaseSelectsSceneVariants)
{
    EXPECT_EQ(GameManager::GetIdentifierBase(), std::nullopt);
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu"), "Menu");

    GameManager* gm = MakeGameManager();
    EXPECT_EQ(GameManager::GetIdentifierBase(), std::nullopt) << "empty counts as none";
    // The field is read at each call, so a change after set-up takes effect at once.
    gm->IdentifierBase = "Easy";
    EXPECT_EQ(GameManager::GetIdentifierBase(), "Easy");
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu"), "Easy-Menu");

    std::vector<std::string> loaded;
    runtime().SetSceneLoader([&loaded](const std::string& name, Engine::Scene&) {
        loaded.push_back(name);
        return true;
    });
    // Takes the plain name and applies the prefix itself. Passing a name already prefixed by
    // GetIdentifierScene would prefix it twice.
    GameManager::LoadSceneWithTransitions("Menu");
    Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Easy-Menu"}));
}

// Resources are looked up by folder: the identifier base first, then the plain name, then Default
// if the fallback is allowed.
TEST_F(GameManagerTest, LoadResourceTriesTheVariantThenThePlainNameThenDefault)
{
    Testing::TempDir root;
    auto write = [&](const std::string& path, const std::string& text) {
        Testing::WriteFile(root.path() + "/" + path + ".txt", text);
    };
    // Each file holds a different text, so the text that comes back shows which of the candidates
    // was chosen.
    write("Easy/Localisation", "easy");
    write("Localisation", "plain");
    write("Default/Localisation", "default");
    write("Default/OnlyDefault", "default only");
    write("Easy/OnlyEasy", "easy only");
    Engine::Resources::SetRoots({root.path()});
    // Turns a null result into "none", so that a failed lookup can be compared like any other
    // text.
    auto text = [](const std::string& name, bool fallback = true) -> std::string {
        const auto* asset = GameManager::LoadResource<Engine::TextAsset>(name, fallback);
        return asset ? asset->text() : "none";
    };

    // Without a game manager there is no identifier base: the plain name comes first.
    EXPECT_EQ(text("Localisation"), "plain");
    // The file exists under Easy, but with no identifier base that folder is not tried.
    EXPECT_EQ(text("OnlyEasy"), "none");

    GameManager* gm = MakeGameManager();
    gm->IdentifierBase = "Easy";
    struct Case {
        std::string name;
        bool fallback;
        std::string expected;
    };
    // Switching the fallback off drops the Default folder, as OnlyDefault shows, but not the
    // variant folder, as OnlyEasy shows.
    const Case cases[] = {
        {"Localisation", true, "easy"}, {"OnlyDefault", true, "default only"},
        {"OnlyDefault", false, "none"}, {"OnlyEasy", false, "easy only"},
        {"Missing", true, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.name, c.fallback), c.expected) << c.name << " fallback " << c.fallback;

    // With the base cleared, the same name moves from the Easy file back to the plain one, and
    // Default is still not reached because the plain file exists.
    gm->IdentifierBase.clear();
    EXPECT_EQ(text("Localisation"), "plain");
    EXPECT_EQ(log().Count(LogType::Error), 0) << "trying a variant that is not there is no error: " << log().Dump();
}

// Loads a manager from a scene file and checks that its fields are filled in before set-up uses
// them, including the debug level given by name.
TEST_F(GameManagerTest, SceneFileSetsTheDesignerSettingsBeforeSetUp)
{
    Testing::TempDir root;
    // The manager is listed before its sources on purpose: set-up may not run until the whole
    // object is built. The first source again serves as background and the second for effects.
    Testing::WriteFile(root.path() + "/Start.scene.json", R"({
      "objects": [{
        "fields": {"name": "GameManager"},
        "components": [
          {"type": "Brantel.GameStructure.GameManager",
           "fields": {"IdentifierBase": "Easy", "DebugLevel": "Information", "GameName": "Colours",
                      "DisplayChangeCheckDelay": 0, "ReferencePhysicalScreenHeightInInches": 5}},
          {"type": "Engine.AudioSource", "fields": {"volume": 0.25, "playOnAwake": false}},
          {"type": "Engine.AudioSource", "fields": {"volume": 0.5, "loop": true}}
        ]
      }]
    })");
    Engine::Resources::SetRoots({root.path()});
    ASSERT_TRUE(runtime().LoadSceneNow("Start")) << log().Dump();
    ASSERT_TRUE(GameManager::IsActive()) << log().Dump();
    GameManager* gm = GameManager::Instance();
    EXPECT_EQ(gm->GameName, "Colours");
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu"), "Easy-Menu");
    EXPECT_EQ(MyDebug::DebugLevel(), MyDebug::DebugLevelType::Information);
    EXPECT_FLOAT_EQ(gm->BackGroundAudioVolume(), 0.25f) << "sources listed after the manager are seen at set-up";
    EXPECT_FLOAT_EQ(gm->EffectAudioVolume(), 0.5f);
    EXPECT_TRUE(gm->EffectAudioSources()[0]->loop());
    EXPECT_EQ(runtime().liveRoutineCount(), 0u) << "watcher off";
    // A screen 720 pixels high at 160 dpi measures 4.5 inches, so the reference height of 5 gives
    // about 1.11.
    EXPECT_NEAR(gm->PhysicalScreenHeightMultiplier(), 5.0f / (720.0f / 160.0f), 1e-5f);
}

// The Safe calls report through their result whether a manager's message bus was there to use, so
// callers need not check for a manager first.
TEST_F(GameManagerTest, SafeOperationsDoNothingWithoutAGameManager)
{
    Inbox inbox;
    Brantel::GameStructure::GameItems::Messages::UpdateMessage message;
    EXPECT_EQ(GameManager::Messenger(), nullptr);
    EXPECT_FALSE(
        GameManager::SafeAddListener<Brantel::GameStructure::GameItems::Messages::UpdateMessage>(inbox.Delegate()));
    EXPECT_FALSE(GameManager::SafeRemoveListener(typeid(message), inbox.Delegate()));
    EXPECT_FALSE(
        GameManager::SafeQueueMessage(std::make_unique<Brantel::GameStructure::GameItems::Messages::UpdateMessage>()));
    EXPECT_FALSE(GameManager::SafeTriggerMessage(message));

    GameManager* gm = MakeGameManager();
    // Registers by typeid and later removes through the template form, which shows that both forms
    // address the same listener list.
    EXPECT_TRUE(GameManager::SafeAddListener(typeid(message), inbox.Delegate()));
    // Triggering delivers during the call, so no step is needed before the count is checked.
    EXPECT_TRUE(GameManager::SafeTriggerMessage(message));
    EXPECT_EQ(inbox.texts.size(), 1u);
    EXPECT_TRUE(
        GameManager::SafeRemoveListener<Brantel::GameStructure::GameItems::Messages::UpdateMessage>(inbox.Delegate()));
    // Still true with no listener left: the result says that the bus was reached, not that
    // somebody received the message.
    EXPECT_TRUE(GameManager::SafeTriggerMessage(message));
    EXPECT_EQ(inbox.texts.size(), 1u) << "removed through the safe form";
    Engine::Object::DestroyImmediate(gm->gameObject());
    EXPECT_FALSE(GameManager::SafeTriggerMessage(message)) << "after destruction the bus is out of reach";
}

// Pins down the order of delivery between the manager and other components over three frames.
TEST_F(GameManagerTest, EachFrameQueuesOneUpdateMessageThenDeliversEverythingQueued)
{
    // Created before the game manager: only the execution order puts the manager first.
    runtime().BeginBatch();
    GameObject::Create("Other")->AddComponent<Announcer>();
    runtime().EndBatch();
    MakeGameManager();

    struct Log {
        std::vector<std::string> entries;
        bool Receive(BaseMessage& m)
        {
            // The two kinds of entry use different frames: an announcement shows the frame in
            // which it was queued, an UpdateMessage the frame in which it is delivered.
            const auto* effect = dynamic_cast<Brantel::Audio::Messages::EffectVolumeChangedMessage*>(&m);
            entries.push_back(effect ? "announced in frame " + std::to_string(static_cast<int>(effect->NewVolume))
                                     : m.Name() + " in frame " + std::to_string(Engine::Time::frameCount()));
            return false;
        }
    } seen;
    GameManager::SafeAddListener<Brantel::GameStructure::GameItems::Messages::UpdateMessage>({&seen, &Log::Receive});
    GameManager::SafeAddListener<Brantel::Audio::Messages::EffectVolumeChangedMessage>({&seen, &Log::Receive});
    Step(3);
    // The game manager runs first in a frame, so what others queue during a frame arrives in
    // its next step, ahead of that step's own UpdateMessage.
    ASSERT_EQ(seen.entries.size(), 5u) << ::testing::PrintToString(seen.entries);
    // After three steps the frame count is that of the last one, so the first is two less: a count
    // of 12 means frames 10, 11 and 12.
    const int f = Engine::Time::frameCount() - 2; // first stepped frame
    EXPECT_EQ(seen.entries, (std::vector<std::string>{
                                "UpdateMessage in frame " + std::to_string(f),
                                "announced in frame " + std::to_string(f),
                                "UpdateMessage in frame " + std::to_string(f + 1),
                                "announced in frame " + std::to_string(f + 1),
                                "UpdateMessage in frame " + std::to_string(f + 2),
                            }));
}

// Checks the world and physical screen measures that set-up derives from the camera and the
// screen.
TEST_F(GameManagerTest, DisplayMeasuresComeFromTheMainCameraAndTheScreen)
{
    Engine::Screen::SetSize(1280, 720);
    // The camera must exist, with its tag, before the manager is made, because the measures are
    // taken during set-up.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height, so the view is 10 units high.
    camera->SetOrthographicSize(5);
    GameManager* gm = MakeGameManager();

    // Half the height times the aspect ratio: 5 * 1280 / 720 is about 8.89, so the view is about
    // 17.78 units wide.
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-3f; };
    // The plain corners lie at the camera's depth, z = -10, while the XYPlane versions have the
    // same x and y at z = 0.
    EXPECT_TRUE(near(gm->WorldBottomLeftPosition(), Vector3(-halfWidth, -5, -10)));
    EXPECT_TRUE(near(gm->WorldTopRightPosition(), Vector3(halfWidth, 5, -10)));
    EXPECT_TRUE(near(gm->WorldBottomLeftPositionXYPlane(), Vector3(-halfWidth, -5, 0)));
    EXPECT_TRUE(near(gm->WorldTopRightPositionXYPlane(), Vector3(halfWidth, 5, 0)));
    EXPECT_TRUE(near(gm->WorldSize(), Vector3(2 * halfWidth, 10, 0)));
    // The ratio is measured against 4:3, where the result would be 1. Here 16:9 gives about 1.33.
    EXPECT_NEAR(gm->AspectRatioMultiplier(), 1280.0f / 720.0f * 0.75f, 1e-5f);
    EXPECT_NEAR(gm->PhysicalScreenHeightMultiplier(), 4.0f / (720.0f / 160.0f), 1e-5f) << "unknown dpi counts as 160";

    Engine::Screen::SetDpi(320);
    gm->ReferencePhysicalScreenHeightInInches = 3;
    // Changing the dpi or the reference height does not update the measures by itself here, as no
    // step runs. At 320 dpi the screen is 2.25 inches high, and 3 / 2.25 is about 1.33.
    gm->SetDisplayProperties();
    EXPECT_NEAR(gm->PhysicalScreenHeightMultiplier(), 3.0f / (720.0f / 320.0f), 1e-5f);
}

// The watcher compares the screen with the last known state at intervals and reports a change both
// as a message and through the manager's own callbacks.
TEST_F(GameManagerTest, WatcherAnnouncesResolutionAndCountingOrientationChanges)
{
    // Set before the manager is made, so that these values become the starting state and appear as
    // Old in the messages.
    Engine::Screen::SetSize(1280, 720);
    Engine::Screen::SetOrientation(Engine::DeviceOrientation::LandscapeLeft);
    GameManager* gm = MakeGameManager();
    Inbox inbox;
    GameManager::SafeAddListener<Brantel::GameStructure::Game::Messages::ResolutionChangedMessage>(inbox.Delegate());
    GameManager::SafeAddListener<Brantel::GameStructure::Game::Messages::DeviceOrientationChangedMessage>(
        inbox.Delegate());
    std::vector<Vector2> resolutions;
    std::vector<Engine::DeviceOrientation> orientations;
    gm->OnResolutionChange.Add([&](Vector2 r) { resolutions.push_back(r); });
    gm->OnOrientationChange.Add([&](Engine::DeviceOrientation o) { orientations.push_back(o); });

    Step(30);
    EXPECT_TRUE(inbox.texts.empty()) << "no change, nothing announced";

    Engine::Screen::SetSize(800, 600);
    Step(30); // more than one period of 0.5 s
    EXPECT_EQ(inbox.texts,
              (std::vector<std::string>{"ResolutionChangedMessage Old: (1280.0, 720.0), New: (800.0, 600.0)"}));
    EXPECT_EQ(resolutions, (std::vector<Vector2>{Vector2(800, 600)}));
    // The new height of 600 pixels at 160 dpi is 3.75 inches, so the multiplier becomes about
    // 1.07.
    EXPECT_NEAR(gm->PhysicalScreenHeightMultiplier(), 4.0f / (600.0f / 160.0f), 1e-5f) << "display measures follow";

    inbox.texts.clear();
    Engine::Screen::SetOrientation(Engine::DeviceOrientation::FaceUp);
    Step(30);
    EXPECT_TRUE(inbox.texts.empty()) << "lying flat is not an orientation change";
    Engine::Screen::SetOrientation(Engine::DeviceOrientation::Portrait);
    Step(30);
    // Old is LandscapeLeft although FaceUp came in between: an ignored orientation must not
    // replace the remembered one.
    EXPECT_EQ(inbox.texts,
              (std::vector<std::string>{"DeviceOrientationChangedMessage Old: LandscapeLeft, New: Portrait"}));
    EXPECT_EQ(orientations, (std::vector<Engine::DeviceOrientation>{Engine::DeviceOrientation::Portrait}));
}

// Makes the same kinds of change as the previous test, but with a delay of zero no watcher routine
// is started.
TEST_F(GameManagerTest, WatcherIsOffWhenItsDelayIsZero)
{
    MakeGameManager({}, [](GameManager& gm) { gm.DisplayChangeCheckDelay = 0; });
    Inbox inbox;
    GameManager::SafeAddListener<Brantel::GameStructure::Game::Messages::ResolutionChangedMessage>(inbox.Delegate());
    GameManager::SafeAddListener<Brantel::GameStructure::Game::Messages::DeviceOrientationChangedMessage>(
        inbox.Delegate());
    Engine::Screen::SetSize(640, 480);
    Engine::Screen::SetOrientation(Engine::DeviceOrientation::Portrait);
    // Long enough for more than one check at the 0.5 s period, so silence here means that no check
    // is running.
    Step(60);
    EXPECT_TRUE(inbox.texts.empty());
    EXPECT_EQ(runtime().liveRoutineCount(), 0u);
}

// Until a manager sets the level nothing is let through, not even errors. The default Warning
// level then passes warnings and drops plain messages.
TEST_F(GameManagerTest, FilteredLogFollowsTheConfiguredLevel)
{
    MyDebug::Log("before");
    MyDebug::LogError("before");
    EXPECT_EQ(log().CountContaining(LogType::Log, "before") + log().CountContaining(LogType::Error, "before"), 0);
    MakeGameManager();
    MyDebug::Log("info");
    MyDebug::LogWarning("warn");
    EXPECT_EQ(log().Count(LogType::Log, "info"), 0);
    EXPECT_EQ(log().Count(LogType::Warning, "warn"), 1);
}

// A variable marked PersistChanges is stored under "GV." plus its tag and falls back to its
// default value. One without the mark ignores the store in both directions.
TEST_F(GameManagerTest, GameWideVariablesComeFromTheSceneFileAndTheStoreAndAreSavedWithTheState)
{
    // Written before the scene is loaded, since stored values are read during set-up. The 7
    // differs from the default of 2, so the source of the value is visible.
    Brantel::Preferences::PreferencesFactory::SetInt("GV.Keys", 7);
    Brantel::Preferences::PreferencesFactory::SetString("GV.Hint", "stored, not persisted");
    Testing::TempDir root;
    Testing::WriteFile(root.path() + "/Start.scene.json", R"({
      "objects": [{
        "fields": {"name": "GameManager"},
        "components": [{"type": "Brantel.GameStructure.GameManager", "fields": {
          "DisplayChangeCheckDelay": 0,
          "Variables": {
            "IntVariables": [{"Tag": "Keys", "DefaultValue": 2, "PersistChanges": true},
                             {"Tag": "Lamps", "DefaultValue": 4, "PersistChanges": true}],
            "StringVariables": [{"Tag": "Hint", "DefaultValue": "look up"}]
          }}}]
      }]
    })");
    Engine::Resources::SetRoots({root.path()});
    ASSERT_TRUE(runtime().LoadSceneNow("Start")) << log().Dump();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr) << log().Dump();
    auto& variables = gm->Variables;
    ASSERT_NE(variables.GetInt("Keys"), nullptr) << log().Dump();
    EXPECT_EQ(variables.GetInt("Keys")->Value, 7) << "persisted: read from GV.Keys";
    EXPECT_EQ(variables.GetInt("Lamps")->Value, 4) << "persisted but absent: its default";
    EXPECT_EQ(variables.GetString("Hint")->Value, "look up") << "not persisted: the store is not read";

    // The value is changed in memory and reaches the store with SaveState. The key did not exist
    // before, and reading it with 0 as default would reveal a write that did not happen.
    variables.GetInt("Lamps")->Value = 9;
    gm->SaveState();
    EXPECT_EQ(Brantel::Preferences::PreferencesFactory::GetInt("GV.Lamps", 0), 9);
    EXPECT_EQ(Brantel::Preferences::PreferencesFactory::GetString("GV.Hint", ""), "stored, not persisted")
        << "a variable that is not persisted is never written";
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}
