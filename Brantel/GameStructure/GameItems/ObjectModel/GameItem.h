#pragma once
// The common base of everything the game counts, unlocks and persists (players, worlds, levels,
// characters, generic items). It owns its counters and variables, turns counter changes into
// bus messages, keeps its unlock state and per-player settings in the preferences store, and
// finds its presentation resources and data files by naming convention. It is a configuration
// asset: designers may provide one per item; the rest is run-time state set at initialisation.

#include "Brantel/GameObjects/AnchoredRef.h"
#include "Brantel/GameStructure/Game/ObjectModel/CounterConfiguration.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemExtension.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/ICounterChangedCallback.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/LocalisablePrefabEntry.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/LocalisableSpriteEntry.h"
#include "Brantel/GameStructure/Variables/ObjectModel/Variables.h"
#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Rendering/Sprite.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Brantel::Messaging {
class BaseMessage;
class Messenger;
} // namespace Brantel::Messaging
namespace Brantel::GameStructure::Game::ObjectModel {
class GameConfiguration;
}
namespace Brantel::GameStructure::Players::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::GameItems::ObjectModel {

class GameItem : public Engine::ScriptableObject, public ICounterChangedCallback {
public:
    using CounterConfigurationList = std::vector<Game::ObjectModel::CounterConfiguration>;
    using VariablesContainer = GameStructure::Variables::ObjectModel::Variables;
    using LocalisableText = Localisation::ObjectModel::LocalisableText;

    /// How a whole kind of automatically created items is unlocked.
    enum class UnlockModeType : int32_t { Custom = 0, Completion = 1, Coins = 2 };

    GameItem() = default;
    ~GameItem() override = default;

    // Configuration ------------------------------------------------------------------------
    /// Name, localised or plain; none until given.
    std::optional<LocalisableText> LocalisableName;
    /// Description, localised or plain; none until given.
    std::optional<LocalisableText> LocalisableDescription;
    /// Unlocked from the start: the stored unlock state is then never read.
    bool StartUnlocked = false;
    /// May be unlocked by spending ValueToUnlock coins.
    bool UnlockWithCoins = true;
    /// Unlocked when the item before it is completed.
    bool UnlockWithCompletion = false;
    /// Coins needed to unlock.
    int32_t ValueToUnlock = 0;
    /// Typed designer variables, loaded and saved with the player-scoped prefix.
    VariablesContainer Variables;
    /// Object templates per purpose and language.
    std::vector<LocalisablePrefabEntry> LocalisablePrefabs;
    /// Pictures per purpose and language.
    std::vector<LocalisableSpriteEntry> LocalisableSprites;

    // Initialisation -----------------------------------------------------------------------
    /// For items made in code: sets the identifiers through their (overridable) setters, the
    /// number, name and description (absent ones become empty plain texts), sprite and value to
    /// unlock, then runs InitialiseNonScriptableObjectValues.
    void Initialise(Game::ObjectModel::GameConfiguration* gameConfiguration, Players::ObjectModel::Player* player,
                    Messaging::Messenger* messenger, int32_t number, std::optional<LocalisableText> name,
                    std::optional<LocalisableText> description, Engine::Sprite* sprite, int32_t valueToUnlock,
                    std::string identifierBase = {}, std::string identifierBasePrefs = {});
    /// For items whose configuration exists already: builds the prefixes, loads the local-players
    /// high score, the counters (silently), the unlock state and the variables, then runs
    /// CustomInitialisation and marks the item initialised. The item does not own the messenger:
    /// once it is destroyed the item's changes are no longer announced.
    void InitialiseNonScriptableObjectValues(Game::ObjectModel::GameConfiguration* gameConfiguration,
                                             Players::ObjectModel::Player* player, Messaging::Messenger* messenger);
    /// Hook for kinds, run at the end of initialisation while changes are still silent.
    virtual void CustomInitialisation() {}

    // Identity and presentation ------------------------------------------------------------
    int32_t Number() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }
    /// The kind's name ("Level"); kinds answer their own and ignore writes.
    virtual std::string IdentifierBase() const { return m_identifierBase; }
    virtual void SetIdentifierBase(std::string value) { m_identifierBase = std::move(value); }
    /// The kind's short key prefix ("L"); kinds answer their own and ignore writes.
    virtual std::string IdentifierBasePrefs() const { return m_identifierBasePrefs; }
    virtual void SetIdentifierBasePrefs(std::string value) { m_identifierBasePrefs = std::move(value); }

