#pragma once
// Holds the numbered items of one kind in number order, creates them in one of three ways,
// remembers and persists the selection, and answers the coin-unlock questions of the unlock
// buttons and dialogs. Items are configuration assets owned by the runtime; the manager keeps
// references to them.

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManagerServices.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/IBaseGameItemManager.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/NumberedGameItemReference.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Core/Event.h"
#include "Engine/Reflection/TypeName.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Brantel::GameStructure::GameItems::ObjectModel {

/// The part of every manager that does not depend on the item kind.
class GameItemManagerBase {
public:
    /// How an unlock button chooses what to unlock.
    enum class UnlockModeType : int32_t { RandomAll = 0, RandomLocked = 1, NextLocked = 2, GameItem = 3 };

protected:
    static std::string SimpleTypeName(const std::string& fullName)
    {
        const size_t colon = fullName.rfind(':');
        return colon == std::string::npos ? fullName : fullName.substr(colon + 1);
    }
};

template <class TGameItem, class TParent = GameItem>
class GameItemManager : public GameItemManagerBase, public IBaseGameItemManager {
    static_assert(std::is_base_of_v<GameItem, TGameItem>, "a game item manager holds game items");

public:
    using Item = TGameItem;

    /// A pass over the items in array order; EnumeratorCurrent follows it.
    class Enumerator {
    public:
        explicit Enumerator(GameItemManager& manager) : m_manager(&manager) {}
        /// Steps to the next item; false (and EnumeratorCurrent cleared) at the end or at the first
        /// destroyed item.
        bool MoveNext()
        {
            if (m_finished)
                return false;
            ++m_index;
            TGameItem* item = m_index < m_manager->m_items.size() ? m_manager->m_items[m_index].get() : nullptr;
            if (!item) {
                m_finished = true;
                m_manager->m_enumeratorCurrent = nullptr;
                return false;
            }
            m_manager->m_enumeratorCurrent = item;
            return true;
        }
        TGameItem* Current() const { return m_manager->m_enumeratorCurrent.get(); }

    private:
        GameItemManager* m_manager;
        size_t m_index = static_cast<size_t>(-1);
        bool m_finished = false;
    };

    /// An empty manager; `parent` (a world for its levels) scopes the persisted selection.
    explicit GameItemManager(TParent* parent = nullptr)
        : m_typeNameFull(Engine::CppTypeName<TGameItem>()),
          m_typeName(SimpleTypeName(m_typeNameFull)),
          m_parent(parent),
          m_baseKey(parent ? parent->FullKey("") : std::string()),
          m_holdsPlayers(std::is_same_v<TGameItem, Players::ObjectModel::Player>)
    {}
    ~GameItemManager() override = default;
    GameItemManager(const GameItemManager&) = delete;
    GameItemManager& operator=(const GameItemManager&) = delete;

    // Loading --------------------------------------------------------------------------------
    /// Items startNumber..lastNumber from their assets "T\T_n"; a missing asset becomes a blank
    /// coin-unlockable item priced 10. The last two arguments are obsolete and only warned about.
    void Load(int32_t startNumber, int32_t lastNumber, int32_t valueToUnlock = -1, bool loadFromResources = false)
    {
        if (loadFromResources)
            Debugging::MyDebug::LogWarning(
                "Obsolete in v4.4: The Load() loadFromResources parameter no longer does anything. Either subclass "
                "the GameItems if you need custom data or call LoadData() on the GameItem manually.");
        if (valueToUnlock != -1)
            Debugging::MyDebug::LogWarning(
                "Obsolete in v4.4: The Load() valueToUnlock parameter no longer does anything as the value is loaded "
                "from the GameItem configuration files. Either call LoadAutomatic() or specify in configuration files "
                "instead.");
        m_items.clear();
        m_unlocksFirstItem = false;
        for (int32_t number = startNumber; number <= lastNumber; ++number) {
            TGameItem* item = nullptr;
            if (auto* asset = dynamic_cast<TGameItem*>(GameItemManagerServices::LoadGameItemAsset(
                    m_typeName + "\\" + m_typeName + "_" + std::to_string(number))))
                item = dynamic_cast<TGameItem*>(GameItemManagerServices::CloneGameItem(*asset));
            if (item) {
                item->SetNumber(number);
                item->InitialiseNonScriptableObjectValues(GameItemManagerServices::Configuration(),
                                                          GameItemManagerServices::SelectedPlayer(),
                                                          GameItemManagerServices::Messenger());
            } else {
                item = CreateBlank(number, 10);
                item->UnlockWithCoins = true;
            }
            m_items.emplace_back(item);
        }
        FinishLoading();
    }

