#pragma once
// Ties the UI into the runtime: draws every root canvas over the cameras' picture through the
// current render back-end, and tells the shapes' pointer events when the pointer is over
// interactive UI so presses there do not reach 3D objects behind it.

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/RenderBackend.h"
#include "Engine/UI/Graphic.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class UISystem : public RuntimeSystem {
public:
    /// The current runtime's UI system, created (with its hooks) when missing.
    static UISystem* Ensure();

    /// Something that may cover the whole screen (a full-screen advert): while any says so the
    /// event system sends nothing and presses do not reach 3D objects. Cleared per runtime.
    static void AddScreenCover(std::function<bool()> covers);
    static bool screenCovered();

    /// Draws `quads` as one screen-space pass (shared with the test adverts).
    static void DrawScreenQuads(RenderBackend& backend, int32_t width, int32_t height,
                                const std::vector<std::pair<std::string, UIQuad>>& quads);

private:
    static void BeginScreenPass(RenderBackend& backend, int32_t width, int32_t height);
    /// `item` drawing `q`; its label is left as it is.
    static const DrawItem& FillItem(DrawItem& item, const UIQuad& q);
    static void DrawCanvases(RenderBackend& backend, int32_t width, int32_t height);
};

} // namespace Engine
