/*
 * Shows lives as a row of icons and switches an object on when lives change. CreateLivesIcons
 * makes one icon per life and numbers it through the icon's EnableBasedUponNumberOfLives, which
 * then compares that number with the player's lives, first at start and later from each message.
 * OnLifeLostEnableGameobject works separately, activating its target and optionally hiding it
 * again after a delay.
 */
#include "Brantel/GameStructure/Players/Components/LivesIcons.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Players::Components {

void EnableBasedUponNumberOfLives::Start()
{
    GameManager* gameManager = GameManager::Instance();
    if (const ObjectModel::Player* player = gameManager ? gameManager->Player() : nullptr) {
        // A local message with equal old and new lives runs the normal handler once, so the
        // objects match the current lives before any change is reported. Without a player this
        // step is skipped.
        Messages::LivesChangedMessage current(player->Lives(), player->Lives());
        RunMethod(&current);
    }
    EnableDisableGameObjectMessaging::Start();
}

bool EnableBasedUponNumberOfLives::IsConditionMet(Messages::LivesChangedMessage* message)
{
    // Lives is a threshold: with Lives 2 the condition holds at 2 or 3 lives and fails at 1. A
    // null message fails it too.
    return message && message->NewLives() >= Lives;
}

void EnableBasedUponNumberOfLives::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<EnableBasedUponNumberOfLives, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Players.Components.EnableBasedUponNumberOfLives");
    RegisterFields(builder).Field("Lives", &EnableBasedUponNumberOfLives::Lives);
}

void CreateLivesIcons::Awake()
{
    const Engine::GameObject* prefab = Prefab.get();
    if (!prefab)
        return;
    int32_t count = Lives;
    if (UseGlobalLifeCount) {
        const GameManager* gameManager = GameManager::Instance();
        // Without a game manager the count is 0, so no icons are made; the local Lives value is
        // not used as a fallback.
        count = gameManager ? gameManager->DefaultLives() : 0;
    }
    // Counting starts at 1 because the index becomes the icon's threshold. With a count of 3 the
    // icons get 1, 2 and 3, so a player with 2 lives meets the condition of the first two.
    for (int32_t life = 1; life <= count; ++life) {
        Engine::GameObject* icon = Engine::Instantiate(prefab, gameObject()->transform(), false);
        // An icon without the component is still created but gets no threshold.
        if (auto* shows = icon ? icon->GetComponentInChildren<EnableBasedUponNumberOfLives>(false) : nullptr)
            shows->Lives = life;
    }
}

void CreateLivesIcons::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<CreateLivesIcons, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.CreateLivesIcons")
        .Field("Prefab", &CreateLivesIcons::Prefab)
        .Field("UseGlobalLifeCount", &CreateLivesIcons::UseGlobalLifeCount)
        .Field("Lives", &CreateLivesIcons::Lives);
}

bool OnLifeLostEnableGameobject::RunMethod(Messages::LivesChangedMessage* message)
{
    Engine::GameObject* target = Target.get();
    if (!message || !target)
        return true;
    target->SetActive(true);
    // With a delay of zero or less no routine is started, and the target stays active until
    // something else hides it.
    if (DisableDelay > 0)
        StartCoroutine(DisableAfterDelay());
    return true;
}

Engine::Coroutine OnLifeLostEnableGameobject::DisableAfterDelay()
{
    co_await Engine::WaitForSeconds(DisableDelay);
    // The target may have been destroyed meanwhile; the routine itself ends with its component.
    if (Engine::GameObject* target = Target.get())
        target->SetActive(false);
}

void OnLifeLostEnableGameobject::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnLifeLostEnableGameobject, Engine::MonoBehaviour>(
            "Brantel.GameStructure.Players.Components.OnLifeLostEnableGameobject")
        .Field("Target", &OnLifeLostEnableGameobject::Target)
        .Field("DisableDelay", &OnLifeLostEnableGameobject::DisableDelay);
}

} // namespace Brantel::GameStructure::Players::Components