    /// Blank items startNumber..lastNumber made in code; the first is unlocked (and saved) if it
    /// is not already.
    void LoadAutomatic(int32_t startNumber, int32_t lastNumber, int32_t valueToUnlock, bool unlockWithCompletion,
                       bool unlockWithCoins)
    {
        m_items.clear();
        for (int32_t number = startNumber; number <= lastNumber; ++number) {
            TGameItem* item = CreateBlank(number, valueToUnlock);
            item->UnlockWithCompletion = unlockWithCompletion;
            item->UnlockWithCoins = unlockWithCoins;
            m_items.emplace_back(item);
        }
        m_unlocksFirstItem = true;
        SetupSelectedItem();
        UnlockFirstItemIfLocked();
        m_isLoaded = true;
    }

    /// lastNumber - startNumber + 1 clones numbered from 1, each of the override for its number or
    /// else of `master`. An override without an asset is logged and the master used instead; a
    /// number with neither is logged and left out, so the list has no holes.
    void LoadMasterWithOverrides(int32_t startNumber, int32_t lastNumber, GameItem* master,
                                 const std::vector<NumberedGameItemReference<TGameItem>>& overrides)
    {
        m_items.clear();
        const int32_t count = lastNumber - startNumber + 1;
        for (int32_t number = 1; number <= count; ++number) {
            const GameItem* source = master;
            for (const auto& entry : overrides)
                if (entry.Number == number) {
                    if (entry.GameItemReference)
                        source = entry.GameItemReference.get();
                    else
                        Debugging::MyDebug::LogErrorF("{0} {1}: the override has no asset, so the master is used.",
                                                      m_typeName, number);
                    break;
                }
            TGameItem* item =
                source ? dynamic_cast<TGameItem*>(GameItemManagerServices::CloneGameItem(*source)) : nullptr;
            if (!item) {
                Debugging::MyDebug::LogErrorF("{0} {1}: no master or override to create it from.", m_typeName, number);
                continue;
            }
            item->SetNumber(number);
            item->InitialiseNonScriptableObjectValues(GameItemManagerServices::Configuration(),
                                                      GameItemManagerServices::SelectedPlayer(),
                                                      GameItemManagerServices::Messenger());
            m_items.emplace_back(item);
        }
        m_unlocksFirstItem = !overrides.empty() && overrides.front().Number != 1;
        SetupSelectedItem();
        if (m_unlocksFirstItem)
            UnlockFirstItemIfLocked();
        m_isLoaded = true;
    }

    // Items and selection --------------------------------------------------------------------
    /// The items, index 0 first.
    std::vector<TGameItem*> Items() const
    {
        std::vector<TGameItem*> items;
        items.reserve(m_items.size());
        for (const auto& item : m_items)
            items.push_back(item.get());
        return items;
    }
    size_t Count() const { return m_items.size(); }
    TParent* Parent() const { return m_parent.get(); }
    const std::string& TypeNameFull() const { return m_typeNameFull; }
    const std::string& TypeName() const { return m_typeName; }
    bool IsLoaded() const { return m_isLoaded; }

    TGameItem* Selected() const { return m_selected.get(); }
    /// Once loaded, a change to another number raises the events, runs OnSelectedChanged and
    /// persists the choice. None clears the selection silently.
    void SetSelected(TGameItem* item)
    {
        TGameItem* oldSelection = m_selected.get();
        m_selected = item;
        if (!m_isLoaded || !item)
            return;
        if (oldSelection && oldSelection->Number() == item->Number())
            return;
        AnnounceSelection(item, oldSelection);
        PersistSelection(item->Number());
    }
    /// Selects the item with that number. A number no item has is reported and ignored: the
    /// selection stays, nothing fires, nothing is written.
    void SetSelected(int32_t number)
    {
        TGameItem* item = GetItem(number);
        if (!item) {
            Debugging::MyDebug::LogWarningF("No {0} with number {1} to select.", m_typeName, number);
            return;
        }
        SetSelected(item);
    }

