/*
 * Keeps a renderer's material slots, the list of live renderers and the process's sorting layers.
 * The constructor and destructor keep InstanceList in step with the renderers that exist, and
 * All() hands that list out. Reading through sharedMaterial() leaves the slots as they are, while
 * material() and materials() go through OwnCopy, which swaps a slot to a private clone kept in
 * m_owned. Sorting layers are a plain list of names, and a name's index in it is its sort value.
 */
#include "Engine/Rendering/Renderer.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/InstanceList.h"
#include "Engine/Core/ProcessState.h"

#include <algorithm>

namespace Engine {

Renderer::Renderer() { InstanceList<Renderer>::Add(this); }
Renderer::~Renderer() { InstanceList<Renderer>::Remove(this); }

const std::vector<Renderer*>& Renderer::All() { return InstanceList<Renderer>::All(); }

Material* Renderer::sharedMaterial() const { return m_slots.empty() ? nullptr : m_slots[0].get(); }

void Renderer::SetSharedMaterial(Material* material)
{
    if (m_slots.empty())
        m_slots.emplace_back();
    m_slots[0] = Ref<Material>(material);
}

std::vector<Material*> Renderer::sharedMaterials() const
{
    std::vector<Material*> out;
    for (const auto& slot : m_slots)
        out.push_back(slot.get());
    return out;
}

// Puts entry i in slot i. Null entries still take a slot, so indexes stay aligned with the
// caller's list; an empty list leaves no slots.
void Renderer::SetSharedMaterials(const std::vector<Material*>& materials)
{
    m_slots.clear();
    for (Material* m : materials)
        m_slots.emplace_back(m);
}

// Returns the slot's material if m_owned already holds it; otherwise clones it, keeps the clone
// and points the slot at it. A second read therefore gives the same pointer, and setting another
// shared material leads to a new clone on the next read. The slot must exist: callers check
// m_slots first.
Material* Renderer::OwnCopy(size_t slot)
{
    Material* current = m_slots[slot].get();
    if (!current)
        return nullptr;
    const bool mine =
        std::any_of(m_owned.begin(), m_owned.end(), [current](const auto& m) { return m.get() == current; });
    if (mine)
        return current;
    m_owned.push_back(current->Clone());
    m_slots[slot] = Ref<Material>(m_owned.back().get());
    // Earlier copies stay alive with the renderer: scripts may still hold them.
    return m_slots[slot].get();
}

Material* Renderer::material() { return m_slots.empty() ? nullptr : OwnCopy(0); }

std::vector<Material*> Renderer::materials()
{
    std::vector<Material*> out;
    for (size_t i = 0; i < m_slots.size(); ++i)
        out.push_back(OwnCopy(i));
    return out;
}

namespace {

std::vector<std::string>& Layers()
{
    static ProcessState<std::vector<std::string>> layers([] { return std::vector<std::string>{"Default"}; });
    return *layers;
}

} // namespace

// With {"Background", "UI"} the stored list becomes {"Default", "Background", "UI"}, so "UI" has
// value 2. A "Default" already in the names keeps its place, which lets layers sort before it.
void SortingLayer::SetLayers(const std::vector<std::string>& names)
{
    auto& layers = Layers();
    layers = names;
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int32_t SortingLayer::GetLayerValueFromName(const std::string& name)
{
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // This second search finds an entry because the list starts with "Default" and SetLayers puts
    // it back when missing.
    if (it == layers.end())
        it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int32_t>(it - layers.begin());
}

void Renderer::RegisterType(TypeRegistry& registry)
{
    registry.Enum<ShadowCastingMode>("Engine.ShadowCastingMode", {{"Off", ShadowCastingMode::Off},
                                                                  {"On", ShadowCastingMode::On},
                                                                  {"TwoSided", ShadowCastingMode::TwoSided},
                                                                  {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
    registry.Class<Renderer, Behaviour>("Engine.Renderer")
        .Field("sharedMaterials", &Renderer::materialRefs, &Renderer::SetMaterialRefs)
        .Field("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode, &Renderer::SetShadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows, &Renderer::SetReceiveShadows);
}

} // namespace Engine
