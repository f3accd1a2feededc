/*
 * Asks the player for a rating through dialogs and remembers in the preferences whether that was
 * asked and done. A prompt method shows a dialog and returns; the answer arrives later in one of
 * two static callbacks, which may open the store page. Objects of this class are short-lived: the
 * stored preferences carry the state from one to the next, and each new object reads them again.
 */
#include "Brantel/Social/GameFeedback.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Brantel/UI/Dialogs/DialogLabels.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

#include <string>

namespace Brantel::Social {

using GameStructure::GameManager;
using Preferences::PreferencesFactory;
using UI::Dialogs::Components::DialogButtonsType;
using UI::Dialogs::Components::DialogInstance;
using UI::Dialogs::Components::DialogManager;
using UI::Dialogs::Components::DialogResultType;

namespace {

// These names are the stored keys; changing one loses what earlier runs saved under it.
constexpr const char* HasRatedKey = "HasRated";
constexpr const char* HasAskedToRateKey = "HasAskedToRate";

// Empty without an active game manager, in which case the prompt text has nothing in the name's
// place.
std::string GameName() { return GameManager::IsActive() ? GameManager::Instance()->GameName : std::string(); }

/// The key's text with {0} = the game name; the key itself when it has no text.
std::string PromptText(const std::string& key)
{
    return Localisation::GlobalLocalisation::FormatText(key, {GameName()}).value_or(key);
}

// Null, with a warning in the log, when there is no manager; the callers then leave out the
// dialog.
DialogManager* Manager()
{
    DialogManager* manager = DialogManager::Instance();
    if (!manager)
        Engine::Log::Warning("GameFeedback: no DialogManager in the scene to show the rating prompt");
    return manager;
}

/// The prompt template's own buttons, in the current language.
void LabelPromptButtons(UI::Dialogs::Components::DialogInstance* dialog)
{
    // Show's result is passed straight in, so a null dialog is accepted here. Each pair is a
    // button's name in the template and the key of its text.
    if (dialog)
        UI::Dialogs::DialogLabels::Apply(
            dialog->gameObject(),
            {{"YesButton", "Button.Yes"}, {"LaterButton", "GameFeedback.Later"}, {"NoButton", "Button.No"}});
}

} // namespace

// Only a stored 1 counts as true; a missing key or another number gives false. Loading goes
// through the setters, so creating an object also writes both values back and saves them.
GameFeedback::GameFeedback()
{
    SetHasRated(PreferencesFactory::GetInt(HasRatedKey, 0) == 1);
    SetHasAskedToRate(PreferencesFactory::GetInt(HasAskedToRateKey, 0) == 1);
}

// Updates this object and the stored value together and saves at once, so the next GameFeedback
// sees it. Another object that already exists keeps its old copy.
void GameFeedback::SetHasRated(bool value)
{
    m_hasRated = value;
    PreferencesFactory::SetInt(HasRatedKey, value ? 1 : 0);
    PreferencesFactory::Save();
}

void GameFeedback::SetHasAskedToRate(bool value)
{
    m_hasAskedToRate = value;
    PreferencesFactory::SetInt(HasAskedToRateKey, value ? 1 : 0);
    PreferencesFactory::Save();
}

void GameFeedback::Reset()
{
    SetHasRated(false);
    SetHasAskedToRate(false);
}

void GameFeedback::GameFeedbackUnsureIfTheyLike()
{
    if (DialogManager* manager = Manager())
        LabelPromptButtons(manager->Show(std::string("GameFeedbackDialog"), std::nullopt,
                                         std::string("GameFeedback.FeedbackTitle"), std::nullopt, std::nullopt,
                                         PromptText("GameFeedback.AssumeLike"), std::nullopt, {},
                                         &GameFeedback::LikeCallback, DialogButtonsType::YesNo));
    // Set when the prompt is asked for, without waiting for the player's answer.
    SetHasAskedToRate(true);
}

void GameFeedback::GameFeedbackAssumeTheyLike()
{
    // Uses the default dialog with a single Ok button, so there are no template buttons to label;
    // RateCallback treats that Ok as consent.
    if (DialogManager* manager = Manager())
        manager->Show(std::nullopt, std::nullopt, std::string("GameFeedback.RateTitle"), std::nullopt, std::nullopt,
                      PromptText("GameFeedback.AssumeLike"), std::nullopt, {}, &GameFeedback::RateCallback,
                      DialogButtonsType::Ok);
    SetHasAskedToRate(true);
}

void GameFeedback::GameFeedbackAssumeTheyLikeOptional()
{
    // Every platform other than the iPhone gets the Android wording.
    const char* key = Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer
                          ? "GameFeedback.AssumeLikeOptionaliOS"
                          : "GameFeedback.AssumeLikeOptionalAndroid";
    if (DialogManager* manager = Manager())
        LabelPromptButtons(manager->Show(
            std::string("GameFeedbackDialog"), std::nullopt, std::string("GameFeedback.RateTitle"), std::nullopt,
            std::nullopt, PromptText(key), std::nullopt, {}, &GameFeedback::RateCallback, DialogButtonsType::Custom));
    SetHasAskedToRate(true);
}

// On the two phone platforms, opening the page already counts as rated, as nothing here learns
// what the player does there. Elsewhere the Play Market address is opened and the stored flag
// stays as it was.
void GameFeedback::OpenRatingPage()
{
    const bool hasGameManager = GameManager::IsActive();
    const std::string playMarketUrl = hasGameManager ? GameManager::Instance()->PlayMarketUrl : std::string();
    switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::IPhonePlayer:
        Engine::Application::OpenURL(hasGameManager ? GameManager::Instance()->iOSWebUrl : std::string());
        SetHasRated(true);
        break;
    case Engine::RuntimePlatform::Android:
        Engine::Application::OpenURL(playMarketUrl);
        SetHasRated(true);
        break;
    default:
        Engine::Application::OpenURL(playMarketUrl);
        break;
    }
}

void GameFeedback::LikeCallback(DialogInstance& dialog)
{
    switch (dialog.DialogResult) {
    case DialogResultType::Yes:
        // The callback is static, so it makes its own object to open the page and store the flag.
        GameFeedback().OpenRatingPage();
        break;
    case DialogResultType::No:
        // A closing message without a callback of its own: the exchange ends here, and the rated
        // flag is not touched.
        if (DialogManager* manager = Manager())
            manager->Show(std::nullopt, std::nullopt, std::string("GameFeedback.FeedbackTitle"), std::nullopt,
                          std::nullopt, std::nullopt, std::string("GameFeedback.Unsure.No"), {}, {},
                          DialogButtonsType::Ok);
        break;
    default:
        break;
    }
}

void GameFeedback::RateCallback(DialogInstance& dialog)
{
    switch (dialog.DialogResult) {
    // Ok comes from the one-button prompt and Yes from the optional one; both prompts share this
    // callback.
    case DialogResultType::Ok:
    case DialogResultType::Yes:
        GameFeedback().OpenRatingPage();
        break;
    case DialogResultType::Custom:
        // Ask again later: the count starts over and is saved with the game manager's state.
        if (GameManager::IsActive())
            GameManager::Instance()->SetTimesPlayedForRatingPrompt(0);
        break;
    default:
        break;
    }
}

} // namespace Brantel::Social
