#pragma once
// A button that spends the player's coins on an item chosen by a rule (a random one, the next
// locked one, or the one its context names), through a confirm, an announcement and a
// can-not-unlock dialog, counting draws of items that were already unlocked. It is interactive
// only while an unlock is possible.

#include "Brantel/GameStructure/GameItems/Components/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/GameStructure/GameItems/Components/UnlockGameItemButton.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Button.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class UnlockGameItemButton : public GameItemContextBaseRunnable<T> {
    using Base = GameItemContextBaseRunnable<T>;
    using Shared = Components::UnlockGameItemButton;

public:
    using Manager = typename Base::Manager;
    using UnlockModeType = Shared::UnlockModeType;
    using DialogSpriteType = Shared::DialogSpriteType;
    using LocalisableText = Localisation::ObjectModel::LocalisableText;
    using LocalisableSprite = Localisation::ObjectModel::LocalisableSprite;
    using DialogInstance = UI::Dialogs::Components::DialogInstance;
    using DialogButtonsType = UI::Dialogs::Components::DialogButtonsType;

    UnlockModeType UnlockMode = UnlockModeType::RandomAll;
    /// After this many draws of an already unlocked item in a row, draw only among locked items.
    int32_t MaxFailedUnlocks = 999;
    /// Make the button non-interactive while no unlock is possible.
    bool DisableIfCanNotUnlock = true;

    LocalisableText CanNotUnlockTitleText;
    LocalisableText CanNotUnlockText1;
    LocalisableText CanNotUnlockText2;
    DialogSpriteType CanNotUnlockDialogSpriteType = DialogSpriteType::None;
    LocalisableSprite CanNotUnlockDialogSprite;
    Engine::Ref<Engine::GameObject> CanNotUnlockContentPrefab;
    Engine::Ref<Engine::AnimatorController> CanNotUnlockContentAnimatorController;
    bool CanNotUnlockContentShowsButtons = false;

    bool ShowConfirmWindow = false;
    LocalisableText ConfirmTitleText;
    LocalisableText ConfirmText1;
    LocalisableText ConfirmText2 = LocalisableText::CreateNonLocalised();
    DialogSpriteType ConfirmDialogSpriteType = DialogSpriteType::FromGameItem;
    LocalisableSprite ConfirmDialogSprite;
    Engine::Ref<Engine::GameObject> ConfirmContentPrefab;
    Engine::Ref<Engine::AnimatorController> ConfirmContentAnimatorController;
    bool ConfirmContentShowsButtons = false;

    bool ShowUnlockWindow = true;
    LocalisableText UnlockTitleText;
    /// Texts when the drawn item was locked.
    LocalisableText UnlockedText1;
    LocalisableText UnlockedText2;
    /// Texts when the drawn item was already unlocked.
    LocalisableText AlreadyUnlockedText1;
    LocalisableText AlreadyUnlockedText2;
    Engine::Ref<Engine::GameObject> UnlockContentPrefab;
    Engine::Ref<Engine::AnimatorController> UnlockContentAnimatorController;
    bool UnlockContentShowsButtons = false;

    const std::string& LocalisationBase() const { return _localisationBase; }
    /// Already-unlocked draws in a row, kept as the player setting LocalisationBase() + ".FailedUnlockAttempts".
    int32_t FailedUnlockAttempts() const { return _failedUnlockAttempts; }
    /// The item of the running flow, and whether it was already unlocked when drawn.
    T* GameItemToUnlock() const { return _gameItemToUnlock.get(); }
    bool AlreadyUnlocked() const { return _alreadyUnlocked; }

    /// Maps the unlock mode onto the context, binds the click and reads the failed attempts.
    void Awake() override
    {
        switch (UnlockMode) {
        case UnlockModeType::Selected:
            this->Context.ContextMode = ObjectModel::GameItemContext::ContextModeType::Selected;
            break;
        case UnlockModeType::ByNumber:
            this->Context.ContextMode = ObjectModel::GameItemContext::ContextModeType::ByNumber;
            break;
        case UnlockModeType::FromLoop:
            this->Context.ContextMode = ObjectModel::GameItemContext::ContextModeType::FromLoop;
            break;
        case UnlockModeType::Reference:
            this->Context.ContextMode = ObjectModel::GameItemContext::ContextModeType::Reference;
            break;
        default:
            break;
        }
        Base::Awake();
        if (auto* button = this->gameObject()->template GetComponent<Engine::Button>()) {
            _button = Engine::Ref<Engine::Button>(button);
            m_clickListener = button->onClick.AddListener([this] { Unlock(); });
        }
        _animation = Engine::Ref<Engine::Animation>(this->gameObject()->template GetComponent<Engine::Animation>());
        if (const Players::ObjectModel::Player* player = Components::GameItemButton::GamePlayer())
            _failedUnlockAttempts = player->GetSettingInt(FailedUnlockAttemptsKey(), 0);
    }

    void OnDestroy() override
    {
        Base::OnDestroy();
        if (Engine::Button* button = _button.get())
            button->onClick.RemoveListener(m_clickListener);
    }

    /// Interactive exactly while an unlock is possible; an animation plays only then.
    void Update() override
    {
        Engine::Button* button = _button.get();
        if (!button)
            return;
        const bool canUnlock = CanUnlock();
        if (button->interactable() != canUnlock)
            button->SetInteractable(canUnlock);
        if (Engine::Animation* animation = _animation.get(); animation && animation->enabled() != canUnlock)
            animation->SetEnabled(canUnlock);
    }

    void RunMethod(bool isStart) override { (void)isStart; }

    /// Bound to the button's click: draws the item and opens the first dialog of the flow. A click
    /// while this button's dialog is open is ignored, so a flow is never paid for twice.
    void Unlock()
    {
        if (DialogInstance* open = m_openDialog.get(); open && open->IsShown())
            return;
        Manager* manager = GetGameItemManager();
        const Players::ObjectModel::Player* player = Components::GameItemButton::GamePlayer();
        if (!manager || !player)
            return;
        const int32_t coins = player->Coins();
        const auto mode = Shared::ConvertToGameItemManagerUnlockMode(UnlockMode);
        T* candidate = nullptr;
        if (mode == ObjectModel::GameItemManagerBase::UnlockModeType::GameItem) {
            // A named item that is already unlocked is not for sale.
            candidate = this->template GetGameItem<T>();
            if (candidate && candidate->IsUnlocked())
                candidate = nullptr;
        } else
            candidate = manager->GetItemToTryCoinUnlocking(mode, coins, _failedUnlockAttempts, MaxFailedUnlocks);
        m_canNotUnlockItem = Engine::Ref<T>(candidate ? candidate : ItemOutOfReach(*manager, mode));
        if (candidate) {
            _gameItemToUnlock = Engine::Ref<T>(candidate);
            _alreadyUnlocked = candidate->IsUnlocked();
            if (coins >= candidate->ValueToUnlock) {
                if (ShowConfirmWindow)
                    DisplayConfirmWindow();
                else if (ShowUnlockWindow)
                    DisplayUnlockWindow();
                else
                    ProcessUnlock();
                return;
            }
        }
        DisplayCanNotUnlockWindow();
    }

    /// The texts, the picture of the remembered item, Ok. The default text names a price, so the
    /// texts are formatted for the item out of reach (the drawn one, else the next or cheapest
    /// locked one), and shown plain when there is none.
    void DisplayCanNotUnlockWindow()
    {
        ShowFlowDialog(
            {&CanNotUnlockTitleText, &CanNotUnlockText1, &CanNotUnlockText2, m_canNotUnlockItem.get() != nullptr,
             Shared::DialogSpriteToUse(CanNotUnlockDialogSpriteType, CanNotUnlockDialogSprite, _gameItemToUnlock.get()),
             DialogButtonsType::Ok, CanNotUnlockContentPrefab.get(), CanNotUnlockContentAnimatorController,
             CanNotUnlockContentShowsButtons},
            nullptr, m_canNotUnlockItem.get());
    }
    /// Ok and Cancel, then ConfirmWindowCallback.
    void DisplayConfirmWindow()
    {
        ShowFlowDialog(
            {&ConfirmTitleText, &ConfirmText1, &ConfirmText2, true,
             Shared::DialogSpriteToUse(ConfirmDialogSpriteType, ConfirmDialogSprite, _gameItemToUnlock.get()),
             DialogButtonsType::OkCancel, ConfirmContentPrefab.get(), ConfirmContentAnimatorController,
             ConfirmContentShowsButtons},
            &UnlockGameItemButton::ConfirmWindowCallback);
    }
    /// Counts the draw (an already unlocked item is a failed attempt, a locked one resets the
    /// count), stores the count, and announces the result; UnlockedWindowCallback completes it.
    void DisplayUnlockWindow()
    {
        _failedUnlockAttempts = _alreadyUnlocked ? _failedUnlockAttempts + 1 : 0;
        if (Players::ObjectModel::Player* player = Components::GameItemButton::GamePlayer()) {
            player->SetSetting(FailedUnlockAttemptsKey(), _failedUnlockAttempts, 0);
            player->UpdatePlayerPrefs();
        }
        ShowFlowDialog(
            {&UnlockTitleText, _alreadyUnlocked ? &AlreadyUnlockedText1 : &UnlockedText1,
             _alreadyUnlocked ? &AlreadyUnlockedText2 : &UnlockedText2, true,
             Shared::DialogSpriteToUse(DialogSpriteType::FromGameItem, LocalisableSprite{}, _gameItemToUnlock.get()),
             DialogButtonsType::Ok, UnlockContentPrefab.get(), UnlockContentAnimatorController,
             UnlockContentShowsButtons},
            &UnlockGameItemButton::UnlockedWindowCallback);
    }

    /// On Ok: the announcement when ShowUnlockWindow, else the unlock itself.
    void ConfirmWindowCallback(DialogInstance& dialogInstance)
    {
        if (dialogInstance.DialogResult != UI::Dialogs::Components::DialogResultType::Ok)
            return;
        if (ShowUnlockWindow)
            DisplayUnlockWindow();
        else
            ProcessUnlock();
    }
    /// Completes the unlock whatever the result.
    void UnlockedWindowCallback(DialogInstance& dialogInstance)
    {
        (void)dialogInstance;
        ProcessUnlock();
    }

    /// Unlocks the item (through the buttons that show it, else directly) and reports it unless
    /// it was already unlocked; in every case takes its price and writes the player.
    virtual void ProcessUnlock()
    {
        T* item = _gameItemToUnlock.get();
        if (!item)
            return;
        if (!_alreadyUnlocked) {
            if (Manager* manager = GetGameItemManager())
                manager->Unlocked.Invoke(item);
            Shared::UnlockIfStillLocked(*item);
            Shared::ReportUnlock(_localisationBase, item->Number());
        }
        if (Players::ObjectModel::Player* player = Components::GameItemButton::GamePlayer()) {
            player->RemoveCoins(item->ValueToUnlock);
            player->UpdatePlayerPrefs();
        }
    }

    /// The manager's unlock mode for `type`.
    static ObjectModel::GameItemManagerBase::UnlockModeType ConvertToGameItemManagerUnlockMode(UnlockModeType type)
    {
        return Shared::ConvertToGameItemManagerUnlockMode(type);
    }

    /// Adds the designer fields and the click method to a concrete button's registration.
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("UnlockMode", &UnlockGameItemButton::UnlockMode)
            .Field("MaxFailedUnlocks", &UnlockGameItemButton::MaxFailedUnlocks)
            .Field("DisableIfCanNotUnlock", &UnlockGameItemButton::DisableIfCanNotUnlock)
            .Field("CanNotUnlockTitleText", &UnlockGameItemButton::CanNotUnlockTitleText)
            .Field("CanNotUnlockText1", &UnlockGameItemButton::CanNotUnlockText1)
            .Field("CanNotUnlockText2", &UnlockGameItemButton::CanNotUnlockText2)
            .Field("CanNotUnlockDialogSpriteType", &UnlockGameItemButton::CanNotUnlockDialogSpriteType)
            .Field("CanNotUnlockDialogSprite", &UnlockGameItemButton::CanNotUnlockDialogSprite)
            .Field("CanNotUnlockContentPrefab", &UnlockGameItemButton::CanNotUnlockContentPrefab)
            .Field("CanNotUnlockContentAnimatorController",
                   &UnlockGameItemButton::CanNotUnlockContentAnimatorController)
            .Field("CanNotUnlockContentShowsButtons", &UnlockGameItemButton::CanNotUnlockContentShowsButtons)
            .Field("ShowConfirmWindow", &UnlockGameItemButton::ShowConfirmWindow)
            .Field("ConfirmTitleText", &UnlockGameItemButton::ConfirmTitleText)
            .Field("ConfirmText1", &UnlockGameItemButton::ConfirmText1)
            .Field("ConfirmText2", &UnlockGameItemButton::ConfirmText2)
            .Field("ConfirmDialogSpriteType", &UnlockGameItemButton::ConfirmDialogSpriteType)
            .Field("ConfirmDialogSprite", &UnlockGameItemButton::ConfirmDialogSprite)
            .Field("ConfirmContentPrefab", &UnlockGameItemButton::ConfirmContentPrefab)
            .Field("ConfirmContentAnimatorController", &UnlockGameItemButton::ConfirmContentAnimatorController)
            .Field("ConfirmContentShowsButtons", &UnlockGameItemButton::ConfirmContentShowsButtons)
            .Field("ShowUnlockWindow", &UnlockGameItemButton::ShowUnlockWindow)
            .Field("UnlockTitleText", &UnlockGameItemButton::UnlockTitleText)
            .Field("UnlockedText1", &UnlockGameItemButton::UnlockedText1)
            .Field("UnlockedText2", &UnlockGameItemButton::UnlockedText2)
            .Field("AlreadyUnlockedText1", &UnlockGameItemButton::AlreadyUnlockedText1)
            .Field("AlreadyUnlockedText2", &UnlockGameItemButton::AlreadyUnlockedText2)
            .Field("UnlockContentPrefab", &UnlockGameItemButton::UnlockContentPrefab)
            .Field("UnlockContentAnimatorController", &UnlockGameItemButton::UnlockContentAnimatorController)
            .Field("UnlockContentShowsButtons", &UnlockGameItemButton::UnlockContentShowsButtons)
            .Method("Unlock", &UnlockGameItemButton::Unlock);
    }

    using Base::GetGameItemManager;

