#pragma once
// The root of a UI: drawn over the cameras' picture in screen pixels (origin bottom-left),
// scaled by its CanvasScaler when it has one. Canvases draw in sorting order, their elements in
// hierarchy order (later children on top).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/UI/RectTransform.h"

#include <vector>

namespace Engine {

class Graphic;
class TypeRegistry;

class Canvas : public Behaviour {
public:
    /// Every mode is drawn as an overlay of the screen in this engine.
    enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    int32_t sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t order);
    /// Screen pixels per canvas unit (from the scaler; 1 without one).
    float scaleFactor() const;
    /// A canvas with no canvas above it.
    bool isRootCanvas() const;

    /// Places the canvas over the screen and lays out what changed under it since.
    void UpdateLayout();
    /// The enabled graphics on active objects under this canvas, in drawing order.
    std::vector<Graphic*> GraphicsInOrder() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Lays out every element of every root canvas now, changed or not (drawing and the event
    /// system lay out what changed themselves).
    static void ForceUpdateCanvases();
    /// Active, enabled root canvases, back to front.
    static std::vector<Canvas*> RootCanvasesInOrder();
    static void RegisterType(TypeRegistry& registry);

private:
    friend class CanvasPass;
    /// A root canvas covers the screen at its scale.
    void PlaceOverScreen();

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int32_t m_sortingOrder = 0;
};

} // namespace Engine
