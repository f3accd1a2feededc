#pragma once
// The legacy animation player: named clips of a length, played one at a time; a clip that
// does not loop stops when its time has passed (in game time).

#include "Engine/Core/Behaviour.h"
#include "Engine/Reflection/FieldInfo.h"

#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

class Animation : public Behaviour {
public:
    struct Clip {
        std::string name;
        float length = 1;
        bool loop = false;
        static void DescribeFields(RecordFields<Clip>& f);
    };

    /// The clip Play() without a name plays (a name from `clips`).
    std::string clip;
    std::vector<Clip> clips;
    /// Play the default clip when the object starts.
    bool playAutomatically = true;

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays a named clip from its start; false (logged) when it is not there.
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return m_playing; }
    bool IsPlaying(const std::string& name) const { return m_playing && m_current == name; }
    /// Seconds into the playing clip.
    float time() const { return m_time; }

    void Start() override;
    void Update() override;

    static void RegisterType(TypeRegistry& registry);

private:
    const Clip* Find(const std::string& name) const;
    bool m_playing = false;
    std::string m_current;
    float m_time = 0;
};

} // namespace Engine
