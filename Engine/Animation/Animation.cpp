/*
 * Tracks which clip is current and how far into it game time has run; it keeps time only and moves
 * nothing itself. Play selects a clip by name and rewinds, Update advances it, and the clip's end
 * either wraps or stops.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

namespace Engine {

void Animation::Clip::DescribeFields(RecordFields<Clip>& f)
{
    f.Field("name", &Clip::name).Field("length", &Clip::length).Field("loop", &Clip::loop);
}

const Animation::Clip* Animation::Find(const std::string& name) const
{
    // With duplicate names the first clip wins.
    for (const Clip& c : clips)
        if (c.name == name)
            return &c;
    return nullptr;
}

// An empty default name returns false without the warning a wrong name logs.
bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::Play(const std::string& name)
{
    // Checked before any state changes, so an unknown name leaves a running clip playing.
    if (!Find(name)) {
        Log::Warning(fmt::format("Animation on '{}': no clip '{}'", gameObject() ? gameObject()->name() : "", name));
        return false;
    }
    m_current = name;
    m_time = 0;
    m_playing = true;
    return true;
}

void Animation::Stop()
{
    m_playing = false;
    m_time = 0;
}

void Animation::Start()
{
    if (playAutomatically)
        Play();
}

void Animation::Update()
{
    if (!m_playing)
        return;
    // Looked up by name each frame, so editing or removing clips during play leaves no dangling
    // pointer.
    const Clip* c = Find(m_current);
    if (!c) {
        m_playing = false;
        return;
    }
    m_time += Time::deltaTime();
    if (m_time >= c->length) {
        // Removes all whole loops at once after a long frame: length 2 at time 5 leaves 1. A
        // looping clip of length 0 stops instead, avoiding a division by zero.
        if (c->loop && c->length > 0)
            m_time -= c->length * static_cast<float>(static_cast<int32_t>(m_time / c->length));
        else
            Stop();
    }
}

void Animation::RegisterType(TypeRegistry& registry)
{
    registry.Class<Animation, Behaviour>("Engine.Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
        .Method("Stop", &Animation::Stop);
}

} // namespace Engine
