#pragma once
// Input from the game window's mouse, fingers and keyboard.

#include "Engine/Input/InputBackend.h"

#include <memory>

namespace Engine {

class SdlWindow;

class SdlInput : public InputBackend {
public:
    explicit SdlInput(std::shared_ptr<SdlWindow> window);
    void Poll(double time, std::vector<InputEvent>& out) override;

private:
    std::shared_ptr<SdlWindow> m_window;
};

} // namespace Engine
