/*
 * Brings a game item to life at run time and serves its counters, settings, data files, prefabs
 * and sprites. Initialisation needs the identity first, because the preference prefixes are built
 * from it, and then loads the counters, unlock state and variables under those prefixes. Later
 * amount changes go into a Counter, which clamps them and calls back into the item, and the item
 * turns the callback into queued messages. One flag keeps those callbacks silent until
 * initialisation is complete. JSON data, the extension and the sprite are loaded on demand and
 * kept, while prefab and sprite variants are looked up in the item's entry lists.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Messages/CoinsChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountBestChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountBestChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/HighScoreChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/ScoreChangedMessage.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Messaging/Messenger.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::GameItems::ObjectModel {

namespace {
using Brantel::Preferences::PreferencesFactory;
using Localisation::GlobalLocalisation;

// Nothing is built when the bus is gone or no list takes the message.
template <class M, class... Args>
void QueueItemMessage(Messaging::Messenger* messenger, Args&&... args)
{
    if (messenger)
        messenger->QueueNew<M>(std::forward<Args>(args)...);
}
} // namespace

// Initialisation ---------------------------------------------------------------------------

void GameItem::Initialise(Game::ObjectModel::GameConfiguration* gameConfiguration, Players::ObjectModel::Player* player,
                          Messaging::Messenger* messenger, int32_t number, std::optional<LocalisableText> name,
                          std::optional<LocalisableText> description, Engine::Sprite* sprite, int32_t valueToUnlock,
                          std::string identifierBase, std::string identifierBasePrefs)
{
    // The identity has to be in place before the last call of this method, which builds the key
    // prefixes from the prefs base and the number and compares the base with "Player".
    SetIdentifierBase(std::move(identifierBase));
    SetIdentifierBasePrefs(std::move(identifierBasePrefs));
    m_number = number;
    // An absent name or description becomes a non-localised text instead of staying empty, so
    // Name() and Description() do not stop at their first check.
    LocalisableName = name ? std::move(name) : LocalisableText::CreateNonLocalised();
    LocalisableDescription = description ? std::move(description) : LocalisableText::CreateNonLocalised();
    m_sprite = sprite;
    ValueToUnlock = valueToUnlock;
    InitialiseNonScriptableObjectValues(gameConfiguration, player, messenger);
}

// May run again on the same item, for instance for another player. Every run destroys and rebuilds
// the counters, so a Counter pointer obtained earlier must not be kept across it.
void GameItem::InitialiseNonScriptableObjectValues(Game::ObjectModel::GameConfiguration* gameConfiguration,
                                                   Players::ObjectModel::Player* player,
                                                   Messaging::Messenger* messenger)
{
    // A second initialisation starts silent again, like the first.
    m_isInitialised = false;
    m_gameConfiguration = gameConfiguration;
    m_player = player;
    // Each send asks this handle for the bus again. A null messenger leaves an empty handle: the
    // item then works as usual but queues nothing.
    m_messenger = messenger ? messenger->Handle() : GameObjects::AnchoredRef<Messaging::Messenger>();

    m_isPlayer = IdentifierBase() == "Player";
    // With a prefs base of "L" and number 3 this gives "L3.". The closing dot keeps item 1 and
    // item 11 from sharing the start of a key.
    m_itemPrefix = IdentifierBasePrefs() + std::to_string(m_number) + ".";
    // Under a player whose prefix is "P0." the item "L3." gets "P0.L3.", so each player has
    // separate values. The player must have been initialised before its items, as its prefix is
    // copied here. Without a player the item's own prefix stands alone.
    if (m_isPlayer)
        m_playerScopedPrefix = m_itemPrefix;
    else
        m_playerScopedPrefix = (player ? player->m_itemPrefix : std::string()) + m_itemPrefix;

    // These two use the item prefix without the player's, so all local players share one record.
    // The defaults 0 and -1 stand for no score and no player number.
    m_highScoreLocalPlayers = PreferencesFactory::GetInt(m_itemPrefix + "HSLP", 0);
    m_highScoreLocalPlayersPlayerNumber = PreferencesFactory::GetInt(m_itemPrefix + "HSLPN", -1);
    // Keeps the record as it was at load, so a record set later can be compared with it.
    m_oldHighScoreLocalPlayers = m_highScoreLocalPlayers;

    // Callbacks raised by these loads are ignored: the item is not initialised yet.
    m_coinsCounter = nullptr;
    // Both pointers refer to elements of m_counters, so they are dropped before the clear below
    // destroys those elements.
    m_scoreCounter = nullptr;
    m_counters.clear();
    if (const CounterConfigurationList* configuration = GetCounterConfiguration()) {
        // With the full size reserved, adding a counter never moves the ones already built.
        m_counters.reserve(configuration->size());
        for (size_t i = 0; i < configuration->size(); ++i) {
            // The list index becomes the counter's identifier. The change callbacks compare
            // identifiers to recognise coins and score, so it must stay unique within the item.
            m_counters.emplace_back((*configuration)[i], m_playerScopedPrefix, static_cast<int32_t>(i), this);
            m_counters.back().LoadFromPrefs();
        }
    }
    // Looked up only once the vector has its final size, since these are raw pointers to its
    // elements. Either can be null, and the score and coin methods below check for that.
    m_coinsCounter = FindRequiredCounter("Coins");
    m_scoreCounter = FindRequiredCounter("Score");

    // Read afresh: initialising again for another player must not carry this one's unlocks over.
    if (StartUnlocked) {
        // An item that starts unlocked ignores what is stored and also counts its unlock animation
        // as shown, so none is due for it.
        m_isUnlocked = true;
        m_isUnlockedAnimationShown = true;
    } else {
        // Only a stored 1 counts as unlocked; an absent key reads 0, which is locked. The key is
        // built through SettingKey, so m_player, m_isPlayer and m_itemPrefix must already be set.
        m_isUnlocked = GetSettingInt("IsU", 0) == 1;
        m_isUnlockedAnimationShown = GetSettingInt("IsUAS", 0) == 1;
    }

    Variables.Load(m_playerScopedPrefix);
    // Runs last, so the hook finds counters, unlock state and variables loaded. The flag is still
    // false here, so counter changes made inside the hook queue no messages.
    CustomInitialisation();
    m_isInitialised = true;
}

Counter* GameItem::FindRequiredCounter(const char* name)
{
    // Absence is a warning and not an error: null is returned and the item stays usable without
    // that counter.
    Counter* counter = GetCounter(name);
    if (!counter)
        Engine::Log::Warning(
            fmt::format("{} has no counter named \"{}\": it reads 0 and changes to it are ignored", ToString(), name),
            this);
    return counter;
}

// Identity and presentation ----------------------------------------------------------------

std::optional<std::string> GameItem::Name() const
{
    if (!LocalisableName)
        return std::nullopt;
    // Localised without a key means the key is derived from the item. With kind "Level", prefs
    // base "L" and number 3, the text "L3.Name" is tried first, and "Level 3" is the result if
    // there is no such text.
    if (LocalisableName->IsLocalisedWithNoKey()) {
        if (std::optional<std::string> text = GlobalLocalisation::GetText(m_itemPrefix + "Name"))
            return text;
        return IdentifierBase() + " " + std::to_string(m_number);
    }
    return LocalisableName->GetValue();
}

std::optional<std::string> GameItem::Description() const
{
    if (!LocalisableDescription)
        return std::nullopt;
    // The derived key follows the same pattern as in Name(), but no substitute is made up from
    // kind and number when the lookup gives nothing, so callers must be ready for an empty result.
    if (LocalisableDescription->IsLocalisedWithNoKey())
        return GlobalLocalisation::GetText(m_itemPrefix + "Desc", std::nullopt, true);
    return LocalisableDescription->GetValue();
}

std::string GameItem::ToString() const { return IdentifierBase() + " " + std::to_string(m_number); }

// This and the next two accept a null item and answer "None", so an optional item can be put into
// text without a check.
std::string GameItem::TextOf(const GameItem* item) { return item ? item->ToString() : "None"; }

std::string GameItem::TypeOf(const GameItem* item) { return item ? item->IdentifierBase() : "None"; }

std::string GameItem::NumberOf(const GameItem* item) { return item ? std::to_string(item->Number()) : "None"; }

// Score and coins --------------------------------------------------------------------------

int32_t GameItem::Score() const { return m_scoreCounter ? m_scoreCounter->IntAmount() : 0; }

// The counter clamps the value, so Score() may differ from it afterwards. Setting the current
// score again changes nothing and queues no message.
void GameItem::SetScore(int32_t value)
{
    if (m_scoreCounter)
        m_scoreCounter->SetIntAmount(value);
}

// Increase and Decrease take the sum without overflow before the counter clamps it.
void GameItem::AddPoints(int32_t points)
{
    if (m_scoreCounter)
        m_scoreCounter->Increase(points);
}

// HighScore() stays where it is, because a change of amount can only raise the counter's best. The
// sign is not checked: removing -5 points adds 5.
void GameItem::RemovePoints(int32_t points)
{
    if (m_scoreCounter)
        m_scoreCounter->Decrease(points);
}

int32_t GameItem::HighScore() const { return m_scoreCounter ? m_scoreCounter->IntAmountBest() : 0; }

// Reads the best amount from the counter's saved values, which do not follow each change. During
// play it can therefore lag behind HighScore(), which shows whether a new record has been reached.
int32_t GameItem::OldHighScore() const { return m_scoreCounter ? m_scoreCounter->IntAmountBestSaved() : 0; }

int32_t GameItem::Coins() const { return m_coinsCounter ? m_coinsCounter->IntAmount() : 0; }

void GameItem::SetCoins(int32_t value)
{
    if (m_coinsCounter)
        m_coinsCounter->SetIntAmount(value);
}

void GameItem::AddCoins(int32_t coins)
{
    if (m_coinsCounter)
        m_coinsCounter->Increase(coins);
}

// Taking more than is there does not fail, it stops at the configured minimum: with a minimum of
// 0, 30 coins less 50 leaves 0. A caller that needs the full price must compare with Coins()
// first.
void GameItem::RemoveCoins(int32_t coins)
{
    if (m_coinsCounter)
        m_coinsCounter->Decrease(coins);
}

// Counters ---------------------------------------------------------------------------------

const GameItem::CounterConfigurationList* GameItem::GetCounterConfiguration() const
{
    // Without a game configuration there is no list, and initialisation then builds no counters at
    // all, coins and score included.
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    return configuration ? &configuration->DefaultGameItemCounterConfiguration : nullptr;
}

int32_t GameItem::GetCounterIndex(const std::string& name) const
{
    // Names are compared exactly, case included, and the first of two equal names wins. The -1 for
    // an unknown name is an index that GetCounter answers with null.
    for (size_t i = 0; i < m_counters.size(); ++i)
        if (m_counters[i].Configuration().Name == name)
            return static_cast<int32_t>(i);
    return -1;
}

// An index out of range gives null. The pointer leads into m_counters and is valid only until the
// item is initialised again.
Counter* GameItem::GetCounter(int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < m_counters.size() ? &m_counters[static_cast<size_t>(index)]
                                                                        : nullptr;
}

const Counter* GameItem::GetCounter(int32_t index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_counters.size() ? &m_counters[static_cast<size_t>(index)]
                                                                        : nullptr;
}

void GameItem::CounterIntAmountChanged(Counter& counter, int32_t oldAmount)
{
    // Loading a counter can raise this callback too. Dropping it here keeps restored amounts from
    // being announced as changes.
    if (!m_isInitialised)
        return;
    // Coins and score get a message of their own ahead of the general one. Going from 10 to 15
    // coins queues the coins message with 15 and 10, then the general message with the old amount
    // 10. The counter already holds the new amount at this point.
    if (m_coinsCounter && counter.Identifier() == m_coinsCounter->Identifier())
        SendCoinsChangedMessage(counter.IntAmount(), oldAmount);
    else if (m_scoreCounter && counter.Identifier() == m_scoreCounter->Identifier())
        SendScoreChangedMessage(counter.IntAmount(), oldAmount);
    QueueItemMessage<Messages::CounterIntAmountChangedMessage>(m_messenger.get(), this, counter, oldAmount);
}

void GameItem::CounterIntAmountBestChanged(Counter& counter, int32_t oldAmount)
{
    if (!m_isInitialised)
        return;
    // Only the score has a separate message for its best amount; a new best for coins is reported
    // by the general message alone. The counter reports the amount before the best, so a score
    // change is queued ahead of the high score change it causes.
    if (m_scoreCounter && counter.Identifier() == m_scoreCounter->Identifier())
        SendHighScoreChangedMessage(counter.IntAmountBest(), oldAmount);
    QueueItemMessage<Messages::CounterIntAmountBestChangedMessage>(m_messenger.get(), this, counter, oldAmount);
}

void GameItem::CounterFloatAmountChanged(Counter& counter, float oldAmount)
{
    if (!m_isInitialised)
        return;
    // There is no special case for coins or score here, because both are read from the integer
    // amounts of their counters.
    QueueItemMessage<Messages::CounterFloatAmountChangedMessage>(m_messenger.get(), this, counter, oldAmount);
}

void GameItem::CounterFloatAmountBestChanged(Counter& counter, float oldAmount)
{
    if (!m_isInitialised)
        return;
    QueueItemMessage<Messages::CounterFloatAmountBestChangedMessage>(m_messenger.get(), this, counter, oldAmount);
}

// Messages ---------------------------------------------------------------------------------

void GameItem::SendScoreChangedMessage(int32_t newScore, int32_t oldScore)
{
    QueueItemMessage<Messages::ScoreChangedMessage>(m_messenger.get(), this, newScore, oldScore);
}

void GameItem::SendHighScoreChangedMessage(int32_t newHighScore, int32_t oldHighScore)
{
    QueueItemMessage<Messages::HighScoreChangedMessage>(m_messenger.get(), this, newHighScore, oldHighScore);
}

void GameItem::SendCoinsChangedMessage(int32_t newCoins, int32_t oldCoins)
{
    QueueItemMessage<Messages::CoinsChangedMessage>(m_messenger.get(), this, newCoins, oldCoins);
}

// Saving and settings ----------------------------------------------------------------------

void GameItem::UpdatePlayerPrefs()
{
    // The default is false, so a locked item has its key deleted and an unlocked one stores 1,
    // which is the value initialisation tests for.
    SetSetting("IsU", m_isUnlocked, false);
    SetSetting("IsUAS", m_isUnlockedAnimationShown, false);
    // The defaults 0 and -1 are not written, since reading an absent key supplies them again.
    if (m_highScoreLocalPlayers != 0)
        PreferencesFactory::SetInt(m_itemPrefix + "HSLP", m_highScoreLocalPlayers);
    if (m_highScoreLocalPlayersPlayerNumber != -1)
        PreferencesFactory::SetInt(m_itemPrefix + "HSLPN", m_highScoreLocalPlayersPlayerNumber);
    Variables.UpdatePlayerPrefs(m_playerScopedPrefix);
    // Counters write their saved values and not the current ones, so an amount has to be pushed to
    // saved before this call to be included.
    for (Counter& counter : m_counters)
        counter.UpdatePlayerPrefs();
}

// Gives the full store key. For item "L3." under player "P0." the key "IsU" becomes "L3.IsU" here
// and "P0.L3.IsU" once the player has added its part, the same shape as m_playerScopedPrefix. A
// change to one must be matched in the other, or stored values are no longer found.
std::string GameItem::SettingKey(const std::string& key) const
{
    if (m_isPlayer)
        return m_itemPrefix + key;
    // Handed to the player, which puts its own prefix in front.
    if (const Players::ObjectModel::Player* player = Player())
        return player->SettingKey(m_itemPrefix + key);
    return m_itemPrefix + key;
}

// A value equal to the default is stored as an absent key. Reads must therefore pass the same
// default: if 3 is set with default 3, a later read with default 0 returns 0.
void GameItem::SetSetting(const std::string& key, int32_t value, int32_t defaultValue)
{
    if (value == defaultValue)
        PreferencesFactory::DeleteKey(SettingKey(key));
    else
        PreferencesFactory::SetInt(SettingKey(key), value);
}

// Stored as 1 or 0, the form GetSettingBool reads. With a default of true, false is written as an
// explicit 0 while true deletes the key.
void GameItem::SetSettingBool(const std::string& key, bool value, bool defaultValue)
{
    if (value == defaultValue)
        PreferencesFactory::DeleteKey(SettingKey(key));
    else
        PreferencesFactory::SetInt(SettingKey(key), value ? 1 : 0);
}

// No value and an empty string count as different in the comparison, but the store holds only
// strings: no value with a default of "a" is written as an empty string and reads back as one.
void GameItem::SetSetting(const std::string& key, const std::optional<std::string>& value,
                          const std::optional<std::string>& defaultValue)
{
    if (value == defaultValue)
        PreferencesFactory::DeleteKey(SettingKey(key));
    else
        PreferencesFactory::SetString(SettingKey(key), value.value_or(std::string()));
}

void GameItem::SetSettingFloat(const std::string& key, float value, float defaultValue)
{
    // A value within rounding distance of the default counts as the default, so it reads back as
    // exactly the default and not as the value passed in.
    if (Engine::Mathf::Approximately(value, defaultValue))
        PreferencesFactory::DeleteKey(SettingKey(key));
    else
        PreferencesFactory::SetFloat(SettingKey(key), value);
}

int32_t GameItem::GetSettingInt(const std::string& key, int32_t defaultValue) const
{
    return PreferencesFactory::GetInt(SettingKey(key), defaultValue);
}

bool GameItem::GetSettingBool(const std::string& key, bool defaultValue) const
{
    // Any stored number other than 1 reads as false, whatever the default is.
    return PreferencesFactory::GetInt(SettingKey(key), defaultValue ? 1 : 0) == 1;
}

std::optional<std::string> GameItem::GetSettingString(const std::string& key,
                                                      const std::optional<std::string>& defaultValue) const
{
    const std::string storeKey = SettingKey(key);
    // The key is probed first because GetString needs a plain string as its default and could not
    // report absence. This way an absent key returns the caller's default, even an empty optional,
    // and a stored empty string stays distinct from it.
    if (!PreferencesFactory::HasKey(storeKey))
        return defaultValue;
    return PreferencesFactory::GetString(storeKey, defaultValue.value_or(std::string()));
}

float GameItem::GetSettingFloat(const std::string& key, float defaultValue) const
{
    return PreferencesFactory::GetFloat(SettingKey(key), defaultValue);
}

// Run-time references ----------------------------------------------------------------------

Game::ObjectModel::GameConfiguration* GameItem::GameConfiguration() const { return m_gameConfiguration.get(); }

Players::ObjectModel::Player* GameItem::Player() const { return m_player.get(); }

// Resources and data files -----------------------------------------------------------------

std::string GameItem::ResourcePath() const
{
    // Kind "Level" and number 3 give "Level\Level_3": a folder named after the kind, then kind and
    // number. The JSON loaders below follow the same pattern, so resource files must be named to
    // match.
    const std::string kind = IdentifierBase();
    return kind + "\\" + kind + "_" + std::to_string(m_number);
}

Engine::Sprite* GameItem::Sprite()
{
    // A sprite handed to Initialise is used as it is. Otherwise one load is attempted, and the
    // tried flag stops an item without a sprite from searching the resources on every call.
    if (!m_sprite && !m_spriteTried) {
        m_sprite = GameManager::LoadResource<Engine::Sprite>(ResourcePath());
        m_spriteTried = true;
    }
    return m_sprite.get();
}

// Gives nothing for an absent file, for invalid JSON and for a root that is not an object. Only
// the last two are logged, since an item need not have a data file.
std::optional<Engine::Json> GameItem::LoadJsonResource(const std::string& path) const
{
    const Engine::TextAsset* asset = GameManager::LoadResource<Engine::TextAsset>(path);
    if (!asset)
        return std::nullopt;
    // Used in the log messages only, so that they name the file that was found; the requested path
    // serves when the asset has no known one.
    const std::string file = Engine::Resources::PathOf(asset).value_or(path);
    Engine::Json parsed;
    try {
        parsed = Engine::Json::parse(asset->text());
    } catch (const Engine::Json::parse_error& error) {
        Engine::Log::Error(fmt::format("{}: the data of {} is not valid JSON: {}", file, ToString(), error.what()));
        return std::nullopt;
    }
    // An array or a bare number is valid JSON and gets past the parser, but the code that consumes
    // the data is given objects only.
    if (!parsed.is_object()) {
        Engine::Log::Error(fmt::format("{}: the data of {} is not a JSON object but {}", file, ToString(),
                                       Engine::JsonTypeName(parsed)));
        return std::nullopt;
    }
    return parsed;
}

void GameItem::LoadJsonData()
{
    // A successful load is kept, so later calls skip the file but still run ParseJsonData again on
    // the kept data. A failed load is not remembered, and the next call tries the file once more.
    if (!m_jsonData) {
        const std::string kind = IdentifierBase();
        m_jsonData = LoadJsonResource(fmt::format("{0}\\{0}_{1}", kind, m_number));
        if (!m_jsonData)
            return;
    }
    ParseJsonData(*m_jsonData);
}

const std::optional<Engine::Json>& GameItem::LoadJsonGameData()
{
    if (!m_jsonGameData) {
        const std::string kind = IdentifierBase();
        // For kind "Level" and number 3 the name is "Level\Level_GameData_3", separate from the
        // item's basic data, so the larger part can be loaded when it is needed.
        m_jsonGameData = LoadJsonResource(fmt::format("{0}\\{0}_GameData_{1}", kind, m_number));
        if (!m_jsonGameData)
            return m_jsonGameData;
    }
    ParseJsonGameData(*m_jsonGameData);
    // The returned reference is to the member itself, so it stays usable only as long as the item
    // does. It is empty when loading failed, and in that case nothing was parsed.
    return m_jsonGameData;
}

void GameItem::LoadData()
{
    // The check makes repeated calls cheap: data already present is neither loaded nor parsed
    // again, unlike a direct call of LoadJsonData. The extension is handled separately, so having
    // one does not stop the other from being loaded.
    if (!m_jsonData)
        LoadJsonData();
    if (!m_gameItemExtensionData)
        LoadGameItemExtension();
}

void GameItem::LoadGameItemExtension()
{
    m_gameItemExtensionData = GameManager::LoadResource<GameItemExtension>(ResourcePath() + "_Extension");
}

// Localisable object templates and sprites ----------------------------------------------------

const LocalisablePrefabEntry* GameItem::FindPrefabEntry(LocalisablePrefabType type, const std::string* name) const
{
    // A given name decides alone and the type is then ignored, so an entry of any type with that
    // name matches. Without a name the type decides. The first match in list order wins in both
    // cases.
    for (const LocalisablePrefabEntry& entry : LocalisablePrefabs)
        if (name ? entry.Name == *name : entry.LocalisablePrefabType == type)
            return &entry;
    return nullptr;
}

const LocalisableSpriteEntry* GameItem::FindSpriteEntry(LocalisableSpriteType type, const std::string* name) const
{
    // The same rule as for prefabs: the name alone if given, otherwise the type, and the first
    // match wins.
    for (const LocalisableSpriteEntry& entry : LocalisableSprites)
        if (name ? entry.Name == *name : entry.LocalisableSpriteType == type)
            return &entry;
    return nullptr;
}

namespace {

// These helpers turn a failed search into null, so the getters below can pass the result of a
// search straight on without checking it.
Engine::GameObject* PrefabOf(const LocalisablePrefabEntry* entry)
{
    return entry ? entry->LocalisablePrefab.GetPrefab(true).get() : nullptr;
}

Engine::GameObject* PrefabOf(const LocalisablePrefabEntry* entry, const std::optional<std::string>& language,
                             bool fallbackToDefault)
{
    return entry ? entry->LocalisablePrefab.GetPrefab(language, fallbackToDefault).get() : nullptr;
}

Engine::Sprite* SpriteOf(const LocalisableSpriteEntry* entry)
{
    return entry ? entry->LocalisableSprite.GetSprite(true).get() : nullptr;
}

Engine::Sprite* SpriteOf(const LocalisableSpriteEntry* entry, const std::optional<std::string>& language,
                         bool fallbackToDefault)
{
    return entry ? entry->LocalisableSprite.GetSprite(language, fallbackToDefault).get() : nullptr;
}

// Null in gives null out and nothing is created, so the InstantiatePrefab methods return null for
// an entry that is not found.
Engine::GameObject* InstantiateCopy(Engine::GameObject* prefab, Engine::Transform* parent, bool worldPositionStays)
{
    return prefab ? Engine::Instantiate(prefab, parent, worldPositionStays) : nullptr;
}

} // namespace

Engine::GameObject* GameItem::GetPrefab(const std::string& name) const
{
    // The type is only a placeholder here, as the search ignores it once a name is passed.
    return PrefabOf(FindPrefabEntry(LocalisablePrefabType::Custom, &name));
}

Engine::GameObject* GameItem::GetPrefab(const std::string& name, const std::optional<std::string>& language,
                                        bool fallbackToDefault) const
{
    return PrefabOf(FindPrefabEntry(LocalisablePrefabType::Custom, &name), language, fallbackToDefault);
}

Engine::GameObject* GameItem::GetPrefabSelectionMenu() const
{
    return PrefabOf(FindPrefabEntry(LocalisablePrefabType::SelectionMenu, nullptr));
}

Engine::GameObject* GameItem::GetPrefabSelectionMenu(const std::optional<std::string>& language,
                                                     bool fallbackToDefault) const
{
    return PrefabOf(FindPrefabEntry(LocalisablePrefabType::SelectionMenu, nullptr), language, fallbackToDefault);
}

Engine::GameObject* GameItem::GetPrefabInGame() const
{
    return PrefabOf(FindPrefabEntry(LocalisablePrefabType::InGame, nullptr));
}

Engine::GameObject* GameItem::GetPrefabInGame(const std::optional<std::string>& language, bool fallbackToDefault) const
{
    return PrefabOf(FindPrefabEntry(LocalisablePrefabType::InGame, nullptr), language, fallbackToDefault);
}

Engine::GameObject* GameItem::GetPrefab(LocalisablePrefabType localisablePrefabType,
                                        const std::string& customName) const
{
    // The custom name counts only for the Custom type. Asking for InGame with the name "Boss"
    // returns the first InGame entry, whatever it is called.
    const bool byName = localisablePrefabType == LocalisablePrefabType::Custom;
    return PrefabOf(FindPrefabEntry(localisablePrefabType, byName ? &customName : nullptr));
}

Engine::GameObject* GameItem::InstantiatePrefab(LocalisablePrefabType localisablePrefabType,
                                                const std::string& customName, Engine::Transform* parent,
                                                bool worldPositionStays) const
{
    // Goes through the getter without a language argument; a copy in a chosen language has to be
    // made from the prefab that the language overload returns.
    return InstantiateCopy(GetPrefab(localisablePrefabType, customName), parent, worldPositionStays);
}

Engine::GameObject* GameItem::InstantiatePrefab(const std::string& name, Engine::Transform* parent,
                                                bool worldPositionStays) const
{
    return InstantiateCopy(GetPrefab(name), parent, worldPositionStays);
}

Engine::GameObject* GameItem::InstantiatePrefabSelectionMenu(Engine::Transform* parent, bool worldPositionStays) const
{
    return InstantiateCopy(GetPrefabSelectionMenu(), parent, worldPositionStays);
}

Engine::GameObject* GameItem::InstantiatePrefabInGame(Engine::Transform* parent, bool worldPositionStays) const
{
    return InstantiateCopy(GetPrefabInGame(), parent, worldPositionStays);
}

Engine::Sprite* GameItem::GetSpriteByName(const std::string& name) const
{
    return SpriteOf(FindSpriteEntry(LocalisableSpriteType::Custom, &name));
}

Engine::Sprite* GameItem::GetSpriteByName(const std::string& name, const std::optional<std::string>& language,
                                          bool fallbackToDefault) const
{
    return SpriteOf(FindSpriteEntry(LocalisableSpriteType::Custom, &name), language, fallbackToDefault);
}

Engine::Sprite* GameItem::GetSpriteByType(LocalisableSpriteType spriteType) const
{
    // Passing Custom here finds the first custom entry regardless of its name. GetSprite avoids
    // that by sending Custom to the search by name.
    return SpriteOf(FindSpriteEntry(spriteType, nullptr));
}

Engine::Sprite* GameItem::GetSpriteByType(LocalisableSpriteType spriteType, const std::optional<std::string>& language,
                                          bool fallbackToDefault) const
{
    return SpriteOf(FindSpriteEntry(spriteType, nullptr), language, fallbackToDefault);
}

Engine::Sprite* GameItem::GetSprite(LocalisableSpriteType spriteType, const std::string& customName) const
{
    return spriteType == LocalisableSpriteType::Custom ? GetSpriteByName(customName) : GetSpriteByType(spriteType);
}

Engine::Sprite* GameItem::GetSprite(LocalisableSpriteType spriteType, const std::string& customName,
                                    const std::optional<std::string>& language, bool fallbackToDefault) const
{
    return spriteType == LocalisableSpriteType::Custom ? GetSpriteByName(customName, language, fallbackToDefault)
                                                       : GetSpriteByType(spriteType, language, fallbackToDefault);
}

Engine::Sprite* GameItem::GetSpriteSelectionMenu() const
{
    return GetSpriteByType(LocalisableSpriteType::SelectionMenu);
}

Engine::Sprite* GameItem::GetSpriteSelectionMenu(const std::optional<std::string>& language,
                                                 bool fallbackToDefault) const
{
    return GetSpriteByType(LocalisableSpriteType::SelectionMenu, language, fallbackToDefault);
}

Engine::Sprite* GameItem::GetSpriteInGame() const { return GetSpriteByType(LocalisableSpriteType::InGame); }

Engine::Sprite* GameItem::GetSpriteInGame(const std::optional<std::string>& language, bool fallbackToDefault) const
{
    return GetSpriteByType(LocalisableSpriteType::InGame, language, fallbackToDefault);
}

Engine::Sprite* GameItem::GetSpriteUnlockWindow() const { return GetSpriteByType(LocalisableSpriteType::UnlockWindow); }

Engine::Sprite* GameItem::GetSpriteUnlockWindow(const std::optional<std::string>& language,
                                                bool fallbackToDefault) const
{
    return GetSpriteByType(LocalisableSpriteType::UnlockWindow, language, fallbackToDefault);
}

// Registration -----------------------------------------------------------------------------

void GameItem::RegisterType(Engine::TypeRegistry& registry)
{
    // The registered names are plain strings, separate from the C++ identifiers, so renaming an
    // enumerator in code does not rename it here. An enumerator added to a type needs its own
    // entry in the list to be known to the registry.
    registry.Enum<UnlockModeType>("Brantel.GameStructure.GameItems.ObjectModel.GameItem.UnlockModeType",
                                  {{"Custom", UnlockModeType::Custom},
                                   {"Completion", UnlockModeType::Completion},
                                   {"Coins", UnlockModeType::Coins}});
    registry.Enum<LocalisablePrefabType>("Brantel.GameStructure.GameItems.ObjectModel.LocalisablePrefabType",
                                         {{"Custom", LocalisablePrefabType::Custom},
                                          {"SelectionMenu", LocalisablePrefabType::SelectionMenu},
                                          {"InGame", LocalisablePrefabType::InGame},
                                          {"UnlockWindow", LocalisablePrefabType::UnlockWindow},
                                          {"SelectionPreview", LocalisablePrefabType::SelectionPreview}});
    registry.Enum<LocalisableSpriteType>("Brantel.GameStructure.GameItems.ObjectModel.LocalisableSpriteType",
                                         {{"Custom", LocalisableSpriteType::Custom},
                                          {"SelectionMenu", LocalisableSpriteType::SelectionMenu},
                                          {"InGame", LocalisableSpriteType::InGame},
                                          {"UnlockWindow", LocalisableSpriteType::UnlockWindow}});
    // Lists the configured fields only. Counters, unlock state, prefixes and the player reference
    // are left out because initialisation works them out afresh.
    registry.Class<GameItem, Engine::ScriptableObject>("Brantel.GameStructure.GameItems.ObjectModel.GameItem")
        .Field("LocalisableName", &GameItem::LocalisableName)
        .Field("LocalisableDescription", &GameItem::LocalisableDescription)
        .Field("StartUnlocked", &GameItem::StartUnlocked)
        .Field("UnlockWithCoins", &GameItem::UnlockWithCoins)
        .Field("UnlockWithCompletion", &GameItem::UnlockWithCompletion)
        .Field("ValueToUnlock", &GameItem::ValueToUnlock)
        .Field("Variables", &GameItem::Variables)
        .Field("LocalisablePrefabs", &GameItem::LocalisablePrefabs)
        .Field("LocalisableSprites", &GameItem::LocalisableSprites);
}

} // namespace Brantel::GameStructure::GameItems::ObjectModel
