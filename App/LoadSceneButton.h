#pragma once
// A button's way into another scene without an advert (the menu's model buttons).

#include "Engine/Core/Behaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

class LoadSceneButton : public Engine::MonoBehaviour {
public:
    /// Replaces the current scene with `sceneName` at the end of the frame (logged when unknown).
    void LoadScene(std::string sceneName);

    static void RegisterType(Engine::TypeRegistry& registry);
};