    /// After a change of player: every item reads that player's state again (keys, unlock
    /// states, counters, variables) and the player's stored selection is restored, announced
    /// like a selection change when it differs. Nothing is written but the first item's
    /// unlock, as at loading.
    void ReloadForSelectedPlayer()
    {
        if (!m_isLoaded)
            return;
        for (const auto& ref : m_items)
            if (TGameItem* item = ref.get())
                item->InitialiseNonScriptableObjectValues(GameItemManagerServices::Configuration(),
                                                          GameItemManagerServices::SelectedPlayer(),
                                                          GameItemManagerServices::Messenger());
        if (m_unlocksFirstItem)
            UnlockFirstItemIfLocked();
        TGameItem* oldSelection = m_selected.get();
        SetupSelectedItem();
        TGameItem* newSelection = m_selected.get();
        if (newSelection && (!oldSelection || oldSelection->Number() != newSelection->Number()))
            AnnounceSelection(newSelection, oldSelection);
    }

    /// The item with that number, or none.
    TGameItem* GetItem(int32_t number) const
    {
        for (const auto& ref : m_items)
            if (TGameItem* item = ref.get(); item && item->Number() == number)
                return item;
        return nullptr;
    }
    /// The item after the selected one (or the given one) in array order; none after the last.
    TGameItem* GetNextItem() const { return NeighbourOf(IndexOf(m_selected.get()), +1); }
    TGameItem* GetNextItem(const TGameItem* item) const { return NeighbourOf(IndexOf(item), +1); }
    TGameItem* GetNextItem(int32_t number) const { return NeighbourOf(IndexOf(GetItem(number)), +1); }
    /// The item before the selected one (or the given one); none before the first.
    TGameItem* GetPreviousItem() const { return NeighbourOf(IndexOf(m_selected.get()), -1); }
    TGameItem* GetPreviousItem(const TGameItem* item) const { return NeighbourOf(IndexOf(item), -1); }
    TGameItem* GetPreviousItem(int32_t number) const { return NeighbourOf(IndexOf(GetItem(number)), -1); }
    /// Selects the next item if there is one.
    void SelectNext()
    {
        if (TGameItem* next = GetNextItem())
            SetSelected(next);
    }
    /// Selects the previous item if there is one.
    void SelectPrevious()
    {
        if (TGameItem* previous = GetPreviousItem())
            SetSelected(previous);
    }

    // Coin unlocking -------------------------------------------------------------------------
    /// In order: not start-unlocked, coin-unlockable, locked when lockedOnly, priced within currentValue.
    std::vector<TGameItem*> CoinUnlockableItems(int32_t currentValue, bool lockedOnly) const
    {
        std::vector<TGameItem*> found;
        for (const auto& ref : m_items)
            if (TGameItem* item = ref.get(); item && IsCoinUnlockable(*item, currentValue, lockedOnly))
                found.push_back(item);
        return found;
    }
    std::vector<TGameItem*> UnlockableItems(int32_t currentValue, bool lockedOnly) const
    {
        return CoinUnlockableItems(currentValue, lockedOnly);
    }
    /// The first of CoinUnlockableItems, or none.
    TGameItem* FirstCoinUnlockableItem(int32_t currentValue, bool lockedOnly) const
    {
        for (const auto& ref : m_items)
            if (TGameItem* item = ref.get(); item && IsCoinUnlockable(*item, currentValue, lockedOnly))
                return item;
        return nullptr;
    }
    /// Whether some locked item can still be bought at any price.
    bool HasMoreLockedCoinUnlockableItems() const { return FirstCoinUnlockableItem(INT32_MAX, true) != nullptr; }
    /// The cheapest locked coin-unlockable item's price, or -1 when there is none.
    int32_t MinimumCoinsNeededToUnlock() const
    {
        int32_t minimum = -1;
        for (TGameItem* item : CoinUnlockableItems(INT32_MAX, true))
            if (minimum == -1 || item->ValueToUnlock < minimum)
                minimum = item->ValueToUnlock;
        return minimum;
    }
    int32_t MinimumValueToUnlock() const { return MinimumCoinsNeededToUnlock(); }
    /// Coins still missing for the cheapest locked item (0 when affordable), -1 when none is left.
    int32_t ExtraCoinsNeededToUnlock(int32_t currentValue) const
    {
        const int32_t minimum = MinimumCoinsNeededToUnlock();
        if (minimum == -1)
            return -1;
        return minimum > currentValue ? minimum - currentValue : 0;
    }
    int32_t ExtraValueNeededToUnlock(int32_t currentValue) const { return ExtraCoinsNeededToUnlock(currentValue); }

