/*
 * Recolours the texts, shadows and outlines below a button as its state changes. Awake gathers the
 * three lists once and takes a normal colour from the first of each; StateChanged works from those
 * lists, so widgets added later are not recoloured.
 */
#include "Brantel/UI/Buttons/Components/SyncStateTextColors.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

namespace {
// Holds the components as Refs, so StateChanged can test that each is still there before using it.
template <class T>
std::vector<Engine::Ref<T>> Under(Engine::GameObject* go)
{
    std::vector<Engine::Ref<T>> found;
    for (T* c : go->GetComponentsInChildren<T>(true))
        found.emplace_back(c);
    return found;
}
} // namespace

void SyncStateTextColors::Awake()
{
    m_texts = Under<Engine::Text>(gameObject());
    m_shadows = Under<Engine::Shadow>(gameObject());
    m_outlines = Under<Engine::Outline>(gameObject());
    // A kind with no component keeps its default: white for text, half-opaque black for shadows
    // and outlines.
    if (!m_texts.empty())
        m_normalTextColor = m_texts.front()->color();
    if (!m_shadows.empty())
        m_normalShadowColor = m_shadows.front()->effectColor();
    if (!m_outlines.empty())
        m_normalOutlineColor = m_outlines.front()->effectColor();
    // Comes last, so a state change raised by the base's Awake would find the lists filled and the
    // normal colours read before being overwritten.
    SyncState::Awake();
}

void SyncStateTextColors::StateChanged()
{
    const Engine::Color text = StateColor(m_normalTextColor, HighlightedTextColor, PressedTextColor, DisabledTextColor);
    const Engine::Color shadow =
        StateColor(m_normalShadowColor, HighlightedShadowColor, PressedShadowColor, DisabledShadowColor);
    const Engine::Color outline =
        StateColor(m_normalOutlineColor, HighlightedOutlineColor, PressedOutlineColor, DisabledOutlineColor);
    for (const auto& t : m_texts)
        if (t)
            t->SetColor(text);
    for (const auto& s : m_shadows)
        if (s)
            s->SetEffectColor(shadow);
    // Keep this after the shadow loop: run first, its colour would be overwritten on the outlines
    // that m_shadows also holds.
    for (const auto& o : m_outlines)
        if (o)
            o->SetEffectColor(outline);
}

void SyncStateTextColors::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SyncStateTextColors, AbstractClasses::SyncState>("Brantel.UI.Buttons.Components.SyncStateTextColors")
        .Field("DisabledTextColor", &SyncStateTextColors::DisabledTextColor)
        .Field("HighlightedTextColor", &SyncStateTextColors::HighlightedTextColor)
        .Field("PressedTextColor", &SyncStateTextColors::PressedTextColor)
        .Field("DisabledShadowColor", &SyncStateTextColors::DisabledShadowColor)
        .Field("HighlightedShadowColor", &SyncStateTextColors::HighlightedShadowColor)
        .Field("PressedShadowColor", &SyncStateTextColors::PressedShadowColor)
        .Field("DisabledOutlineColor", &SyncStateTextColors::DisabledOutlineColor)
        .Field("HighlightedOutlineColor", &SyncStateTextColors::HighlightedOutlineColor)
        .Field("PressedOutlineColor", &SyncStateTextColors::PressedOutlineColor);
}

} // namespace Brantel::UI::Buttons::Components
