/*
 * Turns the result of the selected level into player rewards, saved progress and a filled-in
 * results window. Show does this in a fixed order: rewards and progression first, then the
 * sections that display them, then saving, the time scale and the dialog itself. Coin change
 * messages refresh the coin hint while the window is enabled. Continue and Retry leave by loading
 * a scene, after putting back the time scale if so configured. The saved time scale and its flag
 * are shared by Show, those two and OnDestroy, so that it is restored once.
 */
#include "Brantel/UI/Dialogs/Components/GameOver.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/GameStructure/GameHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/Social/GameFeedback.h"
#include "Brantel/UI/Dialogs/DialogLabels.h"
#include "Brantel/UI/Dialogs/Components/LevelWindows.h"
#include "Engine/Animation/Animation.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Services/Analytics/Analytics.h"
#include "Engine/UI/Text.h"

#include <cstdio>

namespace Brantel::UI::Dialogs::Components {

using GameObjects::GameObjectHelper;
using GameStructure::GameHelper;
using GameStructure::GameManager;
using GameStructure::Levels::LevelManager;
using Localisation::GlobalLocalisation;

namespace {
// A missing object, or one without a Text component, is ignored, which is what makes the
// template's text parts optional.
void SetText(Engine::GameObject* target, const std::string& value)
{
    if (auto* text = target ? target->GetComponent<Engine::Text>() : nullptr)
        text->SetText(value);
}
} // namespace

void GameOver::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<CopyType>("Brantel.UI.Dialogs.Components.GameOver.CopyType",
                            {{"None", CopyType::None}, {"Always", CopyType::Always}, {"OnWin", CopyType::OnWin}});
    registry.Enum<ResetTimeScaleType>("Brantel.UI.Dialogs.Components.GameOver.ResetTimeScaleType",
                                      {{"None", ResetTimeScaleType::None},
                                       {"Close", ResetTimeScaleType::Close},
                                       {"OnDestroy", ResetTimeScaleType::OnDestroy}});
    registry.Class<GameOver, Engine::MonoBehaviour>("Brantel.UI.Dialogs.Components.GameOver")
        .Field("LocalisationBase", &GameOver::LocalisationBase)
        .Field("TimesPlayedBeforeRatingPrompt", &GameOver::TimesPlayedBeforeRatingPrompt)
        .Field("ShowStars", &GameOver::ShowStars)
        .Field("ShowTime", &GameOver::ShowTime)
        .Field("ShowCoins", &GameOver::ShowCoins)
        .Field("ShowScore", &GameOver::ShowScore)
        .Field("ContinueScene", &GameOver::ContinueScene)
        .Field("UpdatePlayerScore", &GameOver::UpdatePlayerScore)
        .Field("UpdatePlayerCoins", &GameOver::UpdatePlayerCoins)
        .Field("PauseWhenShown", &GameOver::PauseWhenShown)
        .Field("TimeScale", &GameOver::TimeScale)
        .Field("ResetTimeScale", &GameOver::ResetTimeScale)
        .Method("Show", &GameOver::Show)
        .Method("Continue", &GameOver::Continue)
        .Method("Retry", &GameOver::Retry);
}

void GameOver::GameSetup()
{
    Singleton<GameOver>::GameSetup();
    // The member has the same name as its type, hence the qualified name in the template argument.
    DialogInstance = GetComponent<Components::DialogInstance>();
    LevelWindows::Install();
}

void GameOver::OnEnable()
{
    // Remembers whether the listener was really added, so that OnDisable removes just what was
    // registered.
    m_listening = GameManager::SafeAddListener<GameStructure::Players::Messages::PlayerCoinsChangedMessage>(
        Messaging::MessageListenerDelegate::Bind<&GameOver::OnPlayerCoinsChanged>(this));
}

