/*
 * Brings the whole game up from one persistent object and keeps it running: it restores stored
 * state, builds players, worlds, levels and characters, and then pumps the message bus once a
 * frame. Set-up order matters, because preferences must be configured before the first read and
 * players are made before the items that save under them. A coroutine polls the screen and
 * announces changes both as queued messages and as direct events. Static helpers look up the
 * registered instance on every call and answer false or none without one. When the selected player
 * changes, the old player's items are saved before anything is reloaded, and the levels in play
 * are chosen again.
 */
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

using Characters::ObjectModel::CharacterGameItemManager;
using Levels::ObjectModel::LevelGameItemManager;
using Players::ObjectModel::PlayerGameItemManager;
using Worlds::ObjectModel::World;
using Worlds::ObjectModel::WorldGameItemManager;

using Brantel::Debugging::MyDebug;
using Brantel::Preferences::PreferencesFactory;
using Engine::Mathf::Approximately;

// The strings are the names scene data uses, so renaming a C++ member is harmless while its string
// stays the same, but changing a string cuts existing data off from the field. Run-time state such
// as counts and volumes is not listed, because it comes from the preferences store instead.
void GameManager::RegisterType(Engine::TypeRegistry& registry)
{
    using Level = MyDebug::DebugLevelType;
    registry.Enum<Level>("Brantel.Debugging.MyDebug.DebugLevelType", {{"Information", Level::Information},
                                                                      {"Warning", Level::Warning},
                                                                      {"Error", Level::Error},
                                                                      {"None", Level::None}});
    using Mode = GameItemSetupMode;
    registry.Enum<Mode>("Brantel.GameStructure.GameManager.GameItemSetupMode",
                        {{"None", Mode::None},
                         {"Automatic", Mode::Automatic},
                         {"FromResources", Mode::FromResources},
                         {"Specified", Mode::Specified},
                         {"MasterWithOverrides", Mode::MasterWithOverrides}});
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
        .Field("PlayerSetupMode", &GameManager::PlayerSetupMode)
        .Field("PlayerCount", &GameManager::PlayerCount)
        .Field("WorldSetupMode", &GameManager::WorldSetupMode)
        .Field("AutoCreateWorlds", &GameManager::AutoCreateWorlds)
        .Field("NumberOfAutoCreatedWorlds", &GameManager::NumberOfAutoCreatedWorlds)
        .Field("WorldUnlockMode", &GameManager::WorldUnlockMode)
        .Field("CoinsToUnlockWorlds", &GameManager::CoinsToUnlockWorlds)
        .Field("WorldLevelNumbers", &GameManager::WorldLevelNumbers)
        .Field("LevelSetupMode", &GameManager::LevelSetupMode)
        .Field("AutoCreateLevels", &GameManager::AutoCreateLevels)
        .Field("NumberOfAutoCreatedLevels", &GameManager::NumberOfAutoCreatedLevels)
        .Field("LevelUnlockMode", &GameManager::LevelUnlockMode)
        .Field("CoinsToUnlockLevels", &GameManager::CoinsToUnlockLevels)
        .Field("LevelMaster", &GameManager::LevelMaster)
        .Field("NumberedLevelReferences", &GameManager::NumberedLevelReferences)
        .Field("CharacterSetupMode", &GameManager::CharacterSetupMode)
        .Field("AutoCreateCharacters", &GameManager::AutoCreateCharacters)
        .Field("NumberOfAutoCreatedCharacters", &GameManager::NumberOfAutoCreatedCharacters)
        .Field("CharacterUnlockMode", &GameManager::CharacterUnlockMode)
        .Field("CoinsToUnlockCharacters", &GameManager::CoinsToUnlockCharacters)
        .Method("SetDisplayProperties", &GameManager::SetDisplayProperties)
        .Method("SetIsUserInteractionEnabled", &GameManager::SetIsUserInteractionEnabled)
        .Method("SetIsSplashScreenShown", &GameManager::SetIsSplashScreenShown);
}

