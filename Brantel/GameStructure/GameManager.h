#pragma once
// The one persistent manager: starts the game once, survives scene loads, restores and saves
// game-wide state, owns the message bus and pumps it every frame, and offers "safe" static
// entry points that do nothing when no game manager exists.

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameObjects/AnchoredRef.h"
#include "Brantel/GameObjects/Components/SingletonPersistant.h"
#include "Brantel/GameObjects/MinMax.h"
#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/NumberedLevelReference.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"
#include "Brantel/GameStructure/Variables/ObjectModel/Variables.h"
#include "Brantel/Messaging/Messenger.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure {

class GameManager : public GameObjects::Components::SingletonPersistant<GameManager> {
public:
    /// Runs before every other behaviour, so it is set up before anything uses it.
    static constexpr int32_t ExecutionOrder = -1000;

    // Designer settings ------------------------------------------------------------------
    /// Game name shown in rating prompts.
    std::string GameName;
    /// Store page opened by the rating prompt on Android and other platforms.
    std::string PlayMarketUrl;
    /// Store page opened by the rating prompt on iOS.
    std::string iOSWebUrl;
    /// Optional prefix that selects variants of scenes and resources.
    std::string IdentifierBase;
    /// Lowest level the filtered log writes, applied at set-up.
    Debugging::MyDebug::DebugLevelType DebugLevel = Debugging::MyDebug::DebugLevelType::Warning;
    /// Ask the preferences store for secure storage.
    bool SecurePreferences = false;
    /// Handed to the store when SecurePreferences is set.
    std::string PreferencesPassPhrase;
    /// Handed to the store when SecurePreferences is set.
    bool AutoConvertUnsecurePrefs = false;
    /// Screen height, in inches, the layouts were designed for.
    float ReferencePhysicalScreenHeightInInches = 4;
    /// Period of the display-change watcher in seconds; 0 turns it off.
    float DisplayChangeCheckDelay = 0.5f;
    /// Game-wide designer variables, kept in the store under VariablesPrefix + tag.
    ::Brantel::GameStructure::Variables::ObjectModel::Variables Variables;
    /// Key prefix of the game-wide variables in the preferences store.
    static constexpr const char* VariablesPrefix = "GV.";

    /// How the items of one kind come into being at set-up.
    enum class GameItemSetupMode : int32_t {
        None = 0,
        Automatic = 1,
        FromResources = 2,
        Specified = 3,
        MasterWithOverrides = 4
    };
    using UnlockModeType = ::Brantel::GameStructure::GameItems::ObjectModel::GameItem::UnlockModeType;

    // Game item set-up settings ----------------------------------------------------------
    GameItemSetupMode PlayerSetupMode = GameItemSetupMode::Automatic;
    int32_t PlayerCount = 1;
    GameItemSetupMode WorldSetupMode = GameItemSetupMode::None;
    /// Deprecated: set WorldSetupMode instead; treated as FromResources (with a warning).
    bool AutoCreateWorlds = false;
    int32_t NumberOfAutoCreatedWorlds = 0;
    UnlockModeType WorldUnlockMode = UnlockModeType::Custom;
    int32_t CoinsToUnlockWorlds = 10;
    /// First and last level number of each world, indexed by world number - 1.
    std::vector<GameObjects::MinMax> WorldLevelNumbers;
    GameItemSetupMode LevelSetupMode = GameItemSetupMode::None;
    /// Deprecated: set LevelSetupMode instead; treated as FromResources (with a warning).
    bool AutoCreateLevels = false;
    /// Number of levels when there are no worlds.
    int32_t NumberOfAutoCreatedLevels = 10;
    UnlockModeType LevelUnlockMode = UnlockModeType::Custom;
    int32_t CoinsToUnlockLevels = 10;
    /// Template level of MasterWithOverrides.
    Engine::Ref<::Brantel::GameStructure::Levels::ObjectModel::Level> LevelMaster;
    /// Per-number overrides of MasterWithOverrides.
    std::vector<::Brantel::GameStructure::Levels::ObjectModel::NumberedLevelReference> NumberedLevelReferences;
    GameItemSetupMode CharacterSetupMode = GameItemSetupMode::None;
    /// Deprecated: set CharacterSetupMode instead; treated as FromResources (with a warning).
    bool AutoCreateCharacters = false;
    int32_t NumberOfAutoCreatedCharacters = 10;
    UnlockModeType CharacterUnlockMode = UnlockModeType::Custom;
    int32_t CoinsToUnlockCharacters = 10;

