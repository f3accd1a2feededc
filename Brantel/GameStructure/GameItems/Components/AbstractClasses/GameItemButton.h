#pragma once
// The button of one game item in a menu: shows the item's name, picture, lock, high score and
// price, highlights the selected item, selects the item or opens the next scene when clicked,
// buys a locked item with coins through the unlock dialogs, and presents an unlock the first
// time it shows an unlocked item. The kinds' subclasses choose the manager and the prefix of
// the dialog keys.

#include "Brantel/GameStructure/GameItems/Components/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/GameStructure/GameItems/Components/UnlockGameItemButton.h"
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/MessageListenerSlot.h"
#include "Brantel/Messaging/MessageListenerDelegate.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class GameItemButton : public GameItemContextBaseRunnable<T> {
    using Base = GameItemContextBaseRunnable<T>;

public:
    using Manager = typename Base::Manager;
    using SelectionModeType = Components::GameItemButton::SelectionModeType;
    using DialogSpriteType = Components::UnlockGameItemButton::DialogSpriteType;
    using LocalisableText = Localisation::ObjectModel::LocalisableText;
    using LocalisableSprite = Localisation::ObjectModel::LocalisableSprite;
    using DialogInstance = UI::Dialogs::Components::DialogInstance;
    using DialogButtonsType = UI::Dialogs::Components::DialogButtonsType;

    // Display and click settings --------------------------------------------------------
    /// Find the display parts by child name and update them here; off, the template's own
    /// components show the item.
    bool LegacyDisplayMode = true;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    /// Scene opened by a click on an unlocked item in ClickThrough mode, {0} = the item number.
    std::optional<std::string> ClickUnlockedSceneToLoad;
    /// Price text colour when the player has enough coins, and otherwise.
    Engine::Color CoinColorCanUnlock{0, 1, 0, 1};
    Engine::Color CoinColorCantUnlock{1, 1, 1, 1};
    /// A click on a locked coin-unlockable item starts the unlock dialogs.
    bool ClickToUnlock = false;
    /// The game manager's player when the button was created.
    Engine::Ref<Players::ObjectModel::Player> CurrentPlayer;
    /// The item picture ("Sprite").
    Engine::Ref<Engine::Image> DisplayImage;
    /// The price text ("ValueToUnlockAmount" under "ValueToUnlock").
    Engine::Ref<Engine::Text> ValueToUnlockAmount;
    Engine::Ref<Engine::GameObject> HighlightGameObject;
    Engine::Ref<Engine::GameObject> LockGameObject;
    Engine::Ref<Engine::GameObject> HighScoreGameObject;
    Engine::Ref<Engine::GameObject> ValueToUnlockGameObject;
    /// Kept for scene files; the button does not read it.
    bool LoadSpriteFromResources = false;

    // Unlock dialogs ---------------------------------------------------------------------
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
    LocalisableText UnlockText1;
    LocalisableText UnlockText2;
    Engine::Ref<Engine::GameObject> UnlockContentPrefab;
    Engine::Ref<Engine::AnimatorController> UnlockContentAnimatorController;
    bool UnlockContentShowsButtons = false;

    bool ShowNotEnoughCoinsWindow = true;
    LocalisableText NotEnoughCoinsTitleText;
    LocalisableText NotEnoughCoinsText1;
    LocalisableText NotEnoughCoinsText2 = LocalisableText::CreateNonLocalised();
    DialogSpriteType NotEnoughCoinsDialogSpriteType = DialogSpriteType::FromGameItem;
    LocalisableSprite NotEnoughCoinsDialogSprite;
    Engine::Ref<Engine::GameObject> NotEnoughCoinsContentPrefab;
    Engine::Ref<Engine::AnimatorController> NotEnoughCoinsContentAnimatorController;
    bool NotEnoughCoinsContentShowsButtons = false;

    /// Prefix of the unlock dialogs' keys ("Level" gives Level.Unlock.Title, ...).
    const std::string& LocalisationBase() const { return _localisationBase; }

    // Life cycle ---------------------------------------------------------------------------
    /// Captures a loop item, takes the player, finds the display parts and binds the click.
    void Awake() override
    {
        Base::Awake();
        CurrentPlayer = Components::GameItemButton::GamePlayer();
        if (LegacyDisplayMode) {
            const Components::GameItemButton::Parts parts = Components::GameItemButton::FindParts(this->gameObject());
            HighlightGameObject = parts.Highlight;
            DisplayImage = parts.Sprite;
            LockGameObject = parts.Lock;
            HighScoreGameObject = parts.HighScore;
            ValueToUnlockGameObject = parts.ValueToUnlock;
            ValueToUnlockAmount = parts.ValueToUnlockAmount;
        }
        if (auto* button = this->gameObject()->template GetComponent<Engine::Button>()) {
            m_clickButton = Engine::Ref<Engine::Button>(button);
            m_clickListener = button->onClick.AddListener([this] { OnClick(); });
        }
    }

    /// Shows the item, presents an unlock made elsewhere, then follows unlocks, the selection,
    /// the language and (in legacy display mode) the player's coins.
    void Start() override
    {
        Base::Start();
        const bool followsSelection =
            this->Context.GetReferencedContextMode() == ObjectModel::GameItemContext::ContextModeType::Selected;
        if (!this->GetGameItem())
            SetupDisplay(); // the base ran nothing; the kind's own parts still get their state
        if (ObjectModel::GameItem* item = this->GetGameItem();
            item && item->IsUnlocked() && !item->IsUnlockedAnimationShown())
            Unlock();
        if (Manager* manager = GetGameItemManager()) {
            m_manager = manager->template LifetimeRef<Manager>();
            m_unlockedSubscription = manager->Unlocked.Add([this](T* item) { UnlockIfGameItemMatches(item); });
            // The base follows the selection for a Selected context; other buttons still move the highlight.
            if (!followsSelection)
                m_selectedSubscription =
                    manager->SelectedChanged.Add([this](T* oldItem, T* item) { this->SelectedChanged(oldItem, item); });
        }
        m_localisationSlot.Add(typeid(Localisation::Messages::LocalisationChangedMessage),
                               Messaging::MessageListenerDelegate::Bind<&GameItemButton::OnLocalisationChanged>(this));
        if (LegacyDisplayMode)
            m_coinsSlot.Add(typeid(Players::Messages::PlayerCoinsChangedMessage),
                            Messaging::MessageListenerDelegate::Bind<&GameItemButton::OnPlayerCoinsChanged>(this));
    }

    void OnDestroy() override
    {
        Base::OnDestroy();
        if (Manager* manager = m_manager.get()) {
            manager->Unlocked.Remove(m_unlockedSubscription);
            if (m_selectedSubscription)
                manager->SelectedChanged.Remove(m_selectedSubscription);
        }
        m_manager = {};
        m_localisationSlot.Remove(
            typeid(Localisation::Messages::LocalisationChangedMessage),
            Messaging::MessageListenerDelegate::Bind<&GameItemButton::OnLocalisationChanged>(this));
        m_coinsSlot.Remove(typeid(Players::Messages::PlayerCoinsChangedMessage),
                           Messaging::MessageListenerDelegate::Bind<&GameItemButton::OnPlayerCoinsChanged>(this));
        if (Engine::Button* button = m_clickButton.get())
            button->onClick.RemoveListener(m_clickListener);
    }

    void RunMethod(bool isStart) override
    {
        (void)isStart;
        SetupDisplay();
    }

    // Display ------------------------------------------------------------------------------
    /// Refreshes the display from the item.
    virtual void SetupDisplay()
    {
        T* item = this->template GetGameItem<T>();
        if (!item || !LegacyDisplayMode)
            return;
        const Manager* manager = GetGameItemManager();
        const T* selected = manager ? manager->Selected() : nullptr;
        Components::GameItemButton::Parts parts{HighlightGameObject,     DisplayImage,
                                                LockGameObject,          HighScoreGameObject,
                                                ValueToUnlockGameObject, ValueToUnlockAmount};
        Components::GameItemButton::ShowItem(this->gameObject(), *item, parts, SelectionMode,
                                             selected && selected->Number() == item->Number());
    }

    /// Recolours the price text for the new coin count; always true.
    virtual bool OnPlayerCoinsChanged(Messaging::BaseMessage& message)
    {
        const auto* coins = dynamic_cast<const Players::Messages::PlayerCoinsChangedMessage*>(&message);
        Engine::Text* price = ValueToUnlockAmount.get();
        const ObjectModel::GameItem* item = this->GetGameItem();
        if (!coins || !price || !item)
            return true;
        // Most changes cross no price; an unchanged colour is not set again, so nothing is redrawn.
        const Engine::Color colour = Components::GameItemButton::PriceColour(coins->NewCoins(), item->ValueToUnlock,
                                                                             CoinColorCanUnlock, CoinColorCantUnlock);
        if (!(price->color() == colour))
            price->SetColor(colour);
        return true;
    }

    /// Shows the item again in the new language; always true.
    bool OnLocalisationChanged(Messaging::BaseMessage& message)
    {
        (void)message;
        SetupDisplay();
        return true;
    }

    // Clicks -------------------------------------------------------------------------------
    /// Bound to the button widget's click. A click while one of this button's unlock dialogs
    /// is open is ignored, so one purchase cannot run twice.
    void OnClick()
    {
        if (DialogInstance* open = m_openDialog.get(); open && open->IsShown())
            return;
        const ObjectModel::GameItem* item = this->GetGameItem();
        if (!item)
            return;
        if (item->IsUnlocked())
            ClickUnlocked();
        else
            ClickLocked();
    }

    /// Selects the item, saves, and in ClickThrough mode opens ClickUnlockedSceneToLoad.
    virtual void ClickUnlocked()
    {
        T* item = this->template GetGameItem<T>();
        Manager* manager = GetGameItemManager();
        if (!item || !manager)
            return;
        manager->SetSelected(item);
        Preferences::PreferencesFactory::Save();
        if (SelectionMode == SelectionModeType::ClickThrough && ClickUnlockedSceneToLoad &&
            !ClickUnlockedSceneToLoad->empty())
            Components::GameItemButton::OpenScene(*ClickUnlockedSceneToLoad, item->Number());
    }

    /// Selects the item in Select mode, then starts the coin unlock when ClickToUnlock is set.
    virtual void ClickLocked()
    {
        T* item = this->template GetGameItem<T>();
        if (!item)
            return;
        if (SelectionMode == SelectionModeType::Select)
            if (Manager* manager = GetGameItemManager()) {
                manager->SetSelected(item);
                Preferences::PreferencesFactory::Save();
            }
        if (ClickToUnlock && item->UnlockWithCoins)
            StartCoinUnlock(*item);
    }

    // Unlocking ----------------------------------------------------------------------------
    /// Marks the item unlocked and presented, saves, and plays "Unlock" on the button's
    /// animator (whose animation refreshes the display), else refreshes the display at once.
    virtual void Unlock()
    {
        ObjectModel::GameItem* item = this->GetGameItem();
        if (!item)
            return;
        item->SetIsUnlocked(true);
        item->SetIsUnlockedAnimationShown(true);
        item->UpdatePlayerPrefs();
        Preferences::PreferencesFactory::Save();
        Engine::Animator* animator = this->gameObject()->template GetComponent<Engine::Animator>();
        if (animator && animator->runtimeAnimatorController())
            animator->SetTrigger("Unlock");
        else
            SetupDisplay();
    }

    /// Unlock() when `gameItem` has this button's item number.
    void UnlockIfGameItemMatches(T* gameItem)
    {
        if (gameItem)
            UnlockIfNumberMatches(gameItem->Number());
    }
    void UnlockIfNumberMatches(int32_t number)
    {
        const ObjectModel::GameItem* item = this->GetGameItem();
        if (item && item->Number() == number)
            Unlock();
    }

    /// The not-enough-coins dialog: Ok, no callback.
    void DisplayNotEnoughCoinsDialog()
    {
        ShowFlowDialog({&NotEnoughCoinsTitleText, &NotEnoughCoinsText1, &NotEnoughCoinsText2, true,
                        DialogSpriteToUse(NotEnoughCoinsDialogSpriteType, NotEnoughCoinsDialogSprite),
                        DialogButtonsType::Ok, NotEnoughCoinsContentPrefab.get(),
                        NotEnoughCoinsContentAnimatorController, NotEnoughCoinsContentShowsButtons},
                       nullptr);
    }
    /// The confirm dialog: Ok and Cancel, then ConfirmDialogCallback.
    void DisplayConfirmUnlockDialog()
    {
        ShowFlowDialog({&ConfirmTitleText, &ConfirmText1, &ConfirmText2, true,
                        DialogSpriteToUse(ConfirmDialogSpriteType, ConfirmDialogSprite), DialogButtonsType::OkCancel,
                        ConfirmContentPrefab.get(), ConfirmContentAnimatorController, ConfirmContentShowsButtons},
                       &GameItemButton::ConfirmDialogCallback);
    }
    /// The announcement: Ok, then UnlockedDialogCallback, which completes the unlock.
    void DisplayUnlockDialog()
    {
        ShowFlowDialog({&UnlockTitleText, &UnlockText1, &UnlockText2, true,
                        DialogSpriteToUse(DialogSpriteType::FromGameItem, LocalisableSprite{}), DialogButtonsType::Ok,
                        UnlockContentPrefab.get(), UnlockContentAnimatorController, UnlockContentShowsButtons},
                       &GameItemButton::UnlockedDialogCallback);
    }

    /// On Ok: the announcement when ShowUnlockWindow, else the unlock itself.
    void ConfirmDialogCallback(DialogInstance& dialogInstance)
    {
        if (dialogInstance.DialogResult != UI::Dialogs::Components::DialogResultType::Ok)
            return;
        if (ShowUnlockWindow)
            DisplayUnlockDialog();
        else
            ProcessUnlock();
    }
    /// Completes the unlock whatever the result.
    void UnlockedDialogCallback(DialogInstance& dialogInstance)
    {
        (void)dialogInstance;
        ProcessUnlock();
    }

    /// Raises the manager's Unlocked event (this button unlocks and presents the item), takes
    /// the price from the player and writes the player. An item unlocked meanwhile (by another
    /// menu's purchase) costs nothing.
    virtual void ProcessUnlock()
    {
        T* item = this->template GetGameItem<T>();
        if (!item || item->IsUnlocked())
            return;
        if (Manager* manager = GetGameItemManager())
            manager->Unlocked.Invoke(item);
        Components::UnlockGameItemButton::UnlockIfStillLocked(*item);
        if (Players::ObjectModel::Player* player = Components::GameItemButton::GamePlayer()) {
            player->RemoveCoins(item->ValueToUnlock);
            player->UpdatePlayerPrefs();
        }
    }

    /// The picture `spriteType` gives for this button's item.
    Engine::Sprite* DialogSpriteToUse(DialogSpriteType spriteType, const LocalisableSprite& localisableSprite)
    {
        return Components::UnlockGameItemButton::DialogSpriteToUse(spriteType, localisableSprite, this->GetGameItem());
    }

    /// Adds the designer fields and callable methods to a concrete button's registration.
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("LegacyDisplayMode", &GameItemButton::LegacyDisplayMode)
            .Field("SelectionMode", &GameItemButton::SelectionMode)
            .Field("ClickUnlockedSceneToLoad", &GameItemButton::ClickUnlockedSceneToLoad)
            .Field("CoinColorCanUnlock", &GameItemButton::CoinColorCanUnlock)
            .Field("CoinColorCantUnlock", &GameItemButton::CoinColorCantUnlock)
            .Field("ClickToUnlock", &GameItemButton::ClickToUnlock)
            .Field("DisplayImage", &GameItemButton::DisplayImage)
            .Field("ValueToUnlockAmount", &GameItemButton::ValueToUnlockAmount)
            .Field("HighlightGameObject", &GameItemButton::HighlightGameObject)
            .Field("LockGameObject", &GameItemButton::LockGameObject)
            .Field("HighScoreGameObject", &GameItemButton::HighScoreGameObject)
            .Field("ValueToUnlockGameObject", &GameItemButton::ValueToUnlockGameObject)
            .Field("LoadSpriteFromResources", &GameItemButton::LoadSpriteFromResources)
            .Field("ShowConfirmWindow", &GameItemButton::ShowConfirmWindow)
            .Field("ConfirmTitleText", &GameItemButton::ConfirmTitleText)
            .Field("ConfirmText1", &GameItemButton::ConfirmText1)
            .Field("ConfirmText2", &GameItemButton::ConfirmText2)
            .Field("ConfirmDialogSpriteType", &GameItemButton::ConfirmDialogSpriteType)
            .Field("ConfirmDialogSprite", &GameItemButton::ConfirmDialogSprite)
            .Field("ConfirmContentPrefab", &GameItemButton::ConfirmContentPrefab)
            .Field("ConfirmContentAnimatorController", &GameItemButton::ConfirmContentAnimatorController)
            .Field("ConfirmContentShowsButtons", &GameItemButton::ConfirmContentShowsButtons)
            .Field("ShowUnlockWindow", &GameItemButton::ShowUnlockWindow)
            .Field("UnlockTitleText", &GameItemButton::UnlockTitleText)
            .Field("UnlockText1", &GameItemButton::UnlockText1)
            .Field("UnlockText2", &GameItemButton::UnlockText2)
            .Field("UnlockContentPrefab", &GameItemButton::UnlockContentPrefab)
            .Field("UnlockContentAnimatorController", &GameItemButton::UnlockContentAnimatorController)
            .Field("UnlockContentShowsButtons", &GameItemButton::UnlockContentShowsButtons)
            .Field("ShowNotEnoughCoinsWindow", &GameItemButton::ShowNotEnoughCoinsWindow)
            .Field("NotEnoughCoinsTitleText", &GameItemButton::NotEnoughCoinsTitleText)
            .Field("NotEnoughCoinsText1", &GameItemButton::NotEnoughCoinsText1)
            .Field("NotEnoughCoinsText2", &GameItemButton::NotEnoughCoinsText2)
            .Field("NotEnoughCoinsDialogSpriteType", &GameItemButton::NotEnoughCoinsDialogSpriteType)
            .Field("NotEnoughCoinsDialogSprite", &GameItemButton::NotEnoughCoinsDialogSprite)
            .Field("NotEnoughCoinsContentPrefab", &GameItemButton::NotEnoughCoinsContentPrefab)
            .Field("NotEnoughCoinsContentAnimatorController", &GameItemButton::NotEnoughCoinsContentAnimatorController)
            .Field("NotEnoughCoinsContentShowsButtons", &GameItemButton::NotEnoughCoinsContentShowsButtons)
            .Method("OnClick", &GameItemButton::OnClick)
            .Method("SetupDisplay", &GameItemButton::SetupDisplay)
            .Method("Unlock", &GameItemButton::Unlock);
    }

    using Base::GetGameItemManager;

