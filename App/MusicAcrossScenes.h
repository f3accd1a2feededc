#pragma once
// Background music that carries on from scene to scene: the first scene's music object moves
// to the persistent scene and keeps playing; the same object in a later scene stands down
// before its source starts, so the tune never restarts. The global audio pause silences it as
// any other source.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

class MusicAcrossScenes : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    /// The music object that plays, or none.
    static MusicAcrossScenes* playing();

    static void RegisterType(Engine::TypeRegistry& registry);
};