    // Game items -------------------------------------------------------------------------
    /// Players, numbered from 0; none before set-up.
    ::Brantel::GameStructure::Players::ObjectModel::PlayerGameItemManager* Players() const { return m_players.get(); }
    /// Worlds, numbered from 1.
    ::Brantel::GameStructure::Worlds::ObjectModel::WorldGameItemManager* Worlds() const { return m_worlds.get(); }
    /// The levels in play: the selected world's when worlds are used, else the game-wide ones
    /// (also when the world holding the set in play is gone).
    ::Brantel::GameStructure::Levels::ObjectModel::LevelGameItemManager* Levels() const
    {
        auto* levels = m_levels.get();
        return levels ? levels : m_gameWideLevels.get();
    }
    /// One kind of the running game manager's items (`&GameManager::Levels`, …), or none when there
    /// is no game manager or it is not set up yet: what components reading a kind's items ask for.
    template <class Manager>
    static Manager* InitialisedItems(Manager* (GameManager::*kind)() const)
    {
        GameManager* gameManager = Instance();
        return gameManager && gameManager->IsInitialised() ? (gameManager->*kind)() : nullptr;
    }
    /// Switches the levels in play (to another world's set); none restores the game-wide set.
    void SetLevels(::Brantel::GameStructure::Levels::ObjectModel::LevelGameItemManager* levels);
    /// Characters, numbered from 1.
    ::Brantel::GameStructure::Characters::ObjectModel::CharacterGameItemManager* Characters() const
    {
        return m_characters.get();
    }
    /// The selected player, or none.
    ::Brantel::GameStructure::Players::ObjectModel::Player* Player() const
    {
        return m_players ? m_players->Selected() : nullptr;
    }
    /// Selects `player`.
    void SetPlayer(::Brantel::GameStructure::Players::ObjectModel::Player* player)
    {
        if (m_players)
            m_players->SetSelected(player);
    }
    ::Brantel::GameStructure::Players::ObjectModel::Player* GetPlayer() const { return Player(); }
    /// The player with that number, or none.
    ::Brantel::GameStructure::Players::ObjectModel::Player* GetPlayer(int32_t playerNumber) const
    {
        return m_players ? m_players->GetItem(playerNumber) : nullptr;
    }
    /// Selects the player with that number (a number no player has is reported and ignored).
    /// A change of player saves the old player and its items, then reloads the worlds, levels
    /// and characters for the new one.
    void SetPlayerByNumber(int32_t playerNumber)
    {
        if (m_players)
            m_players->SetSelected(playerNumber);
    }
    /// The configured default of the selected player's "Lives" counter; 0 without one.
    int32_t DefaultLives() const;
    /// The manager of a kind; none for a value that names no kind. Answers from the registered instance.
    static ::Brantel::GameStructure::GameItems::ObjectModel::IBaseGameItemManager*
    GetIBaseGameItemManager(::Brantel::GameStructure::Game::ObjectModel::GameConfiguration::GameItemType gameItemType);

    /// Called with the new resolution (pixels) when the watcher sees it change.
    Engine::Event<Engine::Vector2> OnResolutionChange;
    /// Called with the new orientation when the watcher sees the device turned.
    Engine::Event<Engine::DeviceOrientation> OnOrientationChange;

    // Run-time state ---------------------------------------------------------------------
    /// False until set-up has finished; volume messages are sent only afterwards.
    bool IsInitialised() const { return m_isInitialised; }
    /// Open to scene components and scene data; true after set-up.
    bool IsUserInteractionEnabled() const { return m_isUserInteractionEnabled; }
    void SetIsUserInteractionEnabled(bool value) { m_isUserInteractionEnabled = value; }
    /// Open to scene components and scene data; false after set-up.
    bool IsSplashScreenShown() const { return m_isSplashScreenShown; }
    void SetIsSplashScreenShown(bool value) { m_isSplashScreenShown = value; }
    /// Application starts, this one included.
    int32_t TimesGamePlayed() const { return m_timesGamePlayed; }
    void SetTimesGamePlayed(int32_t value) { m_timesGamePlayed = value; }
    /// Levels ended.
    int32_t TimesLevelsPlayed() const { return m_timesLevelsPlayed; }
    void SetTimesLevelsPlayed(int32_t value) { m_timesLevelsPlayed = value; }
    /// Starts and level ends since the rating prompt was last put off.
    int32_t TimesPlayedForRatingPrompt() const { return m_timesPlayedForRatingPrompt; }
    void SetTimesPlayedForRatingPrompt(int32_t value) { m_timesPlayedForRatingPrompt = value; }