protected:
    explicit UnlockGameItemButton(std::string localisationBase) : _localisationBase(std::move(localisationBase))
    {
        auto key = [this](const char* suffix) { return LocalisableText::CreateLocalised(_localisationBase + suffix); };
        CanNotUnlockTitleText = key(".Unlock.Title");
        CanNotUnlockText1 = key(".Unlock.NotEnoughCoins");
        CanNotUnlockText2 = key(".Unlock.Existing.Text2");
        ConfirmTitleText = key(".Unlock.Title");
        ConfirmText1 = key(".Unlock.Confirm.Text1");
        UnlockTitleText = key(".Unlock.Title");
        UnlockedText1 = key(".Unlock.New.Text1");
        UnlockedText2 = key(".Unlock.New.Text2");
        AlreadyUnlockedText1 = key(".Unlock.Existing.Text1");
        AlreadyUnlockedText2 = key(".Unlock.Existing.Text2");
    }

private:
    std::string FailedUnlockAttemptsKey() const { return _localisationBase + ".FailedUnlockAttempts"; }

    bool CanUnlock()
    {
        Manager* manager = GetGameItemManager();
        const Players::ObjectModel::Player* player = Components::GameItemButton::GamePlayer();
        if (!manager || !player)
            return false;
        if (!DisableIfCanNotUnlock)
            return manager->HasMoreLockedCoinUnlockableItems();
        const auto mode = Shared::ConvertToGameItemManagerUnlockMode(UnlockMode);
        if (mode == ObjectModel::GameItemManagerBase::UnlockModeType::GameItem) {
            const ObjectModel::GameItem* item = this->GetGameItem();
            return item && !item->IsUnlocked() && player->Coins() >= item->ValueToUnlock;
        }
        return manager->CanTryCoinUnlocking(mode, player->Coins());
    }

    /// The locked coin item a can-not-unlock window speaks of when no item could be drawn.
    T* ItemOutOfReach(const Manager& manager, ObjectModel::GameItemManagerBase::UnlockModeType mode)
    {
        using ManagerMode = ObjectModel::GameItemManagerBase::UnlockModeType;
        if (mode == ManagerMode::GameItem) {
            T* item = this->template GetGameItem<T>();
            return item && !item->IsUnlocked() ? item : nullptr;
        }
        if (mode == ManagerMode::NextLocked)
            return manager.FirstCoinUnlockableItem(INT32_MAX, true);
        T* cheapest = nullptr;
        for (T* item : manager.CoinUnlockableItems(INT32_MAX, true))
            if (!cheapest || item->ValueToUnlock < cheapest->ValueToUnlock)
                cheapest = item;
        return cheapest;
    }

    void ShowFlowDialog(const Shared::DialogSettings& settings, void (UnlockGameItemButton::*callback)(DialogInstance&))
    {
        ShowFlowDialog(settings, callback, _gameItemToUnlock.get());
    }
    void ShowFlowDialog(const Shared::DialogSettings& settings, void (UnlockGameItemButton::*callback)(DialogInstance&),
                        ObjectModel::GameItem* textItem)
    {
        std::function<void(DialogInstance&)> done;
        if (callback)
            done = [self = Engine::Ref<UnlockGameItemButton>(this), callback](DialogInstance& dialog) {
                if (UnlockGameItemButton* button = self.get())
                    (button->*callback)(dialog);
            };
        m_openDialog = Engine::Ref<DialogInstance>(Shared::ShowDialog(settings, textItem, std::move(done)));
    }

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Animation> _animation;
    std::string _localisationBase;
    int32_t _failedUnlockAttempts = 0;
    Engine::Ref<T> _gameItemToUnlock;
    bool _alreadyUnlocked = false;
    int32_t m_clickListener = 0;
    Engine::Ref<DialogInstance> m_openDialog;
    Engine::Ref<T> m_canNotUnlockItem;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