    /// The localised name; a localised name without key falls back to the text of item prefix +
    /// "Name", then to IdentifierBase + " " + Number. None when no name was given.
    std::optional<std::string> Name() const;
    /// The localised description; without key, the text of item prefix + "Desc" (that key when
    /// missing). None when no description was given.
    std::optional<std::string> Description() const;
    /// Text form of an item in messages and logs: IdentifierBase + " " + Number ("Level 3").
    std::string ToString() const;
    /// ToString of `item`, "None" for no item.
    static std::string TextOf(const GameItem* item);
    /// IdentifierBase of `item`, "None" for no item.
    static std::string TypeOf(const GameItem* item);
    /// Number of `item` in decimal, "None" for no item.
    static std::string NumberOf(const GameItem* item);

    // Unlocking ----------------------------------------------------------------------------
    /// Memory only: reaches the store at the next UpdatePlayerPrefs; sends nothing.
    bool IsUnlocked() const { return m_isUnlocked; }
    void SetIsUnlocked(bool value) { m_isUnlocked = value; }
    bool IsUnlockedAnimationShown() const { return m_isUnlockedAnimationShown; }
    void SetIsUnlockedAnimationShown(bool value) { m_isUnlockedAnimationShown = value; }

    // Score and coins (through the "Score" and "Coins" counters; 0 and ignored without them) --
    int32_t Score() const;
    void SetScore(int32_t value);
    void AddPoints(int32_t points);
    void AddPoint() { AddPoints(1); }
    void RemovePoints(int32_t points);
    void RemovePoint() { RemovePoints(1); }
    /// The score counter's best amount.
    int32_t HighScore() const;
    /// The best score as last loaded or saved.
    int32_t OldHighScore() const;
    int32_t Coins() const;
    void SetCoins(int32_t value);
    void AddCoins(int32_t coins);
    void AddCoin() { AddCoins(1); }
    void RemoveCoins(int32_t coins);
    void RemoveCoin() { RemoveCoins(1); }

    /// A high score shared by all players of this device; only loading changes it.
    int32_t HighScoreLocalPlayers() const { return m_highScoreLocalPlayers; }
    void SetHighScoreLocalPlayers(int32_t value) { m_highScoreLocalPlayers = value; }
    /// The player holding it; -1 when nobody does.
    int32_t HighScoreLocalPlayersPlayerNumber() const { return m_highScoreLocalPlayersPlayerNumber; }
    void SetHighScoreLocalPlayersPlayerNumber(int32_t value) { m_highScoreLocalPlayersPlayerNumber = value; }
    /// HighScoreLocalPlayers as loaded.
    int32_t OldHighScoreLocalPlayers() const { return m_oldHighScoreLocalPlayers; }
    void SetOldHighScoreLocalPlayers(int32_t value) { m_oldHighScoreLocalPlayers = value; }

    // Counters -----------------------------------------------------------------------------
    /// The kind's counter list from the configuration; none when there is no configuration.
    virtual const CounterConfigurationList* GetCounterConfiguration() const;
    /// Index of the first counter whose configured name equals name exactly, or -1.
    int32_t GetCounterIndex(const std::string& name) const;
    /// The counter at index, or null when there is none there.
    Counter* GetCounter(int32_t index);
    const Counter* GetCounter(int32_t index) const;
    Counter* GetCounter(const std::string& name) { return GetCounter(GetCounterIndex(name)); }
    const Counter* GetCounter(const std::string& name) const { return GetCounter(GetCounterIndex(name)); }
    /// Every counter, in configuration order.
    const std::vector<Counter>& Counters() const { return m_counters; }

    // Counter callbacks (ignored until initialised) -----------------------------------------
    /// Coins or score message first, then CounterIntAmountChangedMessage.
    void CounterIntAmountChanged(Counter& counter, int32_t oldAmount) override;
    /// High-score message for the score counter, then CounterIntAmountBestChangedMessage.
    void CounterIntAmountBestChanged(Counter& counter, int32_t oldAmount) override;
    /// CounterFloatAmountChangedMessage.
    void CounterFloatAmountChanged(Counter& counter, float oldAmount) override;
    /// CounterFloatAmountBestChangedMessage.
    void CounterFloatAmountBestChanged(Counter& counter, float oldAmount) override;

    // Messages (each queues one message on Messenger; kinds send their own types) ------------
    virtual void SendScoreChangedMessage(int32_t newScore, int32_t oldScore);
    virtual void SendHighScoreChangedMessage(int32_t newHighScore, int32_t oldHighScore);
    virtual void SendCoinsChangedMessage(int32_t newCoins, int32_t oldCoins);

    // Saving and settings ------------------------------------------------------------------
    /// Writes unlock flags, local-players high score, variables and counters, in that order;
    /// does not commit the store.
    virtual void UpdatePlayerPrefs();