    /// The first audio source on this object, or none.
    Engine::AudioSource* BackGroundAudioSource() const { return m_backGroundAudioSource.get(); }
    void SetBackGroundAudioSource(Engine::AudioSource* source) { m_backGroundAudioSource = source; }
    /// The other audio sources on this object, grown on demand by PlayEffect.
    const std::vector<Engine::Ref<Engine::AudioSource>>& EffectAudioSources() const { return m_effectAudioSources; }
    void SetEffectAudioSources(std::vector<Engine::Ref<Engine::AudioSource>> sources)
    {
        m_effectAudioSources = std::move(sources);
    }

    /// 0..1. Setting it sets the background source's volume and, once initialised and when
    /// it differs, queues a BackgroundVolumeChangedMessage(old, new).
    float BackGroundAudioVolume() const { return m_backGroundAudioVolume; }
    void SetBackGroundAudioVolume(float volume);
    /// 0..1. Setting it sets every effect source's volume and, once initialised and when it
    /// differs, queues an EffectVolumeChangedMessage(old, new).
    float EffectAudioVolume() const { return m_effectAudioVolume; }
    void SetEffectAudioVolume(float volume);

    /// World points under the screen's bottom-left and top-right corners at the camera.
    Engine::Vector3 WorldBottomLeftPosition() const { return m_worldBottomLeftPosition; }
    Engine::Vector3 WorldTopRightPosition() const { return m_worldTopRightPosition; }
    /// The same corners on the world plane z = 0.
    Engine::Vector3 WorldBottomLeftPositionXYPlane() const { return m_worldBottomLeftPositionXYPlane; }
    Engine::Vector3 WorldTopRightPositionXYPlane() const { return m_worldTopRightPositionXYPlane; }
    /// WorldTopRightPosition - WorldBottomLeftPosition.
    Engine::Vector3 WorldSize() const { return m_worldSize; }
    /// Camera aspect relative to 4:3.
    float AspectRatioMultiplier() const { return m_aspectRatioMultiplier; }
    /// Reference screen height over the real one (both in inches).
    float PhysicalScreenHeightMultiplier() const { return m_physicalScreenHeightMultiplier; }

    // Operations -------------------------------------------------------------------------
    /// Plays `clip` at a pitch drawn from [pitchLow, pitchHigh] on the first idle effect
    /// source, adding a source when all are busy (the pool never shrinks).
    void PlayEffect(Engine::AudioClip* clip, float pitchLow = 1, float pitchHigh = 1);
    /// Recomputes the display members from the main camera and the screen.
    void SetDisplayProperties();

    /// Makes the game manager and its designer settings known to scene files.
    static void RegisterType(Engine::TypeRegistry& registry);

    void GameSetup() override;
    /// Starts the display-change watcher again when the object comes back after deactivation.
    void OnEnable() override;
    void OnDisable() override;
    void SaveState() override;
    /// Queues this frame's UpdateMessage and delivers the queue (registered instance only).
    void Update() override;

    // Static entry points, safe without a game manager -----------------------------------
    /// The registered game manager's bus, or none.
    static Brantel::Messaging::Messenger* Messenger();

    /// Adds the listener for T on the bus and answers true; false without a game manager.
    template <Brantel::Messaging::MessageType T>
    static bool SafeAddListener(const Brantel::Messaging::MessageListenerDelegate& handler)
    {
        return SafeAddListener(typeid(T), handler);
    }
    static bool SafeAddListener(const std::type_info& messageType,
                                const Brantel::Messaging::MessageListenerDelegate& handler);
    /// Removes the listener for T and answers true; false without a game manager.
    template <Brantel::Messaging::MessageType T>
    static bool SafeRemoveListener(const Brantel::Messaging::MessageListenerDelegate& handler)
    {
        return SafeRemoveListener(typeid(T), handler);
    }
    static bool SafeRemoveListener(const std::type_info& messageType,
                                   const Brantel::Messaging::MessageListenerDelegate& handler);
    /// The bus's QueueMessage; false (message dropped) without a game manager.
    static bool SafeQueueMessage(std::unique_ptr<Brantel::Messaging::BaseMessage> message);
    /// The bus's TriggerMessage; false without a game manager.
    static bool SafeTriggerMessage(Brantel::Messaging::BaseMessage& message);

