#pragma once
// Background music that carries on from scene to scene: the first scene's music object moves
// to the persistent scene and keeps playing; the same object in a later scene stands down
// before its source starts, so the tune never restarts. The global audio pause silences it as
// any other source. While the window is unfocused or minimised the tune holds where it is and
// carries on from there when the window comes back (unless the game runs in the background).

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

class MusicAcrossScenes : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    /// The music object that plays, or none.
    static MusicAcrossScenes* playing();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // Set only when the window's pause held a playing tune, so a tune stopped by the player
    // stays stopped when the window comes back.
    bool m_heldByPause = false;
};