// Runs in a fixed order: log level, preferences, counters and variables, audio, display, game
// items, watcher. The initialised flag is set last, so volume changes made here queue no messages
// and InitialisedItems answers none until every manager is filled.
void GameManager::GameSetup()
{
    // The object becomes persistent.
    SingletonPersistant<GameManager>::GameSetup();

    // The filtered log speaks from here on.
    MyDebug::SetDebugLevel(DebugLevel);

    // Preferences store options.
    PreferencesFactory::SetUseSecurePrefs(SecurePreferences);
    // Must come before the first GetInt below, so that the reads already use the chosen storage.
    // An empty pass phrase is only warned about and the store's own phrase is left as it is; with
    // SecurePreferences off, neither the phrase nor the conversion switch reaches the store.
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
    // Read without adding one, because starting the game does not end a level. With 4 starts and 7
    // levels stored, this run begins with 5 and 7.
    m_timesLevelsPlayed = PreferencesFactory::GetInt("TimesLevelsPlayed", 0);
    // Both starts and level ends count towards the prompt, so this start adds one here as well.
    m_timesPlayedForRatingPrompt = PreferencesFactory::GetInt("TimesPlayedForRatingPrompt", 0) + 1;

    // Needs the secure-storage choice made above, since the variables are loaded with the same
    // SecurePreferences flag.
    LoadGameWideVariables();

    // Not initialised yet, so no volume message.
    SetBackGroundAudioVolume(1);
    SetEffectAudioVolume(1);

    // Audio sources on this object, in component order: background first, then effects.
    const std::vector<Engine::AudioSource*> sources = GetComponents<Engine::AudioSource>();
    // Volumes are settled in three layers, each the fallback for the next: 1, then the volume set
    // on the component, then the stored one. A background source at 0.6 gives 0.6 on a first run,
    // but 0.3 if 0.3 was saved earlier.
    if (!sources.empty()) {
        m_backGroundAudioSource = sources.front();
        SetBackGroundAudioVolume(sources.front()->volume());
    }
    // With a single source there is no effect pool yet; PlayEffect adds the first effect source
    // when it is needed.
    if (sources.size() >= 2) {
        m_effectAudioSources.assign(sources.begin() + 1, sources.end());
        // The list is filled first so that this call reaches it. The first effect source decides
        // for all of them: with effect sources at 0.8 and 0.5, both end at 0.8.
        SetEffectAudioVolume(sources[1]->volume());
    }

    // Stored volumes, always read without secure storage.
    SetBackGroundAudioVolume(PreferencesFactory::GetFloat("BackGroundAudioVolume", m_backGroundAudioVolume, false));
    SetEffectAudioVolume(PreferencesFactory::GetFloat("EffectAudioVolume", m_effectAudioVolume, false));

    // The watcher only recomputes on a change, so the first set of measures has to be made here.
    SetDisplayProperties();

    // The next five calls depend on their order. Players come first, while the other managers are
    // still empty and OnPlayerChanged returns early; the managers must exist before anything is
    // loaded into them; and the old switches must be turned into modes before the modes are read.
    SetupPlayers();
    CreateGameItemManagers();
    ApplyDeprecatedAutoCreateSwitches();
    SetupWorldsAndLevels();
    SetupCharacters();

    StartDisplayWatcher();

    m_isInitialised = true;
}

void GameManager::OnEnable()
{
    // Before set-up has finished there is nothing to resume, as GameSetup starts the watcher
    // itself. Later calls are harmless while a watcher is held, because StartDisplayWatcher then
    // returns at once.
    if (m_isInitialised)
        StartDisplayWatcher();
}

// Clearing the handle is what allows OnEnable to start a new watcher; a stale handle would look
// like a running one. When only the component is disabled the handle is kept, so enabling it again
// does not start a second watcher beside the first.
void GameManager::OnDisable()
{
    // Disabling the component leaves routines running; deactivating the object ends them.
    if (!gameObject()->activeInHierarchy())
        m_displayWatcher = {};
}

void GameManager::StartDisplayWatcher()
{
    // The handle test keeps it to one watcher at a time, and the registration test keeps a
    // duplicate manager from announcing changes too. A delay of about 0 means off, which also
    // avoids a loop that would poll without pause.
    if (m_displayWatcher || !IsRegistered() || Approximately(DisplayChangeCheckDelay, 0))
        return;
    m_displayWatcher = StartCoroutine(CheckForDisplayChanges());
}

