#pragma once
// Scrolls the scroll view on its object so that an item sits in the middle of a viewport
// rectangle (a list jumping to the selected entry, say).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Other::Components {

class ScrollRectEnsureVisible : public Engine::MonoBehaviour {
public:
    /// Kept for scene files; positions are set at once.
    float Time = 0.25f;
    /// The rectangle the item is centred in.
    Engine::Ref<Engine::RectTransform> Viewport;

    void Awake() override;

    void CenterOnItem(Engine::RectTransform* target);
    Engine::Vector2 GetScrollPosition() const;
    /// `worldPoint` in `target`'s local units.
    static Engine::Vector3 GetWorldPointInWidget(const Engine::RectTransform* target, Engine::Vector3 worldPoint);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::RectTransform> m_scrollTransform;
    Engine::Ref<Engine::RectTransform> m_content;
};

} // namespace Brantel::UI::Other::Components
