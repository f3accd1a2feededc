#pragma once
// Places the camera so that a model stays whole, and clear of the interface, wherever the
// player lifts or turns it and whatever the window's shape: the model's reach (its parts'
// bounds turned all the way round, at the lowest and the highest lift) must fit inside the
// free part of the screen for the window's orientation. The camera keeps the designer's
// direction and field of view; it only moves, when the screen size changes.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {
class TypeRegistry;
class Camera;
} // namespace Engine

class FrameModel : public Engine::MonoBehaviour {
public:
    /// designer: the model's main part (its lifting limits are read from it).
    Engine::Ref<Engine::GameObject> model;
    /// designer: the part of the screen, as fractions (x, y from the bottom left, width,
    /// height), the model must stay inside, in wide and in tall windows.
    Engine::Rect landscapeView{0.02f, 0.16f, 0.66f, 0.67f};
    Engine::Rect portraitView{0.03f, 0.41f, 0.94f, 0.46f};

    void Start() override;
    void LateUpdate() override;
    /// Moves the camera for the current screen size now.
    void Fit();
    /// The free part of the screen in use now.
    Engine::Rect view() const;
    /// Points spanning everywhere the model can reach, in world space.
    const std::vector<Engine::Vector3>& reach() const { return m_reach; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void MeasureReach();
    std::vector<Engine::Vector3> m_reach;
    int32_t m_width = 0, m_height = 0;
};
