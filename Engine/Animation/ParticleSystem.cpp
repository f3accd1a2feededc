/*
 * Emits particles from a transform, moves them in straight lines and draws each as a quad turned
 * to the camera. Update passes the frame time to Simulate, which ages and removes particles and
 * then, while playing, makes new ones through Spawn. Stopping ends only the emission, so living
 * particles run out their time unless they are cleared. ParticleSystemRenderer keeps no particles;
 * it reads those of the ParticleSystem on its own object for bounds and draws.
 */
#include "Engine/Animation/ParticleSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Engine {

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& fn)
{
    if (!withChildren || !gameObject()) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        fn(*ps);
}

void ParticleSystem::Play(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& ps) {
        // A system already playing keeps its time, so repeated calls do not restart it.
        if (!ps.m_playing) {
            ps.m_playing = true;
            ps.m_time = 0;
            ps.m_emitDebt = 0;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    ForSystems(withChildren, [clear](ParticleSystem& ps) {
        ps.m_playing = false;
        if (clear)
            ps.m_particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.m_particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (isEmitting() || !m_particles.empty())
        return true;
    if (!withChildren || !gameObject())
        return false;
    // The nested calls pass false, so each system found checks just itself.
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && ps->IsAlive(false))
            return true;
    return false;
}

void ParticleSystem::Spawn()
{
    // At the cap the particle is simply not made; Simulate still pays off its debt, so no burst
    // follows when room appears.
    if (static_cast<int32_t>(m_particles.size()) >= maxParticles)
        return;
    Particle p;
    p.position = transform()->position();
    // theta tilts away from the local y axis by up to coneAngle degrees and phi turns around that
    // axis. `local` has length 1; with coneAngle 0 it is (0, 1, 0).
    const float theta = Random::Range(0.0f, coneAngle) * Mathf::Deg2Rad;
    const float phi = Random::Range(0.0f, 2 * Mathf::PI);
    const Vector3 local(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    p.velocity = transform()->TransformDirection(local) * startSpeed;
    p.lifetime = startLifetime;
    m_particles.push_back(p);
}

void ParticleSystem::Emit(int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0)
        return;
    // Old particles go first, so new ones start at age 0 and can take the freed places.
    for (Particle& p : m_particles) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing)
        return;
    const float before = m_time;
    m_time += seconds;
    float emitting = seconds;
    // Only the part of the step within duration emits: from 0.9 with a step of 0.25 and duration
    // 1, that is 0.1 seconds.
    if (!looping)
        emitting = std::max(0.0f, std::min(m_time, duration) - before);
    // Fractions carry over: at 10 per second, 0.25 seconds adds 2.5, so two particles spawn and
    // 0.5 waits.
    m_emitDebt += emitting * rateOverTime;
    while (m_emitDebt >= 1 - kTimeSlack) {
        Spawn();
        m_emitDebt -= 1;
    }
    if (!looping && m_time >= duration - kTimeSlack)
        m_playing = false; // emission over; the particles play out
}

void ParticleSystem::OnEnable()
{
    // Enabling again later does not restart the system. Children start through their own OnEnable,
    // hence false.
    if (playOnAwake && !m_startedOnce) {
        m_startedOnce = true;
        Play(false);
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

Bounds ParticleSystemRenderer::bounds() const
{
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particles().empty())
        return Bounds(transform()->position(), {0, 0, 0});
    Vector3 lo = ps->particles().front().position, hi = lo;
    for (const auto& p : ps->particles()) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    // Half of startSize goes on each side: centres at 1 and 3 with size 0.2 give 0.9 to 3.1.
    const Vector3 pad(ps->startSize * 0.5f);
    return Bounds::FromMinMax(lo - pad, hi + pad);
}

void ParticleSystemRenderer::AppendDraws(const Camera& camera, std::vector<DrawItem>& out) const
{
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps)
        return;
    const Quaternion facing = camera.transform()->rotation();
    const Material* m = sharedMaterial() ? sharedMaterial() : SpriteRenderer::DefaultMaterial();
    for (const auto& p : ps->particles()) {
        DrawItem item;
        item.renderer = this;
        item.mesh = Mesh::GetPrimitive(PrimitiveType::Quad);
        item.material = m;
        item.texture = m->mainTexture();
        // Applied right to left: scale the quad, turn it as the camera is turned, then move it to
        // the particle.
        item.model = glm::translate(Matrix4x4(1), p.position) * glm::mat4_cast(facing) *
                     glm::scale(Matrix4x4(1), Vector3(ps->startSize, ps->startSize, 1));
        item.color = ps->startColor;
        item.lit = false;
        item.blended = true;
        item.sprite = true;
        out.push_back(item);
    }
}

void ParticleSystem::RegisterType(TypeRegistry& registry)
{
    registry.Class<ParticleSystem, Behaviour>("Engine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("coneAngle", &ParticleSystem::coneAngle);
}

void ParticleSystemRenderer::RegisterType(TypeRegistry& registry)
{
    registry.Class<ParticleSystemRenderer, Renderer>("Engine.ParticleSystemRenderer");
}

} // namespace Engine