void GameOver::OnDisable()
{
    if (m_listening)
        GameManager::SafeRemoveListener<GameStructure::Players::Messages::PlayerCoinsChangedMessage>(
            Messaging::MessageListenerDelegate::Bind<&GameOver::OnPlayerCoinsChanged>(this));
    m_listening = false;
}

void GameOver::OnDestroy()
{
    // Read before the base class's tear-down, because the test below needs the state from before
    // it.
    const bool registered = IsRegistered();
    Singleton<GameOver>::OnDestroy();
    // Only a time scale this window changed is put back: one never shown has nothing saved.
    if (registered && PauseWhenShown && ResetTimeScale != ResetTimeScaleType::None && m_timeScaleChanged) {
        // Reached for Close as well as OnDestroy, which covers a window destroyed without Continue
        // or Retry. After either of those in Close mode the flag is already clear and nothing
        // happens here.
        Engine::Time::SetTimeScale(_oldTimeScale);
        m_timeScaleChanged = false;
    }
}

bool GameOver::OnPlayerCoinsChanged(Messaging::BaseMessage& message)
{
    (void)message;
    UpdateNeededCoins();
    return true;
}

Engine::GameObject* GameOver::Find(std::string_view name) const
{
    return GameObjectHelper::GetChildNamedGameObject(gameObject(), name, true);
}

std::string GameOver::FormatOrKey(const std::string& suffix, const std::vector<Text::FormatArgument>& arguments) const
{
    const std::string key = LocalisationBase + suffix;
    // A key without text shows up as itself, such as "GameOver.Achievement", which makes a gap in
    // the localisation visible on screen.
    return GlobalLocalisation::FormatText(key, arguments).value_or(key);
}

