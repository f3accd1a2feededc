/*
 * Feeds the framework's types into the reflection registry, one call after another in a fixed
 * order. Most calls go to a static RegisterType of the class itself, which knows its base, fields
 * and methods; this list decides only when that happens. It runs from localisation and the game
 * item kinds through contexts, dialogs and the action and condition bases to the many components.
 * The calls are unconditional and report nothing back, so a class left out still compiles and
 * simply never reaches the registry from here.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObject.h"
#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"
#include "Brantel/GameObjects/Components/AbstractClasses/RunOnce.h"
#include "Brantel/GameObjects/Components/AutoDestructWhenNoChildren.h"
#include "Brantel/GameObjects/Components/EnableBasedUponFlag.h"
#include "Brantel/GameObjects/Components/EnableComponentOnce.h"
#include "Brantel/GameObjects/Components/EnableGameObjectOnce.h"
#include "Brantel/GameObjects/Components/SetBoolOnce.h"
#include "Brantel/GameObjects/Components/SetTriggerOnce.h"
#include "Brantel/GameStructure/Game/Components/ConditionalAction.h"
#include "Brantel/GameStructure/Game/Components/RunGameActions.h"
#include "Brantel/GameStructure/Game/Components/CoinCollider.h"
#include "Brantel/GameStructure/Game/Components/CollisionHandler.h"
#include "Brantel/GameStructure/Game/Components/GenericCollider.h"
#include "Brantel/GameStructure/Game/Components/HealthCollider.h"
#include "Brantel/GameStructure/Game/Components/LoseLevelCollider.h"
#include "Brantel/GameStructure/Game/Components/PointsCollider.h"
#include "Brantel/GameStructure/Game/Components/StarCollider.h"
#include "Brantel/GameStructure/Game/Components/WinLevelCollider.h"
#include "Brantel/GameStructure/Game/GameActions/Audio/GameActionPlayAudioClip.h"
#include "Brantel/GameStructure/Game/GameActions/Cistrel/GameActionAddPooledItem.h"
#include "Brantel/GameStructure/Game/GameActions/Cistrel/GameActionCistrelInformation.h"
#include "Brantel/GameStructure/Game/GameActions/GameItem/GameActionGameItemChangeCounterAmount.h"
#include "Brantel/GameStructure/Game/GameActions/GameItem/GameActionGameItemSetCounterAmount.h"
#include "Brantel/GameStructure/Game/GameActions/GameItem/GameActionGameItemUnlock.h"
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionDestroyGameObject.h"
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionDisableGameObject.h"
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionEnableGameObject.h"
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionInstantiatePrefab.h"
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionPhysics2DRigidbodyType.h"
#include "Brantel/GameStructure/Game/GameActions/Hierarchy/GameActionSwapGameObjects.h"
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionChangeLevelCoins.h"
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionChangeLevelScore.h"
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionLoseLevel.h"
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionWinLevel.h"
#include "Brantel/GameStructure/Game/GameActions/Level/GameActionWinStar.h"
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerCoins.h"
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerHealth.h"
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerLives.h"
#include "Brantel/GameStructure/Game/GameActions/Player/GameActionChangePlayerScore.h"
#include "Brantel/GameStructure/Game/GameActions/UI/GameActionSetButtonInteractableState.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameObjectToGameObjectAnimation.h"

#include "Brantel/GameStructure/Characters/Components/CharacterGameItemContext.h"
#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Components/DistanceWeight.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerCoins.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerScore.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerLives.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionPlayerHealth.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionLevelCoins.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionLevelScore.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionLevelUnlocked.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCoins.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemScore.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCounterAmount.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCounterAmountBest.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemUnlocked.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCanUnlockWithCoins.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemCanUnlockWithCompletion.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemPlayerHasCoinsToUnlock.h"
#include "Brantel/GameStructure/Game/GameConditions/GameConditionGameItemMatchesGameItem.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionTarget.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContext.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableType.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableTypeCounter.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionBool.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionInt.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionFloat.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContext.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableType.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeBool.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeInt.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableTypeCounter.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameCondition.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseSelectableTypeRunnableCounter.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemExtension.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemManager.h"
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"
#include "Brantel/GameStructure/Levels/Components/LevelGameItemContext.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/GameStructure/Players/Components/PlayerGameItemContext.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/Worlds/Components/WorldGameItemContext.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"
#include "Brantel/Localisation/LocalisationTypes.h"
#include "Brantel/Social/Components/ShowGameFeedback.h"
#include "Brantel/GameStructure/GameItems/Components/SetTransformModes.h"
#include "Brantel/GameStructure/GameItems/Components/SetImageFillFromCounter.h"
#include "Brantel/GameStructure/GameItems/Components/SetCounter.h"
#include "Brantel/GameStructure/Levels/Components/LevelSetters.h"
#include "Brantel/GameStructure/Worlds/Components/WorldSetters.h"
#include "Brantel/GameStructure/Players/Components/PlayerSetters.h"
#include "Brantel/GameStructure/Characters/Components/CharacterSetters.h"
#include "Brantel/GameStructure/GameItems/Components/ChangeCounterOverTime.h"
#include "Brantel/GameStructure/Levels/Components/LevelPrefabs.h"
#include "Brantel/GameStructure/Worlds/Components/WorldPrefabs.h"
#include "Brantel/GameStructure/Characters/Components/CharacterPrefabs.h"
#include "Brantel/GameStructure/Players/Components/PlayerPrefabs.h"
#include "Brantel/UI/Other/Components/AbstractClasses/UpdateModeType.h"
#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemCounter.h"
#include "Brantel/GameStructure/GameItems/Components/ShowCounter.h"
#include "Brantel/GameStructure/Levels/Components/ShowLevelCounter.h"
#include "Brantel/GameStructure/Worlds/Components/ShowWorldCounter.h"
#include "Brantel/GameStructure/Players/Components/ShowPlayerCounter.h"
#include "Brantel/GameStructure/Characters/Components/ShowCharacterCounter.h"
#include "Brantel/GameStructure/Levels/Components/ShowLevelInfo.h"
#include "Brantel/GameStructure/Worlds/Components/ShowWorldInfo.h"
#include "Brantel/GameStructure/Characters/Components/ShowCharacterInfo.h"
#include "Brantel/GameStructure/Players/Components/ShowPlayerInfo.h"
#include "Brantel/GameStructure/GenericGameItems/Components/ShowGenericGameItemInfo.h"
#include "Brantel/GameStructure/Players/Components/ShowCoins.h"
#include "Brantel/GameStructure/Players/Components/ShowScore.h"
#include "Brantel/GameStructure/Players/Components/ShowHighScore.h"
#include "Brantel/GameStructure/Players/Components/ShowLives.h"
#include "Brantel/GameStructure/Levels/Components/ShowLevelCoins.h"
#include "Brantel/GameStructure/Levels/Components/ShowLevelScore.h"
#include "Brantel/GameStructure/Levels/Components/ShowLevelHighScore.h"
#include "Brantel/UI/Dialogs/Components/DialogCallbackShowButtons.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Brantel/UI/Dialogs/Components/DialogShowAnimation.h"
#include "Brantel/UI/Dialogs/Components/GameOver.h"
#include "Brantel/UI/Dialogs/Components/PauseWindow.h"
#include "Brantel/UI/Dialogs/Components/Settings.h"
#include "Brantel/UI/Dialogs/Components/ShowDialogOnce.h"
#include "Brantel/Advertising/VideoAds/Components/OnButtonClickWatchAdvertForCoins.h"
#include "Brantel/Advertising/VideoAds/Components/ShowAdvert.h"
#include "Brantel/Debugging/Components/DestroyUnlessDebugBuild.h"
#include "Brantel/Debugging/Components/DummyGameLoop.h"
#include "Brantel/Debugging/Components/LogToDisk.h"
#include "Brantel/Debugging/Components/LogToScreen.h"
#include "Brantel/FreePrize/Components/EnableIfPrizeAvailable.h"
#include "Brantel/FreePrize/Components/FreePrizeManager.h"
#include "Brantel/FreePrize/Components/OnButtonClickShowFreePrizeDialog.h"
#include "Brantel/FreePrize/Components/TimeToFreePrizeDisplay.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/Components/UnlockGameItemButton.h"
#include "Brantel/GameStructure/Levels/Components/LevelButtons.h"
#include "Brantel/GameStructure/Worlds/Components/WorldButtons.h"
#include "Brantel/GameStructure/Characters/Components/CharacterButtons.h"
#include "Brantel/GameStructure/Players/Components/PlayerButtons.h"
#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemButtons.h"
#include "Brantel/GameStructure/Levels/Components/StarsWonHandlers.h"
#include "Brantel/GameStructure/Levels/Components/StarIcons.h"
#include "Brantel/GameStructure/Players/Components/LivesAndHealth.h"
#include "Brantel/GameStructure/Players/Components/ShowHealthImage.h"
#include "Brantel/GameStructure/Players/Components/LivesIcons.h"
#include "Brantel/Audio/Components/CopyBackgroundVolume.h"
#include "Brantel/Audio/Components/CopyGlobalEffectVolume.h"
#include "Brantel/Audio/Components/StartStopBackgroundMusic.h"
#include "Brantel/Display/Components/AutoDestructWhenParticleSystemFinished.h"
#include "Brantel/Display/Components/GradientBackground.h"
#include "Brantel/Display/Components/LevelOfDetail.h"
#include "Brantel/Display/Components/ParticlePlayer.h"
#include "Brantel/Display/Components/SetAnimatorStartValues.h"
#include "Brantel/Display/Components/ScrollMaterialComponent.h"
#include "Brantel/Display/Components/SetCubeUvs.h"
#include "Brantel/Display/Components/SetQuadUvs.h"
#include "Brantel/Display/Components/SetSortingLayer.h"
#include "Brantel/Display/Placement/Components/AlignScreenBounds.h"
#include "Brantel/Display/Placement/Components/CenterInCamera.h"
#include "Brantel/Display/Placement/Components/FixedMovement.h"
#include "Brantel/Display/Placement/Components/FixedRotation.h"
#include "Brantel/Display/Placement/Components/LookAtTransform.h"
#include "Brantel/Display/Placement/Components/MoveWithTransform.h"
#include "Brantel/Display/Placement/Components/ObjectDestroyer.h"
#include "Brantel/Input/Components/OnButtonLoadScene.h"
#include "Brantel/Input/Components/OnEscape.h"
#include "Brantel/Input/Components/OnMouseClickOrTap.h"
#include "Brantel/GameStructure/GameItems/Components/SetColorFromCounter.h"
#include "Brantel/GameStructure/Levels/Components/SetGradientBackgroundFromLevelVariable.h"
#include "Brantel/GameStructure/Worlds/Components/SetGradientBackgroundFromWorldVariable.h"
#include "Brantel/GameStructure/Characters/Components/SetGradientBackgroundFromCharacterVariable.h"
#include "Brantel/GameStructure/Players/Components/SetGradientBackgroundFromPlayerVariable.h"
#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickExit.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickLoadScene.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickLoadUrl.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickPauseLevel.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickShowSettings.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickSwapDialogInstance.h"
#include "Brantel/Localisation/Components/EnableIfLanguage.h"
#include "Brantel/Localisation/Components/EnableIfMultipleLanguages.h"
#include "Brantel/Localisation/Components/LocaliseImage.h"
#include "Brantel/Localisation/Components/LocaliseSpriteRenderer.h"
#include "Brantel/Localisation/Components/LocaliseText.h"
#include "Brantel/Localisation/Components/OnButtonClickSetLanguage.h"
#include "Brantel/Social/Components/EnableBasedUponPlayed.h"
#include "Brantel/UI/Buttons/Components/AbstractClasses/SyncState.h"
#include "Brantel/UI/Buttons/Components/SyncStateImageColors.h"
#include "Brantel/UI/Buttons/Components/SyncStateTextColors.h"
#include "Brantel/UI/Other/Components/GradientText.h"
#include "Brantel/UI/Other/Components/GridlayoutSizeWidthToFill.h"
#include "Brantel/UI/Other/Components/MatchTextSizes.h"
#include "Brantel/UI/Other/Components/ScaleTextBasedOnScreenSize.h"
#include "Brantel/UI/Other/Components/ScrollRectEnsureVisible.h"
#include "Brantel/UI/Other/Components/TimeRemaining.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel {

// To add a type, include its header and put its call below the call of the base that it names in
// registry.Class. A type that names Engine::MonoBehaviour, such as StartStopBackgroundMusic,
// depends on no base from this list, whereas one built on SyncState belongs below SyncState's
// entry.
void RegisterBrantelTypes(Engine::TypeRegistry& registry)
{
    using namespace GameStructure;
    // The using directive lets Game, GameItems, Levels and their siblings be written without
    // GameStructure in front. Lookup treats such names as if they stood directly in Brantel, so a
    // namespace of the same name added there would make the short form ambiguous. Localisation
    // needs no such help. Note the plural RegisterTypes: this call covers a group, while the
    // localisation components have their own entries near the end.
    Localisation::LocalisationTypes::RegisterTypes(registry);
    Game::ObjectModel::GameConfiguration::RegisterType(registry);
    // Bases before the kinds derived from them, and the kinds before the components that name them.
    GameItems::ObjectModel::GameItemExtension::RegisterType(registry);
    // GameItem goes ahead of the five kinds below it: Player, Level, World, Character and
    // GenericGameItem. Many later blocks repeat that set of kinds, though not always in this order
    // and not always with all five.
    GameItems::ObjectModel::GameItem::RegisterType(registry);
    Players::ObjectModel::Player::RegisterType(registry);
    Levels::ObjectModel::Level::RegisterType(registry);
    Worlds::ObjectModel::World::RegisterType(registry);
    // Character is the kind to copy when looking for what a further kind would need: beyond this
    // entry it has a context, a counter, an info display, setters, buttons, a gradient setter and
    // prefab components, each in a separate block below.
    Characters::ObjectModel::Character::RegisterType(registry);
    GenericGameItems::ObjectModel::GenericGameItem::RegisterType(registry);
    // This is Brantel::GameStructure::GameManager, a class directly in that namespace, hence the
    // short name. The audio components read their volumes and the music source from its
    // Instance(), and the rewarded advert pays its Player().
    GameManager::RegisterType(registry);
    // The manager of the generic kind follows the kind itself. LevelManager, by contrast, has its
    // entry further down, after the conditions.
    GenericGameItems::Components::GenericGameItemManager::RegisterType(registry);
    // No header of this name is included above; the declaration arrives through another include.
    // Removing an include that looks unneeded can therefore break this line. The contexts of the
    // single kinds follow it, for levels, players, worlds and characters.
    GameItems::Components::GameItemContextBase::RegisterType(registry);
    Levels::Components::LevelGameItemContext::RegisterType(registry);
    Players::Components::PlayerGameItemContext::RegisterType(registry);
    Worlds::Components::WorldGameItemContext::RegisterType(registry);
    Characters::Components::CharacterGameItemContext::RegisterType(registry);
    // The shorter name goes first, and the Counter variant that extends it follows. Only the
    // Counter header is included by name, so this class too reaches the file through another
    // header.
    GameItems::Components::GameItemContextBaseSelectableTypeRunnable::RegisterType(registry);
    GameItems::Components::GameItemContextBaseSelectableTypeRunnableCounter::RegisterType(registry);
    UI::Dialogs::Components::DialogInstance::RegisterType(registry);
    // The rewarded advert uses this DialogManager, through IsActive and Instance, to tell the
    // player the outcome. Its component is registered here with the other basic dialog types, well
    // before the advert components.
    UI::Dialogs::Components::DialogManager::RegisterType(registry);
    UI::Dialogs::Components::ShowDialogOnce::RegisterType(registry);
    UI::Dialogs::Components::DialogCallbackShowButtons::RegisterType(registry);
    UI::Dialogs::Components::DialogShowAnimation::RegisterType(registry);
    // Not every dialog component is in this run: GameOver and PauseWindow share its namespace but
    // are registered after the conditions and LevelManager. Look in both places before adding a
    // dialog type, so as not to enter it twice.
    UI::Dialogs::Components::Settings::RegisterType(registry);
    // The only Social type up here; the four that depend on games or levels played are registered
    // near the end.
    Social::Components::ShowGameFeedback::RegisterType(registry);
    GameItems::Components::DistanceWeight::RegisterType(registry);
    // Actions and conditions: the bases, then the concrete classes.
    Game::ObjectModel::GameActionHelper::RegisterType(registry);
    Game::ObjectModel::GameConditionHelper::RegisterType(registry);
    // Of the concrete classes, only the conditions follow these bases directly. The concrete
    // actions come much further down, after RunGameActions and ConditionalAction. A new shared
    // base for actions belongs here, a new action there.
    Game::ObjectModel::GameAction::RegisterType(registry);
    Game::ObjectModel::GameCondition::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameActionTarget::RegisterType(registry);
    // This name and the two after it extend one another: the context, then its SelectableType
    // form, then SelectableTypeCounter. Anything placed among them has to stay below the class it
    // derives from.
    Game::ObjectModel::AbstractClasses::GameActionGameItemContext::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameActionGameItemContextSelectableType::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameActionGameItemContextSelectableTypeCounter::RegisterType(registry);
    // Bool, Int and Float are the plain value conditions. The selectable game item conditions
    // further down have Bool, Int and Counter forms instead, so the two sets match only in part.
    Game::ObjectModel::AbstractClasses::GameConditionBool::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameConditionInt::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameConditionFloat::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameConditionGameItemContext::RegisterType(registry);
    // The three variants below carry this name with a suffix added. A further variant goes after
    // this line, and before any concrete condition that would build on it.
    Game::ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableType::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeBool::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeInt::RegisterType(registry);
    Game::ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableTypeCounter::RegisterType(registry);
    // Sixteen concrete conditions start here: four on the player, three on the level and nine on a
    // game item. All of them stand below the twelve abstract classes above, so a new one can be
    // added anywhere in this run.
    Game::GameConditions::GameConditionPlayerCoins::RegisterType(registry);
    Game::GameConditions::GameConditionPlayerScore::RegisterType(registry);
    Game::GameConditions::GameConditionPlayerLives::RegisterType(registry);
    Game::GameConditions::GameConditionPlayerHealth::RegisterType(registry);
    // The level set is not a copy of the player set: it shares coins and score, has no lives or
    // health, and adds Unlocked.
    Game::GameConditions::GameConditionLevelCoins::RegisterType(registry);
    Game::GameConditions::GameConditionLevelScore::RegisterType(registry);
    Game::GameConditions::GameConditionLevelUnlocked::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemCoins::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemScore::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemCounterAmount::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemCounterAmountBest::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemUnlocked::RegisterType(registry);
    // The unlocking conditions are easy to mix up. CanUnlockWithCoins, CanUnlockWithCompletion and
    // PlayerHasCoinsToUnlock are three separate types, and so is the plain Unlocked above; none is
    // an alias of another.
    Game::GameConditions::GameConditionGameItemCanUnlockWithCoins::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemCanUnlockWithCompletion::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemPlayerHasCoinsToUnlock::RegisterType(registry);
    Game::GameConditions::GameConditionGameItemMatchesGameItem::RegisterType(registry);
    // LevelManager sits directly in Levels, not in Levels::Components like the other level
    // components, which is why its path is one step shorter.
    Levels::LevelManager::RegisterType(registry);
    UI::Dialogs::Components::GameOver::RegisterType(registry);
    UI::Dialogs::Components::PauseWindow::RegisterType(registry);
    // A free function and not a static member of a class. A search for "::RegisterType(" misses
    // this call, as it does RegisterSetTransformModes and LocalisationTypes::RegisterTypes, so
    // count those three separately when checking the list against the headers. It comes before the
    // counter displays below.
    UI::Other::Components::AbstractClasses::RegisterUpdateModeType(registry);
    // The abstract counter display goes first, followed by the general ShowCounter and then one
    // display each for level, world, player and character. Generic game items have no counter
    // display of their own here.
    GameItems::Components::AbstractClasses::ShowGameItemCounter::RegisterType(registry);
    GameItems::Components::ShowCounter::RegisterType(registry);
    Levels::Components::ShowLevelCounter::RegisterType(registry);
    Worlds::Components::ShowWorldCounter::RegisterType(registry);
    Players::Components::ShowPlayerCounter::RegisterType(registry);
    Characters::Components::ShowCharacterCounter::RegisterType(registry);
    // Unlike the counters, the info displays cover all five kinds, the generic one included. Each
    // is a class in its own kind's namespace, so a change to one kind's display is made there and
    // not in this list.
    Levels::Components::ShowLevelInfo::RegisterType(registry);
    Worlds::Components::ShowWorldInfo::RegisterType(registry);
    Characters::Components::ShowCharacterInfo::RegisterType(registry);
    Players::Components::ShowPlayerInfo::RegisterType(registry);
    GenericGameItems::Components::ShowGenericGameItemInfo::RegisterType(registry);
    // The player's displays carry no kind in their names, while the level's do: ShowCoins is the
    // player's and ShowLevelCoins the level's. The two sets share coins, score and high score;
    // only the player has ShowLives.
    Players::Components::ShowCoins::RegisterType(registry);
    Players::Components::ShowScore::RegisterType(registry);
    Players::Components::ShowHighScore::RegisterType(registry);
    Players::Components::ShowLives::RegisterType(registry);
    Levels::Components::ShowLevelCoins::RegisterType(registry);
    Levels::Components::ShowLevelScore::RegisterType(registry);
    Levels::Components::ShowLevelHighScore::RegisterType(registry);
    // Another free function that registers for a group. It runs before the setters of position,
    // rotation and scale below.
    GameItems::Components::RegisterSetTransformModes(registry);
    GameItems::Components::SetImageFillFromCounter::RegisterType(registry);
    GameItems::Components::SetCounter::RegisterType(registry);
    // The first of four blocks with the same five setters in the same order: image, sprite
    // renderer, position, rotation, scale. Level, world, player and character make twenty entries.
    // A setter added for one kind usually has to be considered for the other three, and each one
    // needs its own line. Their declarations come from headers named for a group, such as
    // LevelSetters.h, so searching the includes for a single class name finds nothing.
    Levels::Components::SetImageToLevelSprite::RegisterType(registry);
    Levels::Components::SetSpriteRendererToLevelSprite::RegisterType(registry);
    Levels::Components::SetPositionFromLevelVariable::RegisterType(registry);
    Levels::Components::SetRotationFromLevelVariable::RegisterType(registry);
    Levels::Components::SetScaleFromLevelVariable::RegisterType(registry);
    Worlds::Components::SetImageToWorldSprite::RegisterType(registry);
    Worlds::Components::SetSpriteRendererToWorldSprite::RegisterType(registry);
    Worlds::Components::SetPositionFromWorldVariable::RegisterType(registry);
    Worlds::Components::SetRotationFromWorldVariable::RegisterType(registry);
    Worlds::Components::SetScaleFromWorldVariable::RegisterType(registry);
    // SetLives and SetHealth are also in Players::Components, but they are not part of this
    // repeated set; they stand further down with the other lives and health types.
    Players::Components::SetImageToPlayerSprite::RegisterType(registry);
    Players::Components::SetSpriteRendererToPlayerSprite::RegisterType(registry);
    Players::Components::SetPositionFromPlayerVariable::RegisterType(registry);
    Players::Components::SetRotationFromPlayerVariable::RegisterType(registry);
    Players::Components::SetScaleFromPlayerVariable::RegisterType(registry);
    Characters::Components::SetImageToCharacterSprite::RegisterType(registry);
    Characters::Components::SetSpriteRendererToCharacterSprite::RegisterType(registry);
    Characters::Components::SetPositionFromCharacterVariable::RegisterType(registry);
    Characters::Components::SetRotationFromCharacterVariable::RegisterType(registry);
    Characters::Components::SetScaleFromCharacterVariable::RegisterType(registry);
    // GameObjects belongs directly to Brantel, unlike the similar names Game and GameItems, which
    // come from GameStructure. The three classes from AbstractClasses go first, ahead of the
    // concrete components of the same namespace.
    GameObjects::Components::AbstractClasses::RunOnState::RegisterType(registry);
    GameObjects::Components::AbstractClasses::RunOnce::RegisterType(registry);
    GameObjects::Components::AbstractClasses::EnableDisableGameObject::RegisterType(registry);
    GameObjects::Components::EnableBasedUponFlag::RegisterType(registry);
    GameObjects::Components::EnableComponentOnce::RegisterType(registry);
    GameObjects::Components::EnableGameObjectOnce::RegisterType(registry);
    GameObjects::Components::SetBoolOnce::RegisterType(registry);
    GameObjects::Components::SetTriggerOnce::RegisterType(registry);
    GameObjects::Components::AutoDestructWhenNoChildren::RegisterType(registry);
    // The two components that deal with actions and conditions are registered after both sets of
    // bases but before the concrete actions.
    Game::Components::RunGameActions::RegisterType(registry);
    Game::Components::ConditionalAction::RegisterType(registry);
    // This type lives in ObjectModel with the action bases, yet it is registered here, just ahead
    // of the concrete actions.
    Game::ObjectModel::GameObjectToGameObjectAnimation::RegisterType(registry);
    // Level is a namespace inside Game::GameActions here, not the class
    // Levels::ObjectModel::Level; Player and GameItem below are namespaces in the same way.
    // Twenty-two concrete actions begin here: five for the level, four for the player, two under
    // Cistrel, three for game items, six under Hierarchy and one each for audio and UI.
    Game::GameActions::Level::GameActionChangeLevelCoins::RegisterType(registry);
    Game::GameActions::Level::GameActionChangeLevelScore::RegisterType(registry);
    Game::GameActions::Level::GameActionWinStar::RegisterType(registry);
    Game::GameActions::Level::GameActionWinLevel::RegisterType(registry);
    Game::GameActions::Level::GameActionLoseLevel::RegisterType(registry);
    // The four player actions match the four player conditions above: coins, score, lives and
    // health. The level has no such match, since its conditions test for being unlocked while its
    // actions win or lose.
    Game::GameActions::Player::GameActionChangePlayerCoins::RegisterType(registry);
    Game::GameActions::Player::GameActionChangePlayerScore::RegisterType(registry);
    Game::GameActions::Player::GameActionChangePlayerLives::RegisterType(registry);
    Game::GameActions::Player::GameActionChangePlayerHealth::RegisterType(registry);
    Game::GameActions::Cistrel::GameActionCistrelInformation::RegisterType(registry);
    Game::GameActions::Cistrel::GameActionAddPooledItem::RegisterType(registry);
    Game::GameActions::GameItem::GameActionGameItemChangeCounterAmount::RegisterType(registry);
    Game::GameActions::GameItem::GameActionGameItemSetCounterAmount::RegisterType(registry);
    Game::GameActions::GameItem::GameActionGameItemUnlock::RegisterType(registry);
    // The header folders follow these namespaces. GameActionPhysics2DRigidbodyType is therefore
    // found under Hierarchy, not in a physics folder.
    Game::GameActions::Hierarchy::GameActionEnableGameObject::RegisterType(registry);
    Game::GameActions::Hierarchy::GameActionDisableGameObject::RegisterType(registry);
    Game::GameActions::Hierarchy::GameActionDestroyGameObject::RegisterType(registry);
    Game::GameActions::Hierarchy::GameActionPhysics2DRigidbodyType::RegisterType(registry);
    Game::GameActions::Hierarchy::GameActionInstantiatePrefab::RegisterType(registry);
    Game::GameActions::Hierarchy::GameActionSwapGameObjects::RegisterType(registry);
    // Audio and UI are namespaces within Game::GameActions in these two lines. Brantel::Audio and
    // Brantel::UI are different namespaces with their own entries in this function, so the full
    // path has to stay.
    Game::GameActions::Audio::GameActionPlayAudioClip::RegisterType(registry);
    Game::GameActions::UI::GameActionSetButtonInteractableState::RegisterType(registry);
    // CollisionHandler and GenericCollider come first, then the six colliders for one purpose
    // each: coins, points, stars, health, winning and losing.
    Game::Components::CollisionHandler::RegisterType(registry);
    Game::Components::GenericCollider::RegisterType(registry);
    Game::Components::CoinCollider::RegisterType(registry);
    Game::Components::PointsCollider::RegisterType(registry);
    Game::Components::StarCollider::RegisterType(registry);
    Game::Components::HealthCollider::RegisterType(registry);
    Game::Components::WinLevelCollider::RegisterType(registry);
    Game::Components::LoseLevelCollider::RegisterType(registry);
    // Both advert components name Engine::MonoBehaviour as their base.
    // OnButtonClickWatchAdvertForCoins only resembles the OnButtonClick family by name and binds
    // its click itself, so it may stand well above the registration of that family's base.
    Advertising::VideoAds::Components::ShowAdvert::RegisterType(registry);
    Advertising::VideoAds::Components::OnButtonClickWatchAdvertForCoins::RegisterType(registry);
    FreePrize::Components::FreePrizeManager::RegisterType(registry);
    FreePrize::Components::EnableIfPrizeAvailable::RegisterType(registry);
    FreePrize::Components::TimeToFreePrizeDisplay::RegisterType(registry);
    FreePrize::Components::OnButtonClickShowFreePrizeDialog::RegisterType(registry);
    // The debugging components are registered in every build, as no preprocessor condition
    // surrounds them. That includes DestroyUnlessDebugBuild, so the registry knows the same set of
    // types whatever the build.
    Debugging::Components::LogToDisk::RegisterType(registry);
    Debugging::Components::LogToScreen::RegisterType(registry);
    Debugging::Components::DummyGameLoop::RegisterType(registry);
    Debugging::Components::DestroyUnlessDebugBuild::RegisterType(registry);
    // The two general buttons, plain and unlocking, come before the versions for the single kinds.
    GameItems::Components::GameItemButton::RegisterType(registry);
    GameItems::Components::UnlockGameItemButton::RegisterType(registry);
    // For level, world, character and generic items, each button is followed by the class that
    // creates a set of them, so the Create entry stands below the button it is named after.
    Levels::Components::LevelButton::RegisterType(registry);
    Levels::Components::CreateLevelButtons::RegisterType(registry);
    Worlds::Components::WorldButton::RegisterType(registry);
    Worlds::Components::CreateWorldButtons::RegisterType(registry);
    Characters::Components::CharacterButton::RegisterType(registry);
    Characters::Components::CreateCharacterButtons::RegisterType(registry);
    // The player has a button but neither a Create class nor an unlock button, so the gap in this
    // run and in the next one is not an omission from the list.
    Players::Components::PlayerButton::RegisterType(registry);
    GenericGameItems::Components::GenericGameItemButton::RegisterType(registry);
    GenericGameItems::Components::CreateGenericGameItemButtons::RegisterType(registry);
    // The unlock buttons form a second run after all the plain buttons, in the same order of
    // kinds: level, world, character, generic.
    Levels::Components::UnlockLevelButton::RegisterType(registry);
    Worlds::Components::UnlockWorldButton::RegisterType(registry);
    Characters::Components::UnlockCharacterButton::RegisterType(registry);
    GenericGameItems::Components::UnlockGenericGameItemButton::RegisterType(registry);
    // The star types come from two headers, StarsWonHandlers.h and StarIcons.h, neither of which
    // is named after a class registered here. The two handlers differ in being for coins and for
    // score, and each needs its own entry.
    Levels::Components::StarsWonHandlerCoins::RegisterType(registry);
    Levels::Components::StarsWonHandlerScore::RegisterType(registry);
    Levels::Components::EnableBasedUponNumberOfStarsWon::RegisterType(registry);
    Levels::Components::CreateStarIcons::RegisterType(registry);
    // Lives and health types are registered together though they come from three headers:
    // LivesAndHealth.h, ShowHealthImage.h and LivesIcons.h. EnableBasedUponNumberOfLives has a
    // counterpart for stars in Levels::Components, just above.
    Players::Components::SetLives::RegisterType(registry);
    Players::Components::SetHealth::RegisterType(registry);
    Players::Components::DecreaseLivesWhenHealthIsZero::RegisterType(registry);
    Players::Components::ShowHealthImage::RegisterType(registry);
    Players::Components::CreateLivesIcons::RegisterType(registry);
    Players::Components::EnableBasedUponNumberOfLives::RegisterType(registry);
    Players::Components::OnLifeLostEnableGameobject::RegisterType(registry);
    // GradientBackground goes before its SplitMiddle variant, which has no include of its own
    // name, and before the four components further down that set a gradient from a level, world,
    // character or player variable.
    Display::Components::GradientBackground::RegisterType(registry);
    Display::Components::GradientBackgroundSplitMiddle::RegisterType(registry);
    // The next seven types are one namespace deeper, in Display::Placement::Components. The
    // remaining Display::Components types resume after them, so that namespace appears in two
    // separate runs.
    Display::Placement::Components::MoveWithTransform::RegisterType(registry);
    Display::Placement::Components::LookAtTransform::RegisterType(registry);
    Display::Placement::Components::FixedMovement::RegisterType(registry);
    Display::Placement::Components::FixedRotation::RegisterType(registry);
    Display::Placement::Components::CenterInCamera::RegisterType(registry);
    Display::Placement::Components::AlignScreenBounds::RegisterType(registry);
    Display::Placement::Components::ObjectDestroyer::RegisterType(registry);
    Display::Components::LevelOfDetail::RegisterType(registry);
    Display::Components::ScrollMaterialComponent::RegisterType(registry);
    Display::Components::SetQuadUvs::RegisterType(registry);
    Display::Components::SetCubeUvs::RegisterType(registry);
    Display::Components::SetSortingLayer::RegisterType(registry);
    // Not to be confused with AutoDestructWhenNoChildren, which is registered earlier from
    // GameObjects::Components; the two share only the beginning of their names.
    Display::Components::AutoDestructWhenParticleSystemFinished::RegisterType(registry);
    Display::Components::ParticlePlayer::RegisterType(registry);
    Display::Components::SetAnimatorStartValues::RegisterType(registry);
    // This class and CopyGlobalEffectVolume are built on the RunOnMessage template but register
    // Engine::MonoBehaviour as their base. No instance of the template therefore has to be
    // registered before them.
    Audio::Components::CopyBackgroundVolume::RegisterType(registry);
    Audio::Components::CopyGlobalEffectVolume::RegisterType(registry);
    // Its RegisterType also registers the nested ModeType enum, ahead of the class that uses it,
    // so the enum needs no line here.
    Audio::Components::StartStopBackgroundMusic::RegisterType(registry);
    // Input means Brantel::Input inside this namespace. The Engine::Input that other code polls
    // for axes is a different name and has to be written in full. The LoadScene and LoadLevel
    // forms follow the plain one, and all three are served by a single include.
    Input::Components::OnMouseClickOrTap::RegisterType(registry);
    Input::Components::OnMouseClickOrTapLoadScene::RegisterType(registry);
    Input::Components::OnMouseClickOrTapLoadLevel::RegisterType(registry);
    // This is not the OnButtonClickLoadScene of UI::Buttons::Components, which is registered
    // further down; the two names differ by one word and both types are in the registry.
    Input::Components::OnButtonLoadScene::RegisterType(registry);
    // OnEscape.h supplies the four escape components, and no class called plain OnEscape is
    // registered.
    Input::Components::OnEscapeLoadScene::RegisterType(registry);
    Input::Components::OnEscapeLoadLevel::RegisterType(registry);
    Input::Components::OnEscapeQuit::RegisterType(registry);
    Input::Components::OnEscapePauseLevel::RegisterType(registry);
    // One header, SetColorFromCounter.h, stands behind three targets: image, sprite renderer and
    // text. A further target needs a line of its own here even if it is declared in that same
    // header.
    GameItems::Components::SetImageColorFromCounter::RegisterType(registry);
    GameItems::Components::SetSpriteRendererColorFromCounter::RegisterType(registry);
    GameItems::Components::SetTextColorFromCounter::RegisterType(registry);
    // One class for each of level, world, character and player, each in its own kind's namespace.
    // They come after GradientBackground, and generic items have none.
    Levels::Components::SetGradientBackgroundFromLevelVariable::RegisterType(registry);
    Worlds::Components::SetGradientBackgroundFromWorldVariable::RegisterType(registry);
    Characters::Components::SetGradientBackgroundFromCharacterVariable::RegisterType(registry);
    Players::Components::SetGradientBackgroundFromPlayerVariable::RegisterType(registry);
    GameItems::Components::ChangeCounterOverTime::RegisterType(registry);
    // The prefab components come as two runs of four, Show and then Instantiate, both in the order
    // level, world, character, player. A kind added to one run is easily forgotten in the other,
    // and the compiler will not point it out.
    Levels::Components::ShowLevelPrefab::RegisterType(registry);
    Worlds::Components::ShowWorldPrefab::RegisterType(registry);
    Characters::Components::ShowCharacterPrefab::RegisterType(registry);
    Players::Components::ShowPlayerPrefab::RegisterType(registry);
    Levels::Components::InstantiateLevelPrefab::RegisterType(registry);
    Worlds::Components::InstantiateWorldPrefab::RegisterType(registry);
    Characters::Components::InstantiateCharacterPrefab::RegisterType(registry);
    Players::Components::InstantiatePlayerPrefab::RegisterType(registry);
    // The abstract button base comes first and the six concrete click components follow it. A new
    // one goes below this line.
    UI::Buttons::Components::AbstractClasses::OnButtonClick::RegisterType(registry);
    UI::Buttons::Components::OnButtonClickExit::RegisterType(registry);
    UI::Buttons::Components::OnButtonClickLoadScene::RegisterType(registry);
    UI::Buttons::Components::OnButtonClickLoadUrl::RegisterType(registry);
    UI::Buttons::Components::OnButtonClickSwapDialogInstance::RegisterType(registry);
    UI::Buttons::Components::OnButtonClickPauseLevel::RegisterType(registry);
    UI::Buttons::Components::OnButtonClickShowSettings::RegisterType(registry);
    // This component shares its name with Localisation::LocaliseText, the class whose static Get
    // and Format supply the advert dialogs' texts. The Components part of the path tells them
    // apart, and their headers sit in different folders under the same file name.
    Localisation::Components::LocaliseText::RegisterType(registry);
    Localisation::Components::LocaliseImage::RegisterType(registry);
    Localisation::Components::LocaliseSpriteRenderer::RegisterType(registry);
    Localisation::Components::EnableIfLanguage::RegisterType(registry);
    Localisation::Components::EnableIfMultipleLanguages::RegisterType(registry);
    Localisation::Components::OnButtonClickSetLanguage::RegisterType(registry);
    // These four cover two choices, modulus or number and games or levels, with one class for each
    // combination. All come from EnableBasedUponPlayed.h, so a fifth rule would need a line here
    // but perhaps no new include.
    Social::Components::EnableBasedUponModulusOfGamesPlayed::RegisterType(registry);
    Social::Components::EnableBasedUponModulusOfLevelsPlayed::RegisterType(registry);
    Social::Components::EnableBasedUponNumberOfGamesPlayed::RegisterType(registry);
    Social::Components::EnableBasedUponNumberOfLevelsPlayed::RegisterType(registry);
    // SyncState is the abstract part and precedes the image and text colour versions.
    UI::Buttons::Components::AbstractClasses::SyncState::RegisterType(registry);
    UI::Buttons::Components::SyncStateImageColors::RegisterType(registry);
    UI::Buttons::Components::SyncStateTextColors::RegisterType(registry);
    // The rest of UI::Other::Components. Its UpdateModeType is not here but much earlier, ahead of
    // the counter displays.
    UI::Other::Components::GradientText::RegisterType(registry);
    UI::Other::Components::GridlayoutSizeWidthToFill::RegisterType(registry);
    UI::Other::Components::MatchTextSizes::RegisterType(registry);
    UI::Other::Components::ScaleTextBasedOnScreenSize::RegisterType(registry);
    UI::Other::Components::ScrollRectEnsureVisible::RegisterType(registry);
    // The last entry. A new type whose bases are all registered above can be added after it
    // without disturbing the order.
    UI::Other::Components::TimeRemaining::RegisterType(registry);
}

} // namespace Brantel
