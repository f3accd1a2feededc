/*
 * Checks that a UI object carrying the click sound component plays its clip as a one-shot when it
 * is clicked. The fixture installs a recording audio back-end, so a test presses a button or runs
 * a trigger and then reads the names of the clips played. Object, clip and source are wired by
 * Clickable, and no frame needs to run between wiring and clicking.
 */
#include "App/Plugins/ButtonSoundsEditor/ButtonClickSound.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/Null/NullAudioBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Image.h"

#include "AppTest.h"

using namespace Engine;
using Assets::Plugins::ButtonSoundsEditor::ButtonClickSound;

namespace {

/// Keeps the null back-end's behaviour and notes every one-shot.
class OneShotRecorder : public NullAudioBackend {
public:
    // Notes the clip by name and then passes the call on, so the audio system sees the same
    // behaviour as with the plain null back-end.
    void PlayOneShot(VoiceId voice, const AudioClip& clip, float gainScale) override
    {
        played.push_back(clip.name());
        NullAudioBackend::PlayOneShot(voice, clip, gainScale);
    }
    std::vector<std::string> played;
};

class ButtonClickSoundTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto backend = std::make_unique<OneShotRecorder>();
        // The raw pointer is taken before the move, because the audio system owns the back-end
        // afterwards. It is valid only while that back-end stays installed.
        recorder = backend.get();
        AudioSystem::UseBackend(std::move(backend));
        auto clip = AudioClip::Create("Click", 800, 1, 8000);
        click = static_cast<AudioClip*>(runtime().AdoptObject(std::move(clip)));
        // 80000 samples at 8000 a second last 10 s, so the music cannot run out during a test; the
        // click, with 800 samples, lasts 0.1 s.
        auto music = AudioClip::Create("Music", 80000, 1, 8000);
        song = static_cast<AudioClip*>(runtime().AdoptObject(std::move(music)));
        source = GameObject::Create("ButtonSounds")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    /// A UI object with the click sound, wired to `source`; `before` adds the widgets first.
    GameObject* Clickable(const std::function<void(GameObject*)>& before)
    {
        GameObject* go = GameObject::Create("Widget");
        before(go);
        auto* sound = go->AddComponent<ButtonClickSound>();
        // These are set after the component was added, so it has to read them when the click comes
        // and not when it is created.
        sound->AudioSource = source;
        sound->ClickSound = click;
        return go;
    }
    static EventTrigger::Entry Entry(EventTriggerType type)
    {
        EventTrigger::Entry e;
        e.eventID = type;
        return e;
    }
    OneShotRecorder* recorder = nullptr;
    AudioClip* click = nullptr;
    AudioClip* song = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(ButtonClickSoundTest, AClickPlaysOnceOverWhatTheSourcePlays)
{
    GameObject* go = Clickable([](GameObject* g) {
        g->AddComponent<Image>();
        g->AddComponent<Button>();
    });
    source->SetClip(song);
    source->Play();
    go->GetComponent<Button>()->Press();
    go->GetComponent<Button>()->Press();
    EXPECT_EQ(recorder->played, (std::vector<std::string>{"Click", "Click"}));
    EXPECT_TRUE(source->isPlaying()) << "the music goes on under the click";
}

TEST_F(ButtonClickSoundTest, TriggersGetTheSoundOnlyForASinglePointerClickEntry)
{
    struct Case {
        const char* name;
        std::vector<EventTriggerType> entries;
        size_t expectedClicks;
    };
    const std::vector<Case> cases = {
        {"one click entry", {EventTriggerType::PointerDown, EventTriggerType::PointerClick}, 1},
        {"two click entries", {EventTriggerType::PointerClick, EventTriggerType::PointerClick}, 0},
        {"no click entry", {EventTriggerType::PointerEnter}, 0},
    };
    for (const Case& c : cases) {
        // The recorder is shared by all the cases, so what an earlier one played must not count
        // here.
        recorder->played.clear();
        GameObject* go = Clickable([&](GameObject* g) {
            auto* trigger = g->AddComponent<EventTrigger>();
            for (EventTriggerType type : c.entries)
                trigger->triggers.push_back(Entry(type));
        });
        go->GetComponent<EventTrigger>()->Run(EventTriggerType::PointerClick);
        // In the first case the trigger also has a pointer-down entry. Running it must stay
        // silent, so the expected count there is 1 and not 2.
        go->GetComponent<EventTrigger>()->Run(EventTriggerType::PointerDown);
        EXPECT_EQ(recorder->played.size(), c.expectedClicks) << c.name;
        Object::DestroyImmediate(go);
    }
}

TEST_F(ButtonClickSoundTest, WithoutASourceOrAfterTheSoundComponentIsGoneNothingPlays)
{
    GameObject* go = Clickable([](GameObject* g) { g->AddComponent<Button>(); });
    // Taking the source away after wiring must make a press silent, without an error in the log.
    go->GetComponent<ButtonClickSound>()->AudioSource = nullptr;
    go->GetComponent<Button>()->Press();
    // The button outlives the sound component, so the next press shows that no listener still
    // reaches the destroyed one.
    Object::DestroyImmediate(go->GetComponent<ButtonClickSound>());
    go->GetComponent<Button>()->Press();
    EXPECT_TRUE(recorder->played.empty());
    EXPECT_EQ(log().Count(LogType::Error) + log().Count(LogType::Exception), 0) << log().Dump();
}

} // namespace