    /// Setting keys resolve through the player: the store key is the player-scoped prefix +
    /// key (the item prefix + key for an item without a player). A value equal to its default
    /// deletes the key instead of storing it.
    void SetSetting(const std::string& key, int32_t value, int32_t defaultValue);
    template <std::same_as<bool> B>
    void SetSetting(const std::string& key, B value, B defaultValue)
    {
        SetSettingBool(key, value, defaultValue);
    }
    /// Ordinal comparison; none and the empty text differ.
    void SetSetting(const std::string& key, const std::optional<std::string>& value,
                    const std::optional<std::string>& defaultValue);
    /// Approximate comparison with the default.
    void SetSettingFloat(const std::string& key, float value, float defaultValue);
    int32_t GetSettingInt(const std::string& key, int32_t defaultValue) const;
    /// Whether the stored int is 1.
    bool GetSettingBool(const std::string& key, bool defaultValue) const;
    /// defaultValue when the key is not stored.
    std::optional<std::string> GetSettingString(const std::string& key,
                                                const std::optional<std::string>& defaultValue) const;
    float GetSettingFloat(const std::string& key, float defaultValue) const;
    /// Item prefix + key ("L3." + key), for keys that managers keep below an item.
    std::string FullKey(const std::string& key) const { return m_itemPrefix + key; }

    // Run-time references ------------------------------------------------------------------
    Game::ObjectModel::GameConfiguration* GameConfiguration() const;
    /// The messenger given at initialisation while it exists, else none.
    Messaging::Messenger* Messenger() const { return m_messenger.get(); }
    /// The player given at initialisation, whose per-player state this item keeps.
    Players::ObjectModel::Player* Player() const;
    bool IsInitialised() const { return m_isInitialised; }

    // Resources and data files -------------------------------------------------------------
    /// The default sprite: given at initialisation, else looked up once at B\B_N.
    Engine::Sprite* Sprite();
    void SetSprite(Engine::Sprite* sprite) { m_sprite = sprite; }

    /// The parsed data file B\B_N, or none.
    const std::optional<Engine::Json>& JsonData() const { return m_jsonData; }
    /// The parsed game data file B\B_GameData_N, or none.
    const std::optional<Engine::Json>& JsonGameData() const { return m_jsonGameData; }
    /// Free for game code; nothing here sets it.
    std::optional<Engine::Json> JsonConfigurationData;
    /// Reads the data file unless held, then (when there is one) runs ParseJsonData on it.
    void LoadJsonData();
    /// Reads the game data file unless held, then (when there is one) runs ParseJsonGameData;
    /// returns what is held.
    const std::optional<Engine::Json>& LoadJsonGameData();
    /// LoadJsonData unless data is held, then LoadGameItemExtension unless an extension is held.
    void LoadData();
    /// Drop what is held, so the next load reads the resource again.
    void ClearJsonData() { m_jsonData.reset(); }
    void ClearJsonGameData() { m_jsonGameData.reset(); }
    void ClearGameItemExtension() { m_gameItemExtensionData = nullptr; }
    /// Hooks for kinds that read their data files; empty here.
    virtual void ParseJsonData(const Engine::Json& jsonData) { (void)jsonData; }
    virtual void ParseJsonGameData(const Engine::Json& jsonGameData) { (void)jsonGameData; }

    /// The extension asset B\B_N_Extension, or none.
    GameItemExtension* GameItemExtensionData() const { return m_gameItemExtensionData.get(); }
    /// Free for game code; nothing here sets it.
    Engine::Ref<GameItemExtension> GameItemExtensionGameData;
    /// Loads (again) the extension asset.
    void LoadGameItemExtension();
    /// The held extension when it is a T, else none.
    template <class T>
    T* GetExtension() const
    {
        return dynamic_cast<T*>(GameItemExtensionData());
    }

    // Localisable object templates (first matching entry; none when the object is not one) ----
    /// By entry name, current language, falling back to the default template.
    Engine::GameObject* GetPrefab(const std::string& name) const;
    /// By entry name for `language` (a language name); fallbackToDefault as for localisable objects.
    Engine::GameObject* GetPrefab(const std::string& name, const std::optional<std::string>& language,
                                  bool fallbackToDefault) const;
    Engine::GameObject* GetPrefabSelectionMenu() const;
    Engine::GameObject* GetPrefabSelectionMenu(const std::optional<std::string>& language,
                                               bool fallbackToDefault) const;
    Engine::GameObject* GetPrefabInGame() const;
    Engine::GameObject* GetPrefabInGame(const std::optional<std::string>& language, bool fallbackToDefault) const;
    /// By name for Custom, by type otherwise, current language with fallback.
    Engine::GameObject* GetPrefab(LocalisablePrefabType localisablePrefabType, const std::string& customName) const;

