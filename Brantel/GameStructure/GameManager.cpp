#include "Brantel/GameStructure/GameManager.h"

#include "Brantel/Audio/Messages/BackgroundVolumeChangedMessage.h"
#include "Brantel/Audio/Messages/EffectVolumeChangedMessage.h"
#include "Brantel/GameStructure/Game/Messages/DeviceOrientationChangedMessage.h"
#include "Brantel/GameStructure/Game/Messages/ResolutionChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/UpdateMessage.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"

namespace Brantel::GameStructure {

using Brantel::Debugging::MyDebug;
using Brantel::Preferences::PreferencesFactory;
using Engine::Mathf::Approximately;

void GameManager::RegisterType(Engine::TypeRegistry& registry)
{
    using Level = MyDebug::DebugLevelType;
    registry.Enum<Level>("Brantel.Debugging.MyDebug.DebugLevelType", {{"Information", Level::Information},
                                                                      {"Warning", Level::Warning},
                                                                      {"Error", Level::Error},
                                                                      {"None", Level::None}});
    registry.Class<GameManager, Engine::MonoBehaviour>("Brantel.GameStructure.GameManager")
        .Field("GameName", &GameManager::GameName)
        .Field("PlayMarketUrl", &GameManager::PlayMarketUrl)
        .Field("iOSWebUrl", &GameManager::iOSWebUrl)
        .Field("IdentifierBase", &GameManager::IdentifierBase)
        .Field("DebugLevel", &GameManager::DebugLevel)
        .Field("SecurePreferences", &GameManager::SecurePreferences)
        .Field("PreferencesPassPhrase", &GameManager::PreferencesPassPhrase)
        .Field("AutoConvertUnsecurePrefs", &GameManager::AutoConvertUnsecurePrefs)
        .Field("ReferencePhysicalScreenHeightInInches", &GameManager::ReferencePhysicalScreenHeightInInches)
        .Field("DisplayChangeCheckDelay", &GameManager::DisplayChangeCheckDelay)
        .Field("Variables", &GameManager::Variables)
        .Method("SetDisplayProperties", &GameManager::SetDisplayProperties);
}

void GameManager::GameSetup()
{
    // The object becomes persistent.
    SingletonPersistant<GameManager>::GameSetup();

    // The filtered log speaks from here on.
    MyDebug::SetDebugLevel(DebugLevel);

    // Preferences store options.
    PreferencesFactory::SetUseSecurePrefs(SecurePreferences);
    if (SecurePreferences) {
        if (PreferencesPassPhrase.empty())
            MyDebug::LogWarning("You have not set a custom pass phrase in GameManager | Player Preferences. Please "
                                "correct for improved security.");
        else
            PreferencesFactory::SetPassPhrase(PreferencesPassPhrase);
        PreferencesFactory::SetAutoConvertUnsecurePrefs(AutoConvertUnsecurePrefs);
    }

    m_isUserInteractionEnabled = true;
    m_isSplashScreenShown = false;

    // This start counts once, however often state is saved later.
    m_timesGamePlayed = PreferencesFactory::GetInt("TimesGamePlayed", 0) + 1;
    m_timesLevelsPlayed = PreferencesFactory::GetInt("TimesLevelsPlayed", 0);
    m_timesPlayedForRatingPrompt = PreferencesFactory::GetInt("TimesPlayedForRatingPrompt", 0) + 1;

    LoadGameWideVariables();

    // Not initialised yet, so no volume message.
    SetBackGroundAudioVolume(1);
    SetEffectAudioVolume(1);

    // Audio sources on this object, in component order: background first, then effects.
    const std::vector<Engine::AudioSource*> sources = GetComponents<Engine::AudioSource>();
    if (!sources.empty()) {
        m_backGroundAudioSource = sources.front();
        SetBackGroundAudioVolume(sources.front()->volume());
    }
    if (sources.size() >= 2) {
        m_effectAudioSources.assign(sources.begin() + 1, sources.end());
        SetEffectAudioVolume(sources[1]->volume());
    }

    // Stored volumes, always read without secure storage.
    SetBackGroundAudioVolume(PreferencesFactory::GetFloat("BackGroundAudioVolume", m_backGroundAudioVolume, false));
    SetEffectAudioVolume(PreferencesFactory::GetFloat("EffectAudioVolume", m_effectAudioVolume, false));

    SetDisplayProperties();

    SetupPlayers();
    CreateGameItemManagers();
    ApplyDeprecatedAutoCreateSwitches();
    SetupWorldsAndLevels();
    SetupCharacters();

    if (!Approximately(DisplayChangeCheckDelay, 0))
        StartCoroutine(CheckForDisplayChanges());

    m_isInitialised = true;
}

void GameManager::SaveState()
{
    PreferencesFactory::SetInt("TimesPlayedForRatingPrompt", m_timesPlayedForRatingPrompt);
    PreferencesFactory::SetInt("TimesGamePlayed", m_timesGamePlayed);
    PreferencesFactory::SetInt("TimesLevelsPlayed", m_timesLevelsPlayed);
    PreferencesFactory::SetFloat("BackGroundAudioVolume", m_backGroundAudioVolume, false);
    PreferencesFactory::SetFloat("EffectAudioVolume", m_effectAudioVolume, false);
    SaveGameWideVariables();
    PreferencesFactory::Save();
}

void GameManager::Update()
{
    // A duplicate lives until the end of its first frame; only the registered bus is pumped.
    if (!IsRegistered())
        return;
    m_messenger.QueueMessage(std::make_unique<GameItems::Messages::UpdateMessage>());
    m_messenger.ProcessQueue();
}

// --- volumes -------------------------------------------------------------------------------

void GameManager::SetBackGroundAudioVolume(float volume)
{
    const float old = m_backGroundAudioVolume;
    m_backGroundAudioVolume = volume;
    if (Engine::AudioSource* source = m_backGroundAudioSource.get())
        source->SetVolume(volume);
    if (m_isInitialised && !Approximately(old, volume))
        m_messenger.QueueMessage(std::make_unique<Audio::Messages::BackgroundVolumeChangedMessage>(old, volume));
}

void GameManager::SetEffectAudioVolume(float volume)
{
    const float old = m_effectAudioVolume;
    m_effectAudioVolume = volume;
    for (const auto& source : m_effectAudioSources)
        if (source)
            source->SetVolume(volume);
    if (m_isInitialised && !Approximately(old, volume))
        m_messenger.QueueMessage(std::make_unique<Audio::Messages::EffectVolumeChangedMessage>(old, volume));
}

void GameManager::PlayEffect(Engine::AudioClip* clip, float pitchLow, float pitchHigh)
{
    const float pitch = Engine::Random::Range(pitchLow, pitchHigh);
    for (const auto& source : m_effectAudioSources) {
        if (source && !source->isPlaying()) {
            source->SetClip(clip);
            source->SetPitch(pitch);
            source->Play();
            return;
        }
    }
    Engine::AudioSource* added = gameObject()->AddComponent<Engine::AudioSource>();
    added->SetPlayOnAwake(false);
    added->SetVolume(m_effectAudioVolume);
    added->SetPitch(pitch);
    added->SetClip(clip);
    added->Play();
    m_effectAudioSources.emplace_back(added);
}

// --- display ------------------------------------------------------------------------------

void GameManager::SetDisplayProperties()
{
    const auto w = static_cast<float>(Engine::Screen::width());
    const auto h = static_cast<float>(Engine::Screen::height());
    // Without a main camera the world measures keep their last values; the screen's do not
    // depend on it.
    if (Engine::Camera* camera = Engine::Camera::main()) {
        m_worldBottomLeftPosition = camera->ScreenToWorldPoint(Engine::Vector3(0, 0, 0));
        m_worldTopRightPosition = camera->ScreenToWorldPoint(Engine::Vector3(w, h, 0));
        const float d = -camera->transform()->position().z;
        m_worldBottomLeftPositionXYPlane = camera->ScreenToWorldPoint(Engine::Vector3(0, 0, d));
        m_worldTopRightPositionXYPlane = camera->ScreenToWorldPoint(Engine::Vector3(w, h, d));
        m_worldSize = m_worldTopRightPosition - m_worldBottomLeftPosition;
        m_aspectRatioMultiplier = camera->aspect() * 0.75f;
    }
    const float reportedDpi = Engine::Screen::dpi();
    const float dpi = Approximately(reportedDpi, 0) ? 160.0f : reportedDpi;
    m_physicalScreenHeightMultiplier = ReferencePhysicalScreenHeightInInches / (h / dpi);
}

Engine::Coroutine GameManager::CheckForDisplayChanges()
{
    m_lastResolution = Engine::Vector2(static_cast<float>(Engine::Screen::width()),
                                       static_cast<float>(Engine::Screen::height()));
    m_lastOrientation = Engine::Screen::orientation();
    while (true) {
        const Engine::Vector2 resolution(static_cast<float>(Engine::Screen::width()),
                                         static_cast<float>(Engine::Screen::height()));
        if (!Approximately(m_lastResolution.x, resolution.x) || !Approximately(m_lastResolution.y, resolution.y)) {
            const Engine::Vector2 old = m_lastResolution;
            m_lastResolution = resolution;
            SetDisplayProperties();
            SafeQueueMessage(std::make_unique<Game::Messages::ResolutionChangedMessage>(old, resolution));
            OnResolutionChange.Invoke(resolution);
        }

        // Lying flat or unknown says nothing about how the screen is held.
        const Engine::DeviceOrientation orientation = Engine::Screen::orientation();
        const bool counts = orientation == Engine::DeviceOrientation::Portrait ||
                            orientation == Engine::DeviceOrientation::PortraitUpsideDown ||
                            orientation == Engine::DeviceOrientation::LandscapeLeft ||
                            orientation == Engine::DeviceOrientation::LandscapeRight;
        if (counts && orientation != m_lastOrientation) {
            const Engine::DeviceOrientation old = m_lastOrientation;
            m_lastOrientation = orientation;
            SetDisplayProperties();
            SafeQueueMessage(std::make_unique<Game::Messages::DeviceOrientationChangedMessage>(old, orientation));
            OnOrientationChange.Invoke(orientation);
        }

        co_await Engine::WaitForSeconds(DisplayChangeCheckDelay);
    }
}

// --- static entry points ------------------------------------------------------------------

Brantel::Messaging::Messenger* GameManager::Messenger()
{
    GameManager* registered = Instance(); // none unless a live instance is registered
    return registered ? &registered->m_messenger : nullptr;
}

bool GameManager::SafeAddListener(const std::type_info& messageType,
                                  const Brantel::Messaging::MessageListenerDelegate& handler)
{
    Brantel::Messaging::Messenger* bus = Messenger();
    if (!bus)
        return false;
    bus->AddListener(messageType, handler);
    return true;
}

bool GameManager::SafeRemoveListener(const std::type_info& messageType,
                                     const Brantel::Messaging::MessageListenerDelegate& handler)
{
    Brantel::Messaging::Messenger* bus = Messenger();
    if (!bus)
        return false;
    bus->RemoveListener(messageType, handler);
    return true;
}

bool GameManager::SafeQueueMessage(std::unique_ptr<Brantel::Messaging::BaseMessage> message)
{
    Brantel::Messaging::Messenger* bus = Messenger();
    return bus && bus->QueueMessage(std::move(message));
}

bool GameManager::SafeTriggerMessage(Brantel::Messaging::BaseMessage& message)
{
    Brantel::Messaging::Messenger* bus = Messenger();
    return bus && bus->TriggerMessage(message);
}

std::optional<std::string> GameManager::GetIdentifierBase()
{
    if (!IsActive() || Instance()->IdentifierBase.empty())
        return std::nullopt;
    return Instance()->IdentifierBase;
}

std::string GameManager::GetIdentifierScene(const std::string& sceneName)
{
    const std::optional<std::string> base = GetIdentifierBase();
    return base ? *base + "-" + sceneName : sceneName;
}

void GameManager::LoadSceneWithTransitions(const std::string& sceneName)
{
    Engine::SceneManager::LoadScene(GetIdentifierScene(sceneName));
}

// --- game item set-up seams ---------------------------------------------------------------

void GameManager::LoadGameWideVariables()
{
    Variables.Load(VariablesPrefix, SecurePreferences);
}

void GameManager::SetupPlayers() {}
void GameManager::CreateGameItemManagers() {}
void GameManager::ApplyDeprecatedAutoCreateSwitches() {}
void GameManager::SetupWorldsAndLevels() {}
void GameManager::SetupCharacters() {}
void GameManager::SaveGameWideVariables()
{
    Variables.UpdatePlayerPrefs(VariablesPrefix, SecurePreferences);
}

} // namespace Brantel::GameStructure
