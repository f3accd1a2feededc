#pragma once
// The end-of-level window: applies the level's result (score and coins to the player, the
// progression rules for a win), fills in the template's result sections, saves, and offers the
// rating prompt at the configured play count. Opened by the level manager; the template's own
// buttons call Continue and Retry.
//
// On the root of a dialog template with a DialogInstance. Looked up by name below it (inactive
// included, each optional unless stars are shown): "Lost", "GameWon", "WorldWon", "LevelWon",
// "Won", "AchievementText", "Stars" with "Star1".."Star3" (each with "NotWon" and "Won") and
// "StarWon", "Time"/"TimeResult", "Coins"/"CoinsResult", "Score"/"ScoreResult", "TargetCoins".

#include "Brantel/GameObjects/Components/Singleton.h"
#include "Brantel/Messaging/BaseMessage.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {

class GameOver : public GameObjects::Components::Singleton<GameOver> {
public:
    enum class CopyType : int32_t { None = 0, Always = 1, OnWin = 2 };
    enum class ResetTimeScaleType : int32_t { None = 0, Close = 1, OnDestroy = 2 };

    // Designer settings ------------------------------------------------------------------
    /// Prefix of the window's localisation keys (".Achievement", ".ScoreResult", ...).
    std::string LocalisationBase = "GameOver";
    /// The game manager's TimesPlayedForRatingPrompt at which the rating prompt is offered;
    /// -1 never matches.
    int32_t TimesPlayedBeforeRatingPrompt = -1;
    bool ShowStars = true;
    bool ShowTime = true;
    bool ShowCoins = true;
    bool ShowScore = true;
    /// Scene Continue loads (under the game's identifier base).
    std::string ContinueScene = "Menu";
    /// When the level's score is added to the player's.
    CopyType UpdatePlayerScore = CopyType::None;
    /// When the level's coins are added to the player's.
    CopyType UpdatePlayerCoins = CopyType::None;
    /// Change the time scale to TimeScale while shown.
    bool PauseWhenShown = false;
    float TimeScale = 1.0f;
    /// When the time scale from before the window is put back.
    ResetTimeScaleType ResetTimeScale = ResetTimeScaleType::Close;
    /// The dialog on this object, taken at set-up.
    Engine::Ref<Components::DialogInstance> DialogInstance;

    // Operations -------------------------------------------------------------------------
    /// Applies the result of the selected level, fills in and shows the window.
    virtual void Show(bool isWon);
    /// Stars won in this play as a bit set: the level's StarsWon less those it had at start.
    virtual int32_t GetNewStarsWon();
    /// Shows one star as won or not, and plays its animation when it was won just now.
    void StarWon(int32_t starsWon, int32_t newStarsWon, Engine::GameObject* starGameObject, int32_t bitMask);
    /// Refreshes the "TargetCoins" hint from the player's coins.
    void UpdateNeededCoins();
    /// Loads ContinueScene.
    void Continue();
    /// Loads the current scene again.
    void Retry();

    /// The time shown in "TimeResult": minutes within the hour and seconds, two digits each.
    static std::string FormatElapsed(std::chrono::seconds elapsed);
    /// The current scene's name without the game's identifier base, for reloading it.
    static std::string CurrentSceneWithoutIdentifierBase();

    void GameSetup() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool OnPlayerCoinsChanged(Messaging::BaseMessage& message);
    Engine::GameObject* Find(std::string_view name) const;
    /// Formats LocalisationBase + suffix; the key itself when it has no text.
    std::string FormatOrKey(const std::string& suffix, const std::vector<Text::FormatArgument>& arguments) const;
    void RestoreTimeScaleOnClose();

    float _oldTimeScale = 0;
    bool m_timeScaleChanged = false;
    bool m_listening = false;
};

} // namespace Brantel::UI::Dialogs::Components