void GameOver::Show(bool isWon)
{
    GameManager* gameManager = GameManager::Instance();
    GameStructure::Levels::ObjectModel::LevelGameItemManager* levels = gameManager ? gameManager->Levels() : nullptr;
    GameStructure::Levels::ObjectModel::Level* level = levels ? levels->Selected() : nullptr;
    // Nothing has been changed yet at this point, so a missing manager, level list or selection
    // leaves player, level and window as they were.
    if (!level) {
        Engine::Log::Error("GameOver: no selected level to show the results of in \"" + gameObject()->name() + "\"");
        return;
    }
    // gameManager cannot be null here, since the level was reached through it. The player can be,
    // and is tested before each use.
    GameStructure::Players::ObjectModel::Player* player = gameManager->Player();
    const std::string& base = LocalisationBase;
    DialogLabels::Apply(gameObject(), {{"Lost", base + ".Lost"},
                                       {"Won", base + ".Won"},
                                       {"GameWon", base + ".GameWon"},
                                       {"WorldWon", base + ".WorldWon"},
                                       {"LevelWon", base + ".LevelWon"},
                                       {"StarWon", base + ".StarWon"},
                                       {"TimeLabel", base + ".Time"},
                                       {"CoinsLabel", base + ".Coins"},
                                       {"RetryButton", base + ".Retry"},
                                       {"ContinueButton", base + ".Continue"}});

    // With OnWin a lost level adds nothing; with Always the result is added either way.
    auto applies = [isWon](CopyType copy) { return copy == CopyType::Always || (copy == CopyType::OnWin && isWon); };
    if (player && applies(UpdatePlayerScore))
        player->AddPoints(level->Score());
    if (player && applies(UpdatePlayerCoins))
        player->AddCoins(level->Coins());

    GameObjectHelper::SafeSetActive(Find("Lost"), !isWon);
    // All the win headings are cleared first, so a heading left active in the template or by an
    // earlier Show does not linger.
    for (const char* name : {"GameWon", "WorldWon", "LevelWon", "Won"})
        GameObjectHelper::SafeSetActive(Find(name), false);
    if (isWon) {
        GameObjectHelper::SafeSetActive(Find("Won"), true);
        // Runs before the stars, scores and coin hint are read below, so these show the state
        // after the win has been processed.
        GameHelper::ProcessCurrentLevelComplete();
    }

    const std::string levelName = level->Name().value_or(level->ToString());
    // Inactive objects included: the body stays hidden until the dialog is shown below.
    SetText(Find("AchievementText"), FormatOrKey(".Achievement", {level->Score(), levelName}));

    GameObjectHelper::SafeSetActive(Find("Stars"), ShowStars);
    if (ShowStars) {
        const int32_t newStars = GetNewStarsWon();
        // GetNewStarsWon is virtual and may report stars the level does not hold yet. The OR adds
        // those and never takes one away.
        level->SetStarsWon(level->StarsWon() | newStars);
        // One bit per star: Star1 is 1, Star2 is 2, Star3 is 4. With StarsWon 5 and newStars 4,
        // Star1 and Star3 show as won and only Star3 plays its animation.
        int32_t mask = 1;
        for (const char* name : {"Star1", "Star2", "Star3"}) {
            if (Engine::GameObject* star = Find(name))
                StarWon(level->StarsWon(), newStars, star, mask);
            else
                Engine::Log::Error("GameOver: the template \"" + gameObject()->name() + "\" shows stars but has no \"" +
                                   name + "\"");
            mask <<= 1;
        }
        GameObjectHelper::SafeSetActive(Find("StarWon"), newStars != 0);
    }

    // Without an active level manager the start is taken as now, so the elapsed time comes out as
    // 0 seconds.
    const Engine::WallClock::TimePoint start =
        LevelManager::IsActive() ? LevelManager::Instance()->StartTime() : Engine::WallClock::Now();
    // Worked out even when ShowTime is off, because the analytics event below needs it too.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Engine::WallClock::Now() - start);
    GameObjectHelper::SafeSetActive(Find("Time"), ShowTime);
    if (ShowTime)
        SetText(Find("TimeResult"), FormatElapsed(elapsed));

    GameObjectHelper::SafeSetActive(Find("Coins"), ShowCoins);
    if (ShowCoins)
        SetText(Find("CoinsResult"), std::to_string(level->Coins()));

    GameObjectHelper::SafeSetActive(Find("Score"), ShowScore);
    if (ShowScore) {
        std::string score = FormatOrKey(".ScoreResult", {std::to_string(level->Score())});
        // A strict comparison, so equalling the old high score does not add the extra line.
        if (level->HighScore() > level->OldHighScore()) {
            // Appended in two steps: GCC 12 at -O3 reports a false overflow in `"\n" + string&&`.
            score += '\n';
            score += FormatOrKey(".NewHighScore", {});
        }
        SetText(Find("ScoreResult"), score);
    }

    // Must follow AddCoins above so that the hint counts the coins just awarded.
    UpdateNeededCoins();

    if (player)
        player->UpdatePlayerPrefs();
    level->UpdatePlayerPrefs();
    // One commit after both the player and the level have written their values, and before the
    // window opens, so the result is kept if the game is quit from there.
    Preferences::PreferencesFactory::Save();

    if (PauseWhenShown) {
        // Must be read before SetTimeScale, or the scale from before the window would be lost.
        _oldTimeScale = Engine::Time::timeScale();
        m_timeScaleChanged = true;
        Engine::Time::SetTimeScale(TimeScale);
    }

    // The texts stay empty because the sections were filled in above, and Custom leaves the
    // buttons to the template. Without a DialogInstance the results are still applied and saved.
    if (DialogInstance)
        DialogInstance->Show(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {},
                             true, DialogButtonsType::Custom);

    // An equality test, so the prompt comes at that exact count and not at later ones.
    if (gameManager->TimesPlayedForRatingPrompt() == TimesPlayedBeforeRatingPrompt)
        Social::GameFeedback().GameFeedbackAssumeTheyLikeOptional();

    Engine::Analytics::CustomEvent("GameOver", {{"score", level->Score()},
                                                {"Coins", level->Coins()},
                                                {"time", std::chrono::duration<double>(elapsed).count()},
                                                {"level", level->Number()}});
}

