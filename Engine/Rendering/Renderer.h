#pragma once
// Base of what draws an object. Holds the materials by slot: shared ones belong to whoever made
// them (asset files, other renderers); the first read of `material()` (or `materials()`) gives
// this renderer its own copy of each shared material, used from then on and freed with it.

#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/Bounds.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

/// Whether a renderer's surfaces cast shadows: `TwoSided` casts from back faces too,
/// `ShadowsOnly` casts without being drawn itself.
enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Behaviour {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Renderer();
    ~Renderer() override;

    /// The material of slot 0, or none.
    Material* sharedMaterial() const;
    /// Sets slot 0 (adding it when there is none).
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);

    /// This renderer's own material of slot 0: on first access a copy of the shared one
    /// (which stays unchanged). None when slot 0 is empty.
    Material* material();
    /// Puts `material` in slot 0; the next read of material() copies it.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    /// Own copies for every slot, as material() does for slot 0.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

    /// Name of the sorting layer ("Default" unless set); unknown names sort as "Default".
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    /// Order within the sorting layer: higher draws later (on top).
    int32_t sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t order) { m_sortingOrder = order; }

    /// Shadows are cast by solid meshes only; blended surfaces and sprites never cast.
    ShadowCastingMode shadowCastingMode() const { return m_shadowCastingMode; }
    void SetShadowCastingMode(ShadowCastingMode mode) { m_shadowCastingMode = mode; }
    bool receiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool receive) { m_receiveShadows = receive; }

    /// Keeps the renderer out of every draw and shadow while it stays enabled. For stand-ins that
    /// depend on what the back-end can draw: the scene's state is then the same in every
    /// presentation, so a windowed session and its headless replay agree. Not saved in files.
    bool forceRenderingOff() const { return m_forceRenderingOff; }
    void SetForceRenderingOff(bool off) { m_forceRenderingOff = off; }

    /// World-space box around what is drawn.
    virtual Bounds bounds() const = 0;

    /// Draws of renderers the render pass does not know itself (particles); in drawing order.
    virtual void AppendDraws(const Camera& camera, std::vector<DrawItem>& out) const
    {
        (void)camera;
        (void)out;
    }

    /// All live renderers (creation order); the render pass filters.
    static const std::vector<Renderer*>& All();

    /// The material slots as file references (scene files name them by resource path).
    std::vector<Ref<Material>> materialRefs() const { return m_slots; }
    void SetMaterialRefs(const std::vector<Ref<Material>>& slots) { m_slots = slots; }

private:
    Material* OwnCopy(size_t slot);
    std::vector<Ref<Material>> m_slots;
    std::vector<std::unique_ptr<Material>> m_owned; // copies made by material()/materials()
    std::string m_sortingLayerName = "Default";
    int32_t m_sortingOrder = 0;
    ShadowCastingMode m_shadowCastingMode = ShadowCastingMode::On;
    bool m_receiveShadows = true;
    bool m_forceRenderingOff = false;
};

/// Sorting layers in drawing order. "Default" always exists; others are added by the game.
class SortingLayer {
public:
    /// Replaces the layer list (in drawing order); "Default" is added first when missing.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& layers();
    /// Position of the layer in drawing order; the position of "Default" for unknown names.
    static int32_t GetLayerValueFromName(const std::string& name);
};

} // namespace Engine