    /// Copies the template (Custom: named customName, else of that type) into the scene under
    /// parent (none: a scene root); none, creating nothing, when there is no template.
    Engine::GameObject* InstantiatePrefab(LocalisablePrefabType localisablePrefabType, const std::string& customName,
                                          Engine::Transform* parent = nullptr, bool worldPositionStays = false) const;
    Engine::GameObject* InstantiatePrefab(const std::string& name, Engine::Transform* parent = nullptr,
                                          bool worldPositionStays = false) const;
    Engine::GameObject* InstantiatePrefabSelectionMenu(Engine::Transform* parent = nullptr,
                                                       bool worldPositionStays = false) const;
    Engine::GameObject* InstantiatePrefabInGame(Engine::Transform* parent = nullptr,
                                                bool worldPositionStays = false) const;

    // Localisable sprites (same matching rules) ---------------------------------------------
    Engine::Sprite* GetSpriteByName(const std::string& name) const;
    Engine::Sprite* GetSpriteByName(const std::string& name, const std::optional<std::string>& language,
                                    bool fallbackToDefault) const;
    Engine::Sprite* GetSpriteByType(LocalisableSpriteType spriteType) const;
    Engine::Sprite* GetSpriteByType(LocalisableSpriteType spriteType, const std::optional<std::string>& language,
                                    bool fallbackToDefault) const;
    /// By name for Custom, by type otherwise.
    Engine::Sprite* GetSprite(LocalisableSpriteType spriteType, const std::string& customName) const;
    Engine::Sprite* GetSprite(LocalisableSpriteType spriteType, const std::string& customName,
                              const std::optional<std::string>& language, bool fallbackToDefault) const;
    Engine::Sprite* GetSpriteSelectionMenu() const;
    Engine::Sprite* GetSpriteSelectionMenu(const std::optional<std::string>& language, bool fallbackToDefault) const;
    Engine::Sprite* GetSpriteInGame() const;
    Engine::Sprite* GetSpriteInGame(const std::optional<std::string>& language, bool fallbackToDefault) const;
    Engine::Sprite* GetSpriteUnlockWindow() const;
    Engine::Sprite* GetSpriteUnlockWindow(const std::optional<std::string>& language, bool fallbackToDefault) const;

    /// Registers the class, its designer fields and its enumerations (after GameItemExtension).
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetSettingBool(const std::string& key, bool value, bool defaultValue);
    /// The store key of a setting: the player-scoped prefix + key.
    std::string SettingKey(const std::string& key) const;
    /// B\B_N with this item's kind and number.
    std::string ResourcePath() const;
    std::optional<Engine::Json> LoadJsonResource(const std::string& path) const;
    const LocalisablePrefabEntry* FindPrefabEntry(LocalisablePrefabType type, const std::string* name) const;
    const LocalisableSpriteEntry* FindSpriteEntry(LocalisableSpriteType type, const std::string* name) const;
    /// The named counter, warning once (per initialisation) when the item lacks it.
    Counter* FindRequiredCounter(const char* name);

    int32_t m_number = 0;
    std::string m_identifierBase;
    std::string m_identifierBasePrefs;
    Engine::Ref<Game::ObjectModel::GameConfiguration> m_gameConfiguration;
    // Items outlive the game manager that owns the bus (anything may keep a Ref to a player).
    GameObjects::AnchoredRef<Messaging::Messenger> m_messenger;
    Engine::Ref<Players::ObjectModel::Player> m_player;
    bool m_isInitialised = false;
    bool m_isUnlocked = false;
    bool m_isUnlockedAnimationShown = false;
    int32_t m_highScoreLocalPlayers = 0;
    int32_t m_highScoreLocalPlayersPlayerNumber = 0;
    int32_t m_oldHighScoreLocalPlayers = 0;
    // Not resized after initialisation: the coins and score pointers point into it.
    std::vector<Counter> m_counters;
    Counter* m_coinsCounter = nullptr;
    Counter* m_scoreCounter = nullptr;
    std::string m_itemPrefix;
    std::string m_playerScopedPrefix;
    bool m_isPlayer = false;

    Engine::Ref<Engine::Sprite> m_sprite;
    bool m_spriteTried = false;
    std::optional<Engine::Json> m_jsonData;
    std::optional<Engine::Json> m_jsonGameData;
    Engine::Ref<GameItemExtension> m_gameItemExtensionData;
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
