/*
 * Both flows first ask the advert service whether an advert is ready. The plain one shows it and
 * forgets it; the rewarded one hands over a callback that pays the coins and reports the outcome
 * in a dialog once the service delivers the result.
 */
#include "Brantel/Advertising/VideoAds/VideoAds.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Localisation/LocaliseText.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Services/VideoAds/Advertisement.h"

#include <optional>
#include <string>

namespace Brantel::Advertising::VideoAds {

using Engine::VideoAds::Advertisement;
using Engine::VideoAds::ShowResult;
using GameStructure::GameManager;
using Localisation::LocaliseText;
using UI::Dialogs::Components::DialogButtonsType;
using UI::Dialogs::Components::DialogManager;

namespace {

/// A dialog of the default template with an Ok button and no callback (nothing without a
/// dialog manager).
void ShowOkDialog(const std::string& title, const std::string& text)
{
    // Callers need no check of their own: without a dialog manager the message is dropped, while
    // any payment made before it stands.
    if (!DialogManager::IsActive())
        return;
    DialogManager::Instance()->Show(std::nullopt, title, std::nullopt, text, std::nullopt, std::nullopt, std::nullopt,
                                    {}, {}, DialogButtonsType::Ok);
}

void PayCoins(int32_t coins)
{
    // Instance() is asked only after IsActive(), and with no manager or no selected player the
    // payment is skipped.
    auto* player = GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr;
    if (!player)
        return;
    player->AddCoins(coins);
    // The order matters: the player's new total goes to the preferences first, and Save then
    // commits them.
    player->UpdatePlayerPrefs();
    Preferences::PreferencesFactory::Save();
}

} // namespace

void VideoAds::ShowAdvert()
{
    if (Advertisement::IsReady())
        Advertisement::Show();
}

void VideoAds::ShowWatchAdvertForCoins(int32_t coins)
{
    if (!Advertisement::IsReady()) {
        ShowOkDialog("Error", LocaliseText::Get("Advertising.VideoAds.UnableToShow"));
        return;
    }
    Engine::VideoAds::ShowOptions options;
    // The amount is captured by value, since the callback can run after this function has
    // returned.
    options.resultCallback = [coins](ShowResult result) {
        switch (result) {
        case ShowResult::Finished:
            PayCoins(coins);
            // Format yields an optional; when it has no text, the key itself is shown, so the
            // player still gets a dialog.
            ShowOkDialog("Coins", LocaliseText::Format("Advertising.VideoAds.WatchForCoins.Finished", {coins})
                                      .value_or("Advertising.VideoAds.WatchForCoins.Finished"));
            break;
        case ShowResult::Skipped:
            ShowOkDialog("Coins", LocaliseText::Get("Advertising.VideoAds.WatchForCoins.Skipped"));
            break;
        case ShowResult::Failed:
            ShowOkDialog("Coins", LocaliseText::Get("Advertising.VideoAds.WatchForCoins.UnableToShow"));
            break;
        }
    };
    Advertisement::Show("", std::move(options));
}

} // namespace Brantel::Advertising::VideoAds
