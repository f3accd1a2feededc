#pragma once
// Counts frames and ends the game after a designer-set number of them.

#include "Engine/Core/Behaviour.h"

#include <cstdint>
#include <string>

namespace Engine {
class TypeRegistry;
}

class HelloCounter : public Engine::MonoBehaviour {
public:
    /// Frames to run before quitting.
    int32_t frames = 3;
    /// Logged once when the counter starts.
    std::string greeting = "Hello";

    void Start() override;
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int32_t m_counted = 0;
};
