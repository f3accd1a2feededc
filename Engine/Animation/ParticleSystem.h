#pragma once
// A simple particle emitter: particles start at the object with a constant lifetime, speed,
// size and colour, move in random directions within a cone around the object's up axis, and
// die when their lifetime is over. Emission runs for `duration` seconds (again and again when
// looping) at `rateOverTime` particles per second, plus Emit(count) bursts. A system is alive
// while it emits or any of its particles lives; with children, while any system below is too.

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine {

class TypeRegistry;

class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 position{0, 0, 0};
        Vector3 velocity{0, 0, 0};
        float age = 0;
        float lifetime = 1;
    };

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    /// Seconds each particle lives (a constant).
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float rateOverTime = 10;
    int32_t maxParticles = 1000;
    /// Half-angle of the emission cone in degrees.
    float coneAngle = 25;

    void Play(bool withChildren = true);
    /// Stops emitting; living particles play out (or vanish with clear).
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now.
    void Emit(int32_t count);
    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_playing && (looping || m_time < duration - kTimeSlack); }
    bool IsAlive(bool withChildren = true) const;
    int32_t particleCount() const { return static_cast<int32_t>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    /// Seconds since Play.
    float time() const { return m_time; }

    void Simulate(float seconds);
    void OnEnable() override;
    void Update() override;

    static void RegisterType(TypeRegistry& registry);

private:
    /// Frame times add up with rounding; emission that is this close to its end has ended.
    static constexpr float kTimeSlack = 1e-5f;
    template <class F>
    void ForSystems(bool withChildren, F&& fn);
    void Spawn();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_startedOnce = false;
    float m_time = 0;
    float m_emitDebt = 0;
};

/// Draws the particles of the system on its object as camera-facing quads.
class ParticleSystemRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void AppendDraws(const Camera& camera, std::vector<DrawItem>& out) const override;
    static void RegisterType(TypeRegistry& registry);
};

} // namespace Engine
