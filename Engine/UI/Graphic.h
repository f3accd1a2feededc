#pragma once
// Base of every visible UI element: a colour, whether the pointer can hit it, and the quads it
// draws. Effects on the same object (shadow, outline) may add quads before drawing.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/RectTransform.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Canvas;
class Texture2D;
class TypeRegistry;

/// One textured rectangle: `toWorld` maps the unit quad (-0.5..0.5) to screen pixels.
struct UIQuad {
    Matrix4x4 toWorld{1};
    const Texture2D* texture = nullptr;
    Vector2 uvOffset{0, 0};
    Vector2 uvScale{1, 1};
    Color color = Color::white();
    /// Set by a mesh effect that colours vertices: then the colours of the corners (bottom left,
    /// bottom right, top right, top left, before `toWorld`) replace `color`.
    bool cornerColored = false;
    std::array<Color, 4> cornerColors{};
};

class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    /// Whether the event system's ray cast can hit this element.
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v);

    /// Multiplies the colour at drawing time (set by selectable transitions).
    Color tintColor() const { return m_tint; }
    /// Sets the tint at once; the fade duration is accepted for compatibility.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);

    RectTransform* rectTransform() const;
    /// The canvas this element draws on (nearest up the hierarchy), or none.
    Canvas* canvas() const;

    /// The quads of this element, effects applied, colour times tint.
    std::vector<UIQuad> BuildQuads() const;
    /// BuildQuads into `quads` (emptied first), reusing its storage.
    void BuildQuadsInto(std::vector<UIQuad>& quads) const;
    /// Whether a screen point hits this element (for the ray cast).
    virtual bool Raycast(Vector2 screenPoint) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Graphic*>& All() { return InstanceList<Graphic>::All(); }
    static void RegisterType(TypeRegistry& registry);

protected:
    /// Appends this element's own quads (colour and tint are applied by the caller).
    virtual void PopulateQuads(std::vector<UIQuad>& out) const = 0;
    /// The quad covering `local` (a rectangle in this element's local units).
    UIQuad QuadFor(Rect local) const;

    Color m_color = Color::white();
    bool m_raycastTarget = true;
    Color m_tint = Color::white();

private:
    friend class UISystem;
    /// Whether `quads` under `name` are what was last sent.
    bool SentAlready(const std::vector<UIQuad>& quads, const std::string& name) const;
    void KeepSent(const std::vector<UIQuad>& quads, const std::string& name, uint64_t version);
    // What this element last sent to the screen, so that a back-end keeping earlier frames'
    // draws is not sent an unchanged element again.
    // Textures are told apart by id and name too: a freed one's address may come back.
    struct SentTexture {
        int32_t id = 0;
        std::string name;
    };
    std::vector<UIQuad> m_sentQuads;
    std::vector<SentTexture> m_sentTextures;
    std::string m_sentName;
    uint64_t m_sentVersion = 0;
};

} // namespace Engine