    /// Whether an unlock attempt in that mode can succeed with `coins`.
    bool CanTryCoinUnlocking(UnlockModeType unlockMode, int32_t coins) const
    {
        switch (unlockMode) {
        case UnlockModeType::RandomAll:
        case UnlockModeType::RandomLocked:
            return ExtraCoinsNeededToUnlock(coins) == 0;
        case UnlockModeType::NextLocked: {
            const TGameItem* next = FirstCoinUnlockableItem(INT32_MAX, true);
            return next && next->ValueToUnlock <= coins;
        }
        case UnlockModeType::GameItem:
            return false;
        }
        return false;
    }
    /// The item an unlock attempt would go for; after maxFailedUnlocks draws of unlocked items
    /// only locked ones are offered.
    TGameItem* GetItemToTryCoinUnlocking(UnlockModeType unlockMode, int32_t coins, int32_t failedUnlockAttempts,
                                         int32_t maxFailedUnlocks) const
    {
        switch (unlockMode) {
        case UnlockModeType::RandomAll:
        case UnlockModeType::RandomLocked: {
            const bool lockedOnly =
                unlockMode == UnlockModeType::RandomLocked || failedUnlockAttempts >= maxFailedUnlocks;
            const std::vector<TGameItem*> candidates = CoinUnlockableItems(coins, lockedOnly);
            if (candidates.empty())
                return nullptr;
            return candidates[static_cast<size_t>(
                GameItemManagerServices::RandomIndex(static_cast<int32_t>(candidates.size())))];
        }
        case UnlockModeType::NextLocked: {
            TGameItem* next = FirstCoinUnlockableItem(INT32_MAX, true);
            return next && next->ValueToUnlock <= coins ? next : nullptr;
        }
        case UnlockModeType::GameItem:
            return nullptr;
        }
        return nullptr;
    }

    // Enumeration ----------------------------------------------------------------------------
    /// A fresh pass; resetting one is not supported.
    virtual Enumerator GetEnumerator() { return Enumerator(*this); }
    TGameItem* EnumeratorCurrent() const { return m_enumeratorCurrent.get(); }

    // Events ---------------------------------------------------------------------------------
    /// Raised by the unlock flows when they unlock an item; never by the manager itself.
    Engine::Event<TGameItem*> Unlocked;
    /// Raised with (old, new) when the selection changes after loading.
    Engine::Event<TGameItem*, TGameItem*> SelectedChanged;

    // Kind-independent view ------------------------------------------------------------------
    Engine::Event<GameItem*, GameItem*>& BaseSelectedChanged() override { return m_baseSelectedChanged; }
    GameItem* BaseSelected() const override { return Selected(); }
    /// An item of another kind is reported and ignored, like an unknown number.
    void SetBaseSelected(GameItem* item) override
    {
        TGameItem* typed = dynamic_cast<TGameItem*>(item);
        if (item && !typed) {
            Debugging::MyDebug::LogWarningF("{0} is not a {1}, so it cannot be selected.", item->ToString(),
                                            m_typeName);
            return;
        }
        SetSelected(typed);
    }
    GameItem* BaseEnumeratorCurrent() const override { return EnumeratorCurrent(); }
    GameItem* BaseGetItem(int32_t number) const override { return GetItem(number); }

protected:
    /// Hook for the concrete managers, which announce the change on the bus.
    virtual void OnSelectedChanged(TGameItem* newSelection, TGameItem* oldSelection)
    {
        (void)newSelection;
        (void)oldSelection;
    }

private:
    void AnnounceSelection(TGameItem* newSelection, TGameItem* oldSelection)
    {
        if (SelectedChanged.size() > 0)
            SelectedChanged.Invoke(oldSelection, newSelection);
        if (m_baseSelectedChanged.size() > 0)
            m_baseSelectedChanged.Invoke(oldSelection, newSelection);
        OnSelectedChanged(newSelection, oldSelection);
    }