int32_t GameOver::GetNewStarsWon()
{
    if (!LevelManager::IsActive())
        return 0;
    LevelManager* levelManager = LevelManager::Instance();
    GameStructure::Levels::ObjectModel::Level* level = levelManager->Level();
    // Subtracting works as removing bits as long as the level still holds the stars it started
    // with: 5 now less 1 at the start leaves 4, which is Star3.
    return level ? level->StarsWon() - levelManager->StartStarsWon() : 0;
}

void GameOver::StarWon(int32_t starsWon, int32_t newStarsWon, Engine::GameObject* starGameObject, int32_t bitMask)
{
    const bool won = (starsWon & bitMask) == bitMask;
    // Both children are set on each call, so exactly one state shows whatever the template had
    // active.
    GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(starGameObject, "NotWon", true), !won);
    GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(starGameObject, "Won", true), won);
    if ((newStarsWon & bitMask) == bitMask)
        if (auto* animation = starGameObject->GetComponent<Engine::Animation>())
            animation->Play();
}

void GameOver::UpdateNeededCoins()
{
    GameManager* gameManager = GameManager::Instance();
    if (!gameManager || !gameManager->Levels())
        return;
    const GameStructure::Players::ObjectModel::Player* player = gameManager->Player();
    // Without a player the hint is worked out as if there were no coins.
    const int32_t extra = gameManager->Levels()->ExtraCoinsNeededToUnlock(player ? player->Coins() : 0);
    Engine::GameObject* target = Find("TargetCoins");
    if (!target)
        return;
    // The sign selects the case: negative hides the hint, 0 says the target is reached, and 30
    // asks for 30 more coins.
    if (extra < 0) {
        target->SetActive(false);
        return;
    }
    target->SetActive(true);
    SetText(target, extra == 0 ? FormatOrKey(".TargetCoinsGot", {0}) : FormatOrKey(".TargetCoins", {extra}));
}

void GameOver::RestoreTimeScaleOnClose()
{
    // Covers the Close setting alone; OnDestroy mode is left to the method of that name. Clearing
    // the flag stops OnDestroy from setting the scale a second time.
    if (PauseWhenShown && ResetTimeScale == ResetTimeScaleType::Close && m_timeScaleChanged) {
        Engine::Time::SetTimeScale(_oldTimeScale);
        m_timeScaleChanged = false;
    }
}

void GameOver::Continue()
{
    // Done before loading, so that the next scene does not start under this window's time scale.
    RestoreTimeScaleOnClose();
    Engine::SceneManager::LoadScene(GameManager::GetIdentifierScene(ContinueScene));
}

void GameOver::Retry()
{
    RestoreTimeScaleOnClose();
    GameManager::LoadSceneWithTransitions(CurrentSceneWithoutIdentifierBase());
}

std::string GameOver::FormatElapsed(std::chrono::seconds elapsed)
{
    // The wall clock can be set back during play, so a negative time is shown as "00.00".
    const long long total = elapsed.count() < 0 ? 0 : static_cast<long long>(elapsed.count());
    char buffer[16];
    // Whole hours are dropped: 3725 seconds is 62 minutes and 5 seconds, shown as "02.05". Both
    // parts stay below 60, so the text is five characters and fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%02lld.%02lld", (total / 60) % 60, total % 60);
    return buffer;
}

std::string GameOver::CurrentSceneWithoutIdentifierBase()
{
    std::string name = Engine::SceneManager::GetActiveScene().name();
    if (const std::optional<std::string> base = GameManager::GetIdentifierBase())
        if (name.starts_with(*base + "-"))
            name.erase(0, base->size() + 1);
    return name;
}

} // namespace Brantel::UI::Dialogs::Components