// Writes the in-memory values under the keys GameSetup reads. Players, worlds, levels and
// characters are not saved here; their own UpdatePlayerPrefs does that.
void GameManager::SaveState()
{
    PreferencesFactory::SetInt("TimesPlayedForRatingPrompt", m_timesPlayedForRatingPrompt);
    PreferencesFactory::SetInt("TimesGamePlayed", m_timesGamePlayed);
    PreferencesFactory::SetInt("TimesLevelsPlayed", m_timesLevelsPlayed);
    // The false matches the reads in GameSetup. Both sides have to agree on unsecured storage, or
    // the stored volume would not be found again.
    PreferencesFactory::SetFloat("BackGroundAudioVolume", m_backGroundAudioVolume, false);
    PreferencesFactory::SetFloat("EffectAudioVolume", m_effectAudioVolume, false);
    SaveGameWideVariables();
    // Comes last so that it covers all the values set above, the game-wide variables included.
    PreferencesFactory::Save();
}

void GameManager::Update()
{
    // A duplicate lives until the end of its first frame; only the registered bus is pumped.
    if (!IsRegistered())
        return;
    // Queued ahead of the pump so that it is part of the queue delivered in this same frame.
    m_messenger.QueueMessage(std::make_unique<GameItems::Messages::UpdateMessage>());
    m_messenger.ProcessQueue();
}

// --- volumes -------------------------------------------------------------------------------

void GameManager::SetBackGroundAudioVolume(float volume)
{
    // Kept before the overwrite, for the comparison and for the message. The value is stored as
    // given, so keeping it within 0..1 is up to the caller, and it is remembered even when there
    // is no source to apply it to.
    const float old = m_backGroundAudioVolume;
    m_backGroundAudioVolume = volume;
    if (Engine::AudioSource* source = m_backGroundAudioSource.get())
        source->SetVolume(volume);
    if (m_isInitialised && !Approximately(old, volume))
        m_messenger.QueueMessage(std::make_unique<Audio::Messages::BackgroundVolumeChangedMessage>(old, volume));
}

void GameManager::SetEffectAudioVolume(float volume)
{
    // Works like the background setter but reaches the whole pool; entries whose source is gone
    // are skipped. The stored value also serves sources that PlayEffect adds later.
    const float old = m_effectAudioVolume;
    m_effectAudioVolume = volume;
    for (const auto& source : m_effectAudioSources)
        if (source)
            source->SetVolume(volume);
    if (m_isInitialised && !Approximately(old, volume))
        m_messenger.QueueMessage(std::make_unique<Audio::Messages::EffectVolumeChangedMessage>(old, volume));
}

// Scans the pool in order and never interrupts a playing source. With three sources of which two
// are busy, the third is used; with all three busy, a fourth is added and stays available for
// later effects.
void GameManager::PlayEffect(Engine::AudioClip* clip, float pitchLow, float pitchHigh)
{
    // Drawn once, so the reused and the newly added source follow the same rule. The default range
    // of 1 to 1 plays the clip unchanged.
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
    // A new source has missed earlier SetEffectAudioVolume calls, so it takes the current volume
    // here. Reused sources already have it.
    added->SetVolume(m_effectAudioVolume);
    added->SetPitch(pitch);
    added->SetClip(clip);
    added->Play();
    // Joining the pool makes the source reusable and puts it within reach of later volume changes.
    m_effectAudioSources.emplace_back(added);
}

// --- display ------------------------------------------------------------------------------

void GameManager::SetDisplayProperties()
{
    // Converted to float because the values serve as screen coordinates and, below, in a division
    // that must keep its fraction.
    const auto w = static_cast<float>(Engine::Screen::width());
    const auto h = static_cast<float>(Engine::Screen::height());
    // Without a main camera the world measures keep their last values; the screen's do not
    // depend on it.
    if (Engine::Camera* camera = Engine::Camera::main()) {
        m_worldBottomLeftPosition = camera->ScreenToWorldPoint(Engine::Vector3(0, 0, 0));
        m_worldTopRightPosition = camera->ScreenToWorldPoint(Engine::Vector3(w, h, 0));
        // Distance along z from the camera to the plane z = 0, used as the depth of the two points
        // below. A camera at z = -10 gives 10. This holds for a camera looking straight along
        // positive z; a tilted one would need a different depth for each corner.
        const float d = -camera->transform()->position().z;
        m_worldBottomLeftPositionXYPlane = camera->ScreenToWorldPoint(Engine::Vector3(0, 0, d));
        m_worldTopRightPositionXYPlane = camera->ScreenToWorldPoint(Engine::Vector3(w, h, d));
        m_worldSize = m_worldTopRightPosition - m_worldBottomLeftPosition;
        // Multiplying by 0.75 divides by 4:3. A 4:3 camera gives 1, and a 16:9 camera gives about
        // 1.33.
        m_aspectRatioMultiplier = camera->aspect() * 0.75f;
    }
    const float reportedDpi = Engine::Screen::dpi();
    // A reported density of 0 means the platform does not know it; 160 stands in, which also keeps
    // the height in inches below from being computed by a division by zero.
    const float dpi = Approximately(reportedDpi, 0) ? 160.0f : reportedDpi;
    // Pixels over dots per inch give the real height. With a reference of 4 inches, 1920 pixels at
    // 480 dpi are 4 inches and give 1, while 1280 pixels at 160 dpi are 8 inches and give 0.5.
    m_physicalScreenHeightMultiplier = ReferencePhysicalScreenHeightInInches / (h / dpi);
}

