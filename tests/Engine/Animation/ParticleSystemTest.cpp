/*
 * Checks how long a particle system counts as alive and how its particles turn into draws. Both
 * tests start from the same short burst, advance it in steps of 0.02 s and compare particle
 * counts, ages and positions with values worked out from rate, lifetime and speed.
 */
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // Gives a system that emits for 0.1 s at 100 per second and then stops, so about 10 particles
    // are made, each living 0.5 s. Callers change single fields afterwards, before the first Step.
    ParticleSystem* Burst(const char* name, Transform* parent = nullptr)
    {
        auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->looping = false;
        ps->duration = 0.1f;
        ps->rateOverTime = 100;
        ps->startLifetime = 0.5f;
        return ps;
    }
};

} // namespace

TEST_F(ParticleSystemTest, AliveWhileEmittingOrWhileParticlesLiveIncludingChildren)
{
    ParticleSystem* parent = Burst("Sparks");
    ParticleSystem* child = Burst("Smoke", parent->transform());
    child->startLifetime = 1.0f;
    Step(5); // 0.1 s of emission at 100 per second
    // One particle of slack is allowed, because the count depends on how emission falls on the
    // step boundaries.
    EXPECT_NEAR(parent->particleCount(), 10, 1);
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(parent->IsAlive(false));
    // 30 steps are 0.6 s. The parent's last particle, made at about 0.1 s, has then lived its 0.5
    // s.
    Step(25); // past the parent's 0.5 s lifetime, not the child's 1 s
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true)) << "its child still has smoke";
    Step(30); // 1.2 s: the last smoke, made at 0.1 s, is gone
    EXPECT_FALSE(parent->IsAlive(true));

    parent->Play();
    EXPECT_TRUE(child->isPlaying()) << "playing with children plays them too";
    parent->Stop(true, true);
    // The second true removes the living particles at once. Otherwise the system would stay alive
    // until they aged out.
    EXPECT_FALSE(parent->IsAlive(true));
    // Emit adds particles directly, even though the system has been stopped.
    parent->Emit(3);
    EXPECT_EQ(parent->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesMoveOutAndAreDrawnFacingTheCamera)
{
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    ParticleSystem* ps = Burst("Fountain");
    ps->startSpeed = 2;
    // With no spread the particles share one direction, so height is simply age times speed.
    ps->coneAngle = 0;
    ps->startSize = 0.5f;
    ps->gameObject()->AddComponent<ParticleSystemRenderer>();
    Step(5);
    ASSERT_GT(ps->particleCount(), 0);
    const auto& first = ps->particles().front();
    EXPECT_NEAR(first.position.y, first.age * 2, 1e-3f) << "straight up at the start speed";
    const auto draws = RenderSystem::CollectDraws(*camera);
    // Each living particle gives one draw, and nothing else in the scene adds to the list.
    ASSERT_EQ(draws.size(), static_cast<size_t>(ps->particleCount()));
    // The first column of the model matrix is the quad's width axis, so its length is the particle
    // size.
    EXPECT_NEAR(glm::length(Vector3(draws[0].model[0])), 0.5f, 1e-4f);
    EXPECT_TRUE(draws[0].blended);
}
