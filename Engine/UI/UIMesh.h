#pragma once
// The vertices of a graphic's quads, as a mesh effect sees them: four per quad (bottom left,
// bottom right, top right, top left), with their screen positions and colours. Setting a
// vertex's colour makes its quad colour its corners one by one.

#include "Engine/Core/Math.h"

#include <cstddef>
#include <vector>

namespace Engine {

struct UIQuad;

class UIMesh {
public:
    explicit UIMesh(std::vector<UIQuad>& quads) : m_quads(quads) {}

    size_t vertexCount() const;
    /// Screen position in pixels.
    Vector3 position(size_t vertex) const;
    Color color(size_t vertex) const;
    void SetColor(size_t vertex, Color color);

private:
    std::vector<UIQuad>& m_quads;
};

} // namespace Engine