Engine::Coroutine GameManager::CheckForDisplayChanges()
{
    // The state at the start is the baseline, so the first pass reports no change. Whatever
    // changed while no watcher was running becomes part of the new baseline and is not announced.
    m_lastResolution =
        Engine::Vector2(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    m_lastOrientation = Engine::Screen::orientation();
    while (true) {
        const Engine::Vector2 resolution(static_cast<float>(Engine::Screen::width()),
                                         static_cast<float>(Engine::Screen::height()));
        if (!Approximately(m_lastResolution.x, resolution.x) || !Approximately(m_lastResolution.y, resolution.y)) {
            const Engine::Vector2 old = m_lastResolution;
            // Updated before anyone is told, so one change is announced once.
            m_lastResolution = resolution;
            // Recomputed before the message and the event, so receivers already read the new
            // measures. The event runs its handlers right here, while the message waits in the
            // queue for the pump in Update.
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
        // The last counted orientation is kept while the device lies flat. Portrait, flat,
        // portrait announces nothing; portrait, flat, landscape left announces one change, from
        // portrait to landscape left.
        if (counts && orientation != m_lastOrientation) {
            const Engine::DeviceOrientation old = m_lastOrientation;
            m_lastOrientation = orientation;
            SetDisplayProperties();
            SafeQueueMessage(std::make_unique<Game::Messages::DeviceOrientationChangedMessage>(old, orientation));
            OnOrientationChange.Invoke(orientation);
        }

        // Real time, so that a paused game (time scale 0) still notices.
        co_await Engine::WaitForSecondsRealtime(DisplayChangeCheckDelay);
    }
}

// --- static entry points ------------------------------------------------------------------

Brantel::Messaging::Messenger* GameManager::Messenger()
{
    GameManager* registered = Instance(); // none unless a live instance is registered
    return registered ? &registered->m_messenger : nullptr;
}

// False means the handler was not added and nothing remembers it, so a caller running before the
// game manager exists has to try again later.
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
    // False can mean either that there is no bus or that the bus itself answered false. Without a
    // bus the message is destroyed when this function returns, so the caller cannot send it again.
    return bus && bus->QueueMessage(std::move(message));
}

bool GameManager::SafeTriggerMessage(Brantel::Messaging::BaseMessage& message)
{
    Brantel::Messaging::Messenger* bus = Messenger();
    // The message stays with the caller, who can read it after the call whatever the answer.
    return bus && bus->TriggerMessage(message);
}

std::optional<std::string> GameManager::GetIdentifierBase()
{
    // The activity test comes first because Instance() is dereferenced right after it.
    if (!IsActive() || Instance()->IdentifierBase.empty())
        return std::nullopt;
    return Instance()->IdentifierBase;
}

std::string GameManager::GetIdentifierScene(const std::string& sceneName)
{
    const std::optional<std::string> base = GetIdentifierBase();
    // With the base "Pro", the scene "Menu" becomes "Pro-Menu". Scenes are joined with a dash,
    // whereas LoadResource joins resource paths with a slash.
    return base ? *base + "-" + sceneName : sceneName;
}

void GameManager::LoadSceneWithTransitions(const std::string& sceneName)
{
    Engine::SceneManager::LoadScene(GetIdentifierScene(sceneName));
}

// --- game item set-up seams ---------------------------------------------------------------

void GameManager::LoadGameWideVariables() { Variables.Load(VariablesPrefix, SecurePreferences); }

// Keeps a reference tied to the set's lifetime instead of a plain pointer, since a world may take
// its levels with it when it goes; Levels() then falls back to the game-wide set. With neither set
// available, the reference is simply empty.
void GameManager::SetLevels(LevelGameItemManager* levels)
{
    LevelGameItemManager* inPlay = levels ? levels : m_gameWideLevels.get();
    m_levels = inPlay ? inPlay->LifetimeRef<LevelGameItemManager>() : GameObjects::AnchoredRef<LevelGameItemManager>();
}

void GameManager::SetupPlayers()
{
    m_players = std::make_unique<PlayerGameItemManager>();
    // Connected before loading, so a selection made during the load also arrives; OnPlayerChanged
    // ignores it because the worlds and characters do not exist yet.
    m_players->SelectedChanged.Add(
        [this](Players::ObjectModel::Player* oldPlayer, Players::ObjectModel::Player* newPlayer) {
            OnPlayerChanged(oldPlayer, newPlayer);
        });
    switch (PlayerSetupMode) {
    case GameItemSetupMode::Automatic:
        // Players are numbered from 0, unlike the other kinds, so a PlayerCount of 2 loads players
        // 0 and 1. The -1 stands where worlds and levels pass their price in coins, and both
        // unlock flags are off.
        m_players->LoadAutomatic(0, PlayerCount - 1, -1, false, false);
        break;
    case GameItemSetupMode::FromResources:
        m_players->Load(0, PlayerCount - 1, -1, false);
        break;
    case GameItemSetupMode::Specified:
        MyDebug::LogError(
            "Player 'Specified' setup mode is not currently implemented. Use one of the other modes for now.");
        break;
    // Nothing is loaded in these modes, but the manager exists, so Players() still answers with
    // one after set-up.
    case GameItemSetupMode::None:
    case GameItemSetupMode::MasterWithOverrides:
        break;
    }
}

// The game-wide levels are made before SetLevels, which falls back on them, and before the
// characters. OnPlayerChanged tests only worlds and characters yet also uses the game-wide levels,
// so creating them between the two keeps that test sufficient.
void GameManager::CreateGameItemManagers()
{
    m_worlds = std::make_unique<WorldGameItemManager>();
    m_gameWideLevels = std::make_unique<LevelGameItemManager>();
    SetLevels(nullptr);
    m_characters = std::make_unique<CharacterGameItemManager>();
}

// A switch that is on wins over whatever mode the designer chose, Automatic included. The mode
// fields themselves are overwritten, so the loading steps after this look at the modes alone.
void GameManager::ApplyDeprecatedAutoCreateSwitches()
{
    if (AutoCreateWorlds) {
        MyDebug::LogWarning("GameManager World creation is improved and the AutoCreateWorlds property is replaced. In "
                            "the GameManager component change the World Setup to 'Automatic' or 'From Resources' (if "
                            "using GameItem configuration files) to carry forward the existing behaviour (simulating "
                            "this change for now).");
        WorldSetupMode = GameItemSetupMode::FromResources;
    }
    if (AutoCreateLevels) {
        MyDebug::LogWarning("GameManager Level creation is improved and the AutoCreateLevel property is replaced. In "
                            "the GameManager component change the Level Setup to 'Automatic' or 'From Resources' (if "
                            "using GameItem configuration files) to carry forward the existing behaviour (simulating "
                            "this change for now).");
        LevelSetupMode = GameItemSetupMode::FromResources;
    }
    if (AutoCreateCharacters) {
        MyDebug::LogWarning("GameManager Character creation is improved and the AutoCreateCharacters property is "
                            "replaced. In the GameManager component change the Character Setup to 'Automatic' or "
                            "'From Resources' (if using GameItem configuration files) to carry forward the existing "
                            "behaviour (simulating this change for now).");
        CharacterSetupMode = GameItemSetupMode::FromResources;
    }
}

namespace {
// Shared by the two level paths, with and without worlds.
constexpr const char* LevelSpecifiedNotImplemented =
    "Level 'Specified' setup mode is not currently implemented. Use one of the other modes for now.";
}

// Without worlds, the levels go into the game-wide set and the function returns. With any other
// world mode, levels are loaded per world and the game-wide set stays empty.
void GameManager::SetupWorldsAndLevels()
{
    using Unlock = UnlockModeType;
    switch (WorldSetupMode) {
    case GameItemSetupMode::None:
        switch (LevelSetupMode) {
        case GameItemSetupMode::Automatic:
            // The single unlock mode is split into two flags: Completion gives true and false,
            // Coins gives false and true, and other modes such as Custom give false for both. The
            // price is passed in every case.
            m_gameWideLevels->LoadAutomatic(1, NumberOfAutoCreatedLevels, CoinsToUnlockLevels,
                                            LevelUnlockMode == Unlock::Completion, LevelUnlockMode == Unlock::Coins);
            break;
        case GameItemSetupMode::FromResources:
            // Unlike the automatic case, neither LevelUnlockMode nor CoinsToUnlockLevels is passed
            // on here.
            m_gameWideLevels->Load(1, NumberOfAutoCreatedLevels, -1, false);
            break;
        case GameItemSetupMode::Specified:
            MyDebug::LogError(LevelSpecifiedNotImplemented);
            break;
        case GameItemSetupMode::MasterWithOverrides:
            m_gameWideLevels->LoadMasterWithOverrides(1, NumberOfAutoCreatedLevels, LevelMaster.get(),
                                                      NumberedLevelReferences);
            break;
        case GameItemSetupMode::None:
            break;
        }
        return;
    case GameItemSetupMode::Automatic:
        m_worlds->LoadAutomatic(1, NumberOfAutoCreatedWorlds, CoinsToUnlockWorlds,
                                WorldUnlockMode == Unlock::Completion, WorldUnlockMode == Unlock::Coins);
        break;
    case GameItemSetupMode::FromResources:
        m_worlds->Load(1, NumberOfAutoCreatedWorlds, -1, false);
        break;
    case GameItemSetupMode::Specified:
        MyDebug::LogError(
            "World Specified setup mode is not currently implemented. Use one of the other modes for now.");
        break;
    case GameItemSetupMode::MasterWithOverrides:
        break;
    }
    // Also reached after the modes that load no worlds. If levels are to be loaded then, each
    // expected world that is missing is reported with a warning and skipped.
    SetupLevelsOfWorlds();
}

void GameManager::SetupLevelsOfWorlds()
{
    using Unlock = UnlockModeType;
    if (LevelSetupMode == GameItemSetupMode::Specified) {
        MyDebug::LogError(LevelSpecifiedNotImplemented);
        return;
    }
    // None and MasterWithOverrides leave the worlds without level sets of their own.
    if (LevelSetupMode != GameItemSetupMode::Automatic && LevelSetupMode != GameItemSetupMode::FromResources)
        return;
    const std::vector<World*> worlds = m_worlds->Items();
    // Index i stands for world number i + 1, both in the loaded list and in WorldLevelNumbers.
    // With the ranges 1 to 10 and 11 to 20, i = 1 gives world 2 the levels 11 to 20.
    for (int32_t i = 0; i < NumberOfAutoCreatedWorlds; ++i) {
        // A world that was not loaded, or has no level range, cannot hold levels: skip it.
        World* world = static_cast<size_t>(i) < worlds.size() ? worlds[static_cast<size_t>(i)] : nullptr;
        if (!world) {
            MyDebug::LogWarningF("World {0} does not exist, so its levels are not set up.", i + 1);
            continue;
        }
        if (static_cast<size_t>(i) >= WorldLevelNumbers.size()) {
            MyDebug::LogWarningF("WorldLevelNumbers has no entry for world {0}, so its levels are not set up.", i + 1);
            continue;
        }
        const GameObjects::MinMax range = WorldLevelNumbers[static_cast<size_t>(i)];
        auto levels = std::make_unique<LevelGameItemManager>(world);
        if (LevelSetupMode == GameItemSetupMode::Automatic)
            levels->LoadAutomatic(range.Min, range.Max, CoinsToUnlockLevels, LevelUnlockMode == Unlock::Completion,
                                  LevelUnlockMode == Unlock::Coins);
        else
            levels->Load(range.Min, range.Max, -1, false);
        // Handed over only after loading, so the world receives a filled set and owns it from here
        // on.
        world->SetLevels(std::move(levels));
    }
    // Done after all worlds have their levels, since the selected one may be any of them. Without
    // a selected world that has levels, the game-wide set stays in play.
    if (World* selected = m_worlds->Selected(); selected && selected->Levels())
        SetLevels(selected->Levels());
}

// Works in two phases, saving everything that belongs to the old player and then reloading each
// kind. The new player is not needed as an argument, because the reload calls take none.
void GameManager::OnPlayerChanged(Players::ObjectModel::Player* oldPlayer, Players::ObjectModel::Player* newPlayer)
{
    (void)newPlayer;
    // Until set-up has made them, there are no per-player items to move over.
    if (!m_worlds || !m_characters)
        return;
    // A flat list of worlds with their levels, the game-wide levels and the characters, so that
    // one loop can save them all. Null entries may get in and are skipped there.
    std::vector<GameItems::ObjectModel::GameItem*> items;
    for (World* world : m_worlds->Items()) {
        items.push_back(world);
        if (world && world->Levels())
            for (Levels::ObjectModel::Level* level : world->Levels()->Items())
                items.push_back(level);
    }
    for (Levels::ObjectModel::Level* level : m_gameWideLevels->Items())
        items.push_back(level);
    for (Characters::ObjectModel::Character* character : m_characters->Items())
        items.push_back(character);

    // Items hold the player whose keys they write; save them under the old one first.
    if (oldPlayer)
        oldPlayer->UpdatePlayerPrefs();
    // Only items still tied to the old player are saved; others would write under a different
    // player's keys.
    for (GameItems::ObjectModel::GameItem* item : items)
        if (item && item->Player() == oldPlayer)
            item->UpdatePlayerPrefs();

    // Worlds go first, and their list is then asked for again instead of reusing the one gathered
    // above, so the level reload works on what the world reload left behind.
    m_worlds->ReloadForSelectedPlayer();
    for (World* world : m_worlds->Items())
        if (world && world->Levels())
            world->Levels()->ReloadForSelectedPlayer();
    m_gameWideLevels->ReloadForSelectedPlayer();
    m_characters->ReloadForSelectedPlayer();
    // The selected world may differ after the reload, so the levels in play are chosen again. If
    // it has no levels, or no world is selected, the set in play stays as it was.
    if (World* selected = m_worlds->Selected(); selected && selected->Levels())
        SetLevels(selected->Levels());
}

// Characters follow the same pattern as levels without worlds: numbers start at 1, the unlock mode
// becomes two flags, and loading from resources passes no price.
void GameManager::SetupCharacters()
{
    using Unlock = UnlockModeType;
    switch (CharacterSetupMode) {
    case GameItemSetupMode::Automatic:
        m_characters->LoadAutomatic(1, NumberOfAutoCreatedCharacters, CoinsToUnlockCharacters,
                                    CharacterUnlockMode == Unlock::Completion, CharacterUnlockMode == Unlock::Coins);
        break;
    case GameItemSetupMode::FromResources:
        m_characters->Load(1, NumberOfAutoCreatedCharacters, -1, false);
        break;
    case GameItemSetupMode::Specified:
        MyDebug::LogError(
            "Character 'Specified' setup mode is not currently implemented. Use one of the other modes for now.");
        break;
    case GameItemSetupMode::None:
    case GameItemSetupMode::MasterWithOverrides:
        break;
    }
}

// Reads the configured start value, not what the player has left: with a default of 3 and 1 life
// remaining, the answer is 3.
int32_t GameManager::DefaultLives() const
{
    const Players::ObjectModel::Player* player = GetPlayer();
    const GameItems::ObjectModel::Counter* lives = player ? player->GetCounter("Lives") : nullptr;
    return lives ? lives->Configuration().IntDefault : 0;
}

GameItems::ObjectModel::IBaseGameItemManager*
GameManager::GetIBaseGameItemManager(Game::ObjectModel::GameConfiguration::GameItemType gameItemType)
{
    GameManager* gameManager = Instance();
    if (!gameManager)
        return nullptr;
    using Type = Game::ObjectModel::GameConfiguration::GameItemType;
    // Before set-up the members are still empty, so the answer is none then too. The returned
    // manager remains owned by the game or a world.
    switch (gameItemType) {
    case Type::Character:
        return gameManager->m_characters.get();
    case Type::Level:
        // Goes through Levels(), so it answers with the selected world's set when that is in play.
        // The answer can change with the world or the player, so it should be asked for again
        // rather than kept.
        return gameManager->Levels();
    case Type::Player:
        return gameManager->m_players.get();
    case Type::World:
        return gameManager->m_worlds.get();
    }
    return nullptr;
}
// Uses the same prefix and storage flag as the load, so the next start finds the values. SaveState
// calls it just before the store is saved.
void GameManager::SaveGameWideVariables() { Variables.UpdatePlayerPrefs(VariablesPrefix, SecurePreferences); }

} // namespace Brantel::GameStructure
