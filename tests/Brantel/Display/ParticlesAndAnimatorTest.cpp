/*
 * Checks four small display components by building objects in code, stepping simulated time and
 * looking at what is left. Twenty milliseconds pass per step, so step counts are picked to stop
 * just before and just after the moment a component should act. Components that read their
 * settings on start are added between BeginBatch and EndBatch, which holds their start-up back
 * until the fields are filled in. Objects expected to disappear are watched through Engine::Ref,
 * which tests false once its object is destroyed.
 */
#include "Brantel/Display/Components/AutoDestructWhenParticleSystemFinished.h"
#include "Brantel/Display/Components/ParticlePlayer.h"
#include "Brantel/Display/Components/SetAnimatorStartValues.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include "support/BrantelTest.h"

using namespace Brantel::Display::Components;
using Engine::GameObject;
using Engine::ParticleSystem;

namespace {

class ParticlesAndAnimatorTest : public Testing::BrantelTest {
protected:
    /// A one-shot effect: emits for `duration` seconds, each particle living `lifetime`.
    static ParticleSystem* AddEffect(GameObject* object, float duration, float lifetime)
    {
        // A system made here counts as finished once its last particle dies, at duration plus
        // lifetime after Play: 0.3 s and 0.4 s give 0.7 s.
        auto* system = object->AddComponent<ParticleSystem>();
        system->looping = false;
        system->duration = duration;
        system->startLifetime = lifetime;
        system->Play();
        return system;
    }
};

TEST_F(ParticlesAndAnimatorTest, FinishedEffectDestroysItsObjectOnceAtTheNextCheck)
{
    GameObject* effect = GameObject::Create("Effect");
    AddEffect(effect, 0.3f, 0.4f); // dead after 0.7 s: the second check (1.0 s) finds it finished
    Engine::Ref<GameObject> ref = effect;
    runtime().BeginBatch();
    effect->AddComponent<AutoDestructWhenParticleSystemFinished>();
    runtime().EndBatch();
    Step(45); // 0.9 s: the check at 0.5 s saw it alive
    ASSERT_TRUE(ref);
    // Step 51 is at 1.02 s, just past the check at 1.0 s that finds the effect dead since 0.7 s.
    Step(6);
    EXPECT_FALSE(ref);
}

TEST_F(ParticlesAndAnimatorTest, ChildSystemsKeepTheEffectAliveAndOtherTargetsAreRemoved)
{
    GameObject* holder = GameObject::Create("Holder");
    GameObject* effect = GameObject::Create("Effect", holder->transform());
    AddEffect(effect, 0.1f, 0.1f);
    GameObject* child = GameObject::Create("Sparks", effect->transform());
    AddEffect(child, 1.2f, 0.1f); // alive until 1.3 s
    runtime().BeginBatch();
    auto* auto_ = effect->AddComponent<AutoDestructWhenParticleSystemFinished>();
    auto_->GameObjectToDestruct = holder;
    runtime().EndBatch();
    Engine::Ref<GameObject> holderRef = holder;
    Step(70); // checks at 0.5 and 1.0 s see the child alive
    ASSERT_TRUE(holderRef);
    // The child dies at 1.3 s, and 70 steps reach 1.4 s without another check. These 30 steps run
    // to 2.0 s and so include the check at 1.5 s, which removes the holder instead of the object
    // that carries the component.
    Step(30); // 1.5 s
    EXPECT_FALSE(holderRef);
}

TEST_F(ParticlesAndAnimatorTest, OnlyDeactivateHidesAndChecksAgainAfterReenabling)
{
    GameObject* effect = GameObject::Create("Effect");
    ParticleSystem* system = AddEffect(effect, 0.1f, 0.1f);
    runtime().BeginBatch();
    effect->AddComponent<AutoDestructWhenParticleSystemFinished>()->OnlyDeactivate = true;
    runtime().EndBatch();
    // The effect is over at 0.2 s but stays active until the first check at 0.5 s; 26 steps end at
    // 0.52 s.
    Step(26);
    EXPECT_FALSE(effect->activeSelf());

    // Activating the object starts the check interval afresh, so the next check falls 0.5 s from
    // here and not on the old rhythm.
    effect->SetActive(true);
    system->Play();
    Step(24); // 0.48 s after re-enabling: not checked yet
    EXPECT_TRUE(effect->activeSelf());
    Step(2);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(ParticlesAndAnimatorTest, ParticlePlayerCopyLivesForTheStartLifetime)
{
    GameObject* templateObject = GameObject::Create("Burst");
    templateObject->transform()->SetEulerAngles({0, 45, 0});
    // The long lifetime beside a short duration shows which one sets the copy's life: it goes
    // after 2 s, not after 2.1 s.
    AddEffect(templateObject, 0.1f, 2)->playOnAwake = true;
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({3, 1, 0});
    auto* particlePlayer = player->AddComponent<ParticlePlayer>();
    EXPECT_EQ(particlePlayer->CreateParticleSystem(), nullptr) << "no template";

    particlePlayer->ParticleSystem = templateObject;
    Engine::Ref<GameObject> copy = particlePlayer->CreateParticleSystem();
    ASSERT_TRUE(copy);
    // The copy appears at the player's position, and the template's 45 degree turn is not carried
    // over.
    EXPECT_EQ(copy->transform()->position(), Engine::Vector3(3, 1, 0));
    EXPECT_EQ(copy->transform()->rotation(), Engine::Quaternion(1, 0, 0, 0));
    Step(99); // 1.98 s
    EXPECT_TRUE(copy);
    Step(2);
    EXPECT_FALSE(copy);
}

TEST_F(ParticlesAndAnimatorTest, AnimatorStartValuesApplyEveryPair)
{
    auto controller = Engine::AnimatorController::FromJson(
        R"({"parameters": [{"name": "Colour", "type": "Int"}, {"name": "Size", "type": "Int"},
                           {"name": "Extra", "type": "Int", "default": 0}]})",
        "test");
    GameObject* object = GameObject::Create("Animated");
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    runtime().BeginBatch();
    auto* values = object->AddComponent<SetAnimatorStartValues>();
    values->IntValueNames = {"Colour", "Size", "Extra"};
    // Names and values pair up by index. The third name has no partner, so Extra keeps its default
    // of 0 and a single warning reports the mismatch.
    values->IntValueValues = {3, 7};
    runtime().EndBatch();
    // No step is run before these checks: the values must already be applied when EndBatch
    // returns.
    EXPECT_EQ(animator->GetInteger("Colour"), 3);
    EXPECT_EQ(animator->GetInteger("Size"), 7);
    EXPECT_EQ(animator->GetInteger("Extra"), 0);
    EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "has 3 names and 2 values"), 1) << log().Dump();

    // Empty lists apply nothing and say nothing.
    log().Clear();
    GameObject::Create("Plain")->AddComponent<Engine::Animator>()->gameObject()->AddComponent<SetAnimatorStartValues>();
    EXPECT_EQ(log().Count(Engine::LogType::Warning), 0);
}

} // namespace
