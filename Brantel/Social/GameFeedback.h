#pragma once
// The rating prompt: asks the player, in a dialog, to rate the game, opens the store page of
// the running platform, and remembers in the preferences store whether the player has rated
// or been asked. Create one where needed; its state lives in the store.

#include <cstdint>

namespace Brantel::UI::Dialogs::Components {
class DialogInstance;
}

namespace Brantel::Social {

class GameFeedback {
public:
    /// Reads both flags and writes them back, so a fresh install has both keys.
    GameFeedback();

    /// Stored as the int "HasRated"; writing commits at once.
    bool HasRated() const { return m_hasRated; }
    void SetHasRated(bool value);
    /// Stored as the int "HasAskedToRate"; writing commits at once.
    bool HasAskedToRate() const { return m_hasAskedToRate; }
    void SetHasAskedToRate(bool value);

    void Reset();

    /// Asks whether the player likes the game (Yes/No); yes leads to the store page.
    void GameFeedbackUnsureIfTheyLike();
    /// Asks the player to rate the game (Ok leads to the store page).
    void GameFeedbackAssumeTheyLike();
    /// Asks with the "GameFeedbackDialog" template's own buttons; its custom button puts the
    /// prompt off by restarting the game manager's rating count.
    void GameFeedbackAssumeTheyLikeOptional();

    /// Opens the store page for the running platform; iOS and Android mark the game as rated.
    void OpenRatingPage();

private:
    // Dialog callbacks take the state from the store again: the object that showed the
    // dialog is usually gone when the player answers.
    static void LikeCallback(UI::Dialogs::Components::DialogInstance& dialog);
    static void RateCallback(UI::Dialogs::Components::DialogInstance& dialog);

    bool m_hasRated = false;
    bool m_hasAskedToRate = false;
};

} // namespace Brantel::Social