protected:
    /// `localisationBase` gives the default dialog keys: base + ".Unlock.Title" and so on.
    explicit GameItemButton(std::string localisationBase) : _localisationBase(std::move(localisationBase))
    {
        ConfirmTitleText = LocalisableText::CreateLocalised(_localisationBase + ".Unlock.Title");
        ConfirmText1 = LocalisableText::CreateLocalised(_localisationBase + ".Unlock.Confirm.Text1");
        UnlockTitleText = LocalisableText::CreateLocalised(_localisationBase + ".Unlock.Title");
        UnlockText1 = LocalisableText::CreateLocalised(_localisationBase + ".Unlock.New.Text1");
        UnlockText2 = LocalisableText::CreateLocalised(_localisationBase + ".Unlock.New.Text2");
        NotEnoughCoinsTitleText = LocalisableText::CreateLocalised(_localisationBase + ".Unlock.Title");
        NotEnoughCoinsText1 = LocalisableText::CreateLocalised(_localisationBase + ".Unlock.NotEnoughCoins");
    }

private:
    /// The button flow after a click on a locked coin-unlockable item.
    void StartCoinUnlock(const ObjectModel::GameItem& item)
    {
        const Players::ObjectModel::Player* player = Components::GameItemButton::GamePlayer();
        if (!player || player->Coins() < item.ValueToUnlock) {
            if (ShowNotEnoughCoinsWindow)
                DisplayNotEnoughCoinsDialog();
            return;
        }
        if (ShowConfirmWindow)
            DisplayConfirmUnlockDialog();
        else if (ShowUnlockWindow)
            DisplayUnlockDialog();
        else
            ProcessUnlock();
    }

    void ShowFlowDialog(const Components::UnlockGameItemButton::DialogSettings& settings,
                        void (GameItemButton::*callback)(DialogInstance&))
    {
        std::function<void(DialogInstance&)> done;
        if (callback)
            // The button may be gone (a scene change) by the time the dialog closes.
            done = [self = Engine::Ref<GameItemButton>(this), callback](DialogInstance& dialog) {
                if (GameItemButton* button = self.get())
                    (button->*callback)(dialog);
            };
        m_openDialog = Engine::Ref<DialogInstance>(
            Components::UnlockGameItemButton::ShowDialog(settings, this->GetGameItem(), std::move(done)));
    }

    std::string _localisationBase;
    GameObjects::AnchoredRef<Manager> m_manager;
    int32_t m_unlockedSubscription = 0;
    int32_t m_selectedSubscription = 0;
    Messaging::Components::AbstractClasses::MessageListenerSlot m_localisationSlot;
    Messaging::Components::AbstractClasses::MessageListenerSlot m_coinsSlot;
    Engine::Ref<Engine::Button> m_clickButton;
    int32_t m_clickListener = 0;
    Engine::Ref<DialogInstance> m_openDialog;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
