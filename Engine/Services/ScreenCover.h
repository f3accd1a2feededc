#pragma once
// Drawing helpers shared by the local advert stand-ins: screen-pixel quads and labels.

#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Graphic.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Services {

using LabelledQuads = std::vector<std::pair<std::string, UIQuad>>;

/// A plain or textured rectangle in screen pixels.
UIQuad ScreenQuad(Rect rect, Color color, const Texture2D* texture = nullptr);

/// Labels rendered once per text and size, kept for the runtime.
class LabelCache {
public:
    /// The texture of `text` at `pixelSize`, or none when no font is available.
    const Texture2D* Get(const std::string& text, int32_t pixelSize);
    /// Adds `text` centred in `area` (shrunk to fit its width) to `out`.
    void AddCentred(LabelledQuads& out, const std::string& owner, const std::string& text, Rect area,
                    int32_t pixelSize);

private:
    std::map<std::pair<std::string, int32_t>, std::unique_ptr<Texture2D>> m_labels;
};

} // namespace Engine::Services