    /// The registered game manager's IdentifierBase; none when there is none or it is empty.
    static std::optional<std::string> GetIdentifierBase();
    /// sceneName, or identifier base + "-" + sceneName.
    static std::string GetIdentifierScene(const std::string& sceneName);
    /// Loads GetIdentifierScene(sceneName) at the end of this frame (no transition effect).
    static void LoadSceneWithTransitions(const std::string& sceneName);

    /// A resource of type T: identifier base + "/" + name when there is a base, then (with
    /// `fallback`) name, then "Default/" + name; none when none of them has one.
    template <class T>
    static T* LoadResource(const std::string& name, bool fallback = true)
    {
        T* found = nullptr;
        if (const std::optional<std::string> base = GetIdentifierBase())
            found = TryLoad<T>(*base + "/" + name);
        if (!found && fallback)
            found = TryLoad<T>(name);
        if (!found && fallback)
            found = TryLoad<T>("Default/" + name);
        return found;
    }

private:
    /// A resource of type T at `path`, or none; a miss is an expected answer here, not an error.
    template <class T>
    static T* TryLoad(const std::string& path)
    {
        std::string why;
        return dynamic_cast<T*>(Engine::Resources::LoadObject(
            path, typeid(T), [](Engine::Object* o) { return dynamic_cast<T*>(o) != nullptr; }, &why));
    }

    // Seams for the game item set-up, each in its place in the set-up and save order; the
    // game item model fills them in.
    /// Loads the game-wide variables under "GV.".
    void LoadGameWideVariables();
    /// Creates and loads the players.
    void SetupPlayers();
    /// Creates the empty world, level and character managers.
    void CreateGameItemManagers();
    /// Turns the deprecated auto-create switches into set-up modes.
    void ApplyDeprecatedAutoCreateSwitches();
    /// Loads worlds and levels by their set-up modes.
    void SetupWorldsAndLevels();
    /// Loads characters by their set-up mode.
    void SetupCharacters();
    /// Saves the game-wide variables under "GV.".
    void SaveGameWideVariables();

    /// Watches resolution and orientation every DisplayChangeCheckDelay seconds.
    Engine::Coroutine CheckForDisplayChanges();
    /// Starts the watcher unless it runs or is switched off.
    void StartDisplayWatcher();
    /// Saves the old player and its items, then reloads the per-player items for the new one.
    void OnPlayerChanged(::Brantel::GameStructure::Players::ObjectModel::Player* oldPlayer,
                         ::Brantel::GameStructure::Players::ObjectModel::Player* newPlayer);

    /// Per-world levels for a world mode other than None.
    void SetupLevelsOfWorlds();

    Brantel::Messaging::Messenger m_messenger;
    std::unique_ptr<::Brantel::GameStructure::Players::ObjectModel::PlayerGameItemManager> m_players;
    std::unique_ptr<::Brantel::GameStructure::Worlds::ObjectModel::WorldGameItemManager> m_worlds;
    std::unique_ptr<::Brantel::GameStructure::Levels::ObjectModel::LevelGameItemManager> m_gameWideLevels;
    // The set in play may belong to a world, which the game manager does not own.
    GameObjects::AnchoredRef<::Brantel::GameStructure::Levels::ObjectModel::LevelGameItemManager> m_levels;
    std::unique_ptr<::Brantel::GameStructure::Characters::ObjectModel::CharacterGameItemManager> m_characters;
    bool m_isInitialised = false;
    bool m_isUserInteractionEnabled = false;
    bool m_isSplashScreenShown = false;
    int32_t m_timesGamePlayed = 0;
    int32_t m_timesLevelsPlayed = 0;
    int32_t m_timesPlayedForRatingPrompt = 0;
    Engine::Ref<Engine::AudioSource> m_backGroundAudioSource;
    std::vector<Engine::Ref<Engine::AudioSource>> m_effectAudioSources;
    float m_backGroundAudioVolume = 1;
    float m_effectAudioVolume = 1;
    Engine::Vector3 m_worldBottomLeftPosition{0};
    Engine::Vector3 m_worldTopRightPosition{0};
    Engine::Vector3 m_worldBottomLeftPositionXYPlane{0};
    Engine::Vector3 m_worldTopRightPositionXYPlane{0};
    Engine::Vector3 m_worldSize{0};
    float m_aspectRatioMultiplier = 1;
    float m_physicalScreenHeightMultiplier = 1;
    Engine::Vector2 m_lastResolution{0};
    Engine::DeviceOrientation m_lastOrientation = Engine::DeviceOrientation::Unknown;
    Engine::CoroutineHandle m_displayWatcher;
};

} // namespace Brantel::GameStructure