    TGameItem* CreateBlank(int32_t number, int32_t valueToUnlock)
    {
        auto* item = Engine::ScriptableObject::CreateInstance<TGameItem>();
        item->Initialise(GameItemManagerServices::Configuration(), GameItemManagerServices::SelectedPlayer(),
                         GameItemManagerServices::Messenger(), number,
                         GameItem::LocalisableText::CreateLocalised(std::nullopt),
                         GameItem::LocalisableText::CreateLocalised(std::nullopt), nullptr, valueToUnlock);
        return item;
    }

    void FinishLoading()
    {
        SetupSelectedItem();
        m_isLoaded = true;
    }

    /// The stored selection, else the first item; silent because the loaded flag is still clear.
    void SetupSelectedItem()
    {
        const int32_t stored = StoredSelection();
        m_selected = nullptr;
        for (const auto& ref : m_items)
            if (TGameItem* item = ref.get(); item && item->Number() == stored)
                m_selected = item;
        if (!m_selected && !m_items.empty())
            m_selected = m_items.front().get();
        if (m_items.empty())
            Debugging::MyDebug::LogWarningF("No {0} items were loaded, so none is selected.", m_typeName);
    }

    void UnlockFirstItemIfLocked()
    {
        TGameItem* first = m_items.empty() ? nullptr : m_items.front().get();
        if (!first || first->IsUnlocked())
            return;
        first->SetIsUnlocked(true);
        first->SetIsUnlockedAnimationShown(true);
        first->StartUnlocked = true;
        first->UpdatePlayerPrefs();
    }

    std::string SelectionKey() const { return m_baseKey + "Selected" + m_typeName; }

    int32_t StoredSelection() const
    {
        if (m_holdsPlayers)
            return Preferences::PreferencesFactory::GetInt(SelectionKey(), -1);
        const Players::ObjectModel::Player* player = GameItemManagerServices::SelectedPlayer();
        return player ? player->GetSettingInt(SelectionKey(), -1) : -1;
    }

    void PersistSelection(int32_t number)
    {
        if (m_holdsPlayers) {
            Preferences::PreferencesFactory::SetInt(SelectionKey(), number);
            return;
        }
        Players::ObjectModel::Player* player = GameItemManagerServices::SelectedPlayer();
        if (!player)
            return;
        const std::string key = SelectionKey();
        player->SetSetting(key, number, 0);
        // The game-wide level and world selections share their keys with the player's own
        // settings, which the player's save writes: keep them one value.
        if (key == "SelectedLevel")
            player->SetSelectedLevel(number);
        else if (key == "SelectedWorld")
            player->SetSelectedWorld(number);
    }

    static bool IsCoinUnlockable(const TGameItem& item, int32_t currentValue, bool lockedOnly)
    {
        return !item.StartUnlocked && item.UnlockWithCoins && (!lockedOnly || !item.IsUnlocked()) &&
               item.ValueToUnlock <= currentValue;
    }

    size_t IndexOf(const TGameItem* item) const
    {
        if (item)
            for (size_t i = 0; i < m_items.size(); ++i)
                if (m_items[i].get() == item)
                    return i;
        return m_items.size();
    }
    TGameItem* NeighbourOf(size_t index, int step) const
    {
        if (index >= m_items.size())
            return nullptr;
        if (step < 0)
            return index == 0 ? nullptr : m_items[index - 1].get();
        return index + 1 < m_items.size() ? m_items[index + 1].get() : nullptr;
    }

    std::string m_typeNameFull;
    std::string m_typeName;
    Engine::Ref<TParent> m_parent;
    std::string m_baseKey;
    bool m_holdsPlayers;
    bool m_isLoaded = false;
    bool m_unlocksFirstItem = false;
    std::vector<Engine::Ref<TGameItem>> m_items;
    Engine::Ref<TGameItem> m_selected;
    Engine::Ref<TGameItem> m_enumeratorCurrent;
    Engine::Event<GameItem*, GameItem*> m_baseSelectedChanged;
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
