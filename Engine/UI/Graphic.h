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
#include <utility>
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

    /// A number no earlier call returned: marks a change to what a graphic's quads are made from.
    static uint64_t NewQuadsStamp();

protected:
    /// What the quads read outside this component's own settings (a sprite and its texture), by
    /// instance id so that an object freed and another made at its address differ.
    struct Source {
        int32_t object = 0;
        int32_t texture = 0;
        int32_t width = 0, height = 0;
        Vector4 border{0};
        friend bool operator==(const Source&, const Source&) = default;
    };
    /// For a subclass whose settings' setters all call QuadsChanged, and whose quads otherwise
    /// depend only on the rectangle, the matrix, its Source and the textures it holds: then an
    /// element with none of these changed is not built again for drawing.
    virtual bool quadsFollowChanges() const { return false; }
    virtual Source source() const { return {}; }
    void QuadsChanged() { m_quadsStamp = NewQuadsStamp(); }

    /// Appends this element's own quads (colour and tint are applied by the caller).
    virtual void PopulateQuads(std::vector<UIQuad>& out) const = 0;
    /// The quad covering `local` (a rectangle in this element's local units).
    UIQuad QuadFor(Rect local) const;

    Color m_color = Color::white();
    bool m_raycastTarget = true;
    Color m_tint = Color::white();

private:
    friend class UISystem;
    // What the quads last built for drawing were made from.
    struct BuiltFrom {
        const RectTransform* rt = nullptr;
        Matrix4x4 world{1};
        Rect rect{};
        Color color, tint;
        uint64_t stamp = 0;
        Source source;
        std::vector<std::pair<const Component*, uint64_t>> effects;
    };
    /// Whether the quads last sent are what BuildQuadsInto would give now (false when unsure).
    bool SentQuadsStillHold() const;
    void NoteBuiltFrom();
    /// The active effects with their stamps into `out`; false when one cannot say when it changes.
    bool CollectEffects(std::vector<std::pair<const Component*, uint64_t>>& out) const;
    /// Whether `quads` under `name` are what was last sent.
    bool SentAlready(const std::vector<UIQuad>& quads, const std::string& name) const;
    void KeepSent(const std::vector<UIQuad>& quads, const std::string& name, uint64_t version);

    uint64_t m_quadsStamp = NewQuadsStamp();
    bool m_builtFromValid = false;
    BuiltFrom m_builtFrom;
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
