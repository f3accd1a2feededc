/*
 * Builds the quads of a UI element and tells whether those last sent for drawing still hold.
 * BuildQuadsInto lets the subclass append its quads, multiplies in colour and tint, then runs the
 * active mesh effects over them. Two checks save work: SentQuadsStillHold compares the inputs kept
 * by NoteBuiltFrom and needs no build, while SentAlready compares finished quads with those kept
 * by KeepSent. Changes to what the pointer can hit are reported to CanvasPass.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasPass.h"
#include "Engine/UI/ComponentCast.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

// Compares each field of UIQuad exactly; a field added there has to be added here, or a change to
// it would go undrawn. Textures are compared by address only, and SentAlready adds the id and
// name.
bool SameQuad(const UIQuad& x, const UIQuad& y)
{
    return x.toWorld == y.toWorld && x.texture == y.texture && x.uvOffset == y.uvOffset && x.uvScale == y.uvScale &&
           x.color == y.color && x.cornerColored == y.cornerColored && x.cornerColors == y.cornerColors;
}

// Incremented before use, so the first stamp is 1 and 0 stays free to mean "cannot say", as
// CollectEffects reads it.
uint64_t g_lastQuadsStamp = 0;

} // namespace

uint64_t Graphic::NewQuadsStamp() { return ++g_lastQuadsStamp; }

// Graphics arriving, leaving or switching on and off change what the pointer can hit.
Graphic::Graphic()
{
    InstanceList<Graphic>::Add(this);
    CanvasPass::NoteChange();
}
Graphic::~Graphic()
{
    InstanceList<Graphic>::Remove(this);
    CanvasPass::NoteChange();
}

void Graphic::OnEnable() { CanvasPass::NoteChange(); }
void Graphic::OnDisable() { CanvasPass::NoteChange(); }

void Graphic::SetRaycastTarget(bool v)
{
    // Setting the same value again is not reported, so it causes no needless change.
    if (v != m_raycastTarget)
        CanvasPass::NoteChange();
    m_raycastTarget = v;
}

void Graphic::Awake()
{
    // UI elements are placed by rectangles; a plain transform is upgraded on arrival.
    if (gameObject() && !RectTransform::Of(gameObject()->transform()))
        gameObject()->AddComponent<RectTransform>();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    (void)duration;
    (void)ignoreTimeScale;
    // The tint jumps straight to the target. Without useAlpha the present alpha is kept, so an
    // element faded to 0.5 stays at 0.5.
    m_tint = useAlpha ? target : Color(target.r, target.g, target.b, m_tint.a);
}

RectTransform* Graphic::rectTransform() const
{
    return gameObject() ? RectTransform::Of(gameObject()->transform()) : nullptr;
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

UIQuad Graphic::QuadFor(Rect local) const
{
    UIQuad q;
    const RectTransform* rt = rectTransform();
    const Matrix4x4 m = rt ? rt->uiLocalToWorld() : transform()->localToWorldMatrix();
    // Moves the unit quad to the rectangle's centre and scales it to its size: with x 10 and width
    // 40 the centre is 30, and the edges at -0.5 and 0.5 land on 10 and 50.
    q.toWorld = glm::scale(glm::translate(m, Vector3(local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0)),
                           Vector3(local.width, local.height, 1));
    return q;
}

std::vector<UIQuad> Graphic::BuildQuads() const
{
    std::vector<UIQuad> quads;
    BuildQuadsInto(quads);
    return quads;
}

void Graphic::BuildQuadsInto(std::vector<UIQuad>& quads) const
{
    quads.clear();
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    // With no pass open, nothing else has brought the rectangles up the hierarchy up to date, so
    // it is done here before they are read.
    if (CanvasPass::openStamp() == 0)
        rt->RefreshChain();
    PopulateQuads(quads);
    // Done before the effects run, so they see final colours and the quads they add are not
    // multiplied a second time. Alpha 0.5 with a tint alpha of 0.5 gives 0.25.
    for (UIQuad& q : quads)
        q.color = Color(q.color.r * m_color.r * m_tint.r, q.color.g * m_color.g * m_tint.g,
                        q.color.b * m_color.b * m_tint.b, q.color.a * m_color.a * m_tint.a);
    // Effects run in component order, each on the result of the one before, so reordering
    // components can change the picture.
    for (const auto& c : gameObject()->components())
        if (auto* effect = ComponentCast<BaseMeshEffect>(c.get());
            effect && !c->IsMarkedForDestruction() && effect->isActiveAndEnabled()) {
            effect->ModifyQuads(quads);
            UIMesh mesh(quads);
            effect->ModifyMesh(mesh);
        }
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

// Must select effects by the same test as BuildQuadsInto, or an effect that alters the quads would
// be missing from the comparison. On false, `out` may be partly filled and is not to be used.
bool Graphic::CollectEffects(std::vector<std::pair<const Component*, uint64_t>>& out) const
{
    out.clear();
    for (const auto& c : gameObject()->components())
        if (auto* effect = ComponentCast<BaseMeshEffect>(c.get());
            effect && !c->IsMarkedForDestruction() && effect->isActiveAndEnabled()) {
            const uint64_t stamp = effect->quadsStamp();
            if (stamp == 0)
                return false;
            out.emplace_back(c.get(), stamp);
        }
    return true;
}

// Read while the canvas pass is open, so the rectangle and matrix are the pass's.
bool Graphic::SentQuadsStillHold() const
{
    // A version of 0 means nothing has been sent yet, so there is nothing to hold.
    if (!m_builtFromValid || m_sentVersion == 0)
        return false;
    const BuiltFrom& b = m_builtFrom;
    const RectTransform* rt = rectTransform();
    if (rt != b.rt || !rt || !(m_color == b.color) || !(m_tint == b.tint) || m_quadsStamp != b.stamp ||
        !(rt->rect() == b.rect) || rt->uiLocalToWorld() != b.world || !(source() == b.source))
        return false;
    // Scratch storage shared by all graphics to avoid an allocation per check; CollectEffects
    // empties it first. The comparison covers order as well as stamps, so swapped effects count as
    // a change.
    static std::vector<std::pair<const Component*, uint64_t>> effects;
    if (!CollectEffects(effects) || effects != b.effects)
        return false;
    // The textures are alive: the source or the component holds them.
    for (size_t i = 0; i < m_sentQuads.size(); ++i)
        if (const Texture2D* t = m_sentQuads[i].texture; t && t->name() != m_sentTextures[i].name)
            return false;
    return true;
}

void Graphic::NoteBuiltFrom()
{
    BuiltFrom& b = m_builtFrom;
    const RectTransform* rt = rectTransform();
    // Collects straight into the record. When this comes out false the other fields keep old
    // values, which is harmless because SentQuadsStillHold tests the flag first.
    m_builtFromValid = rt && quadsFollowChanges() && CollectEffects(b.effects);
    if (!m_builtFromValid)
        return;
    b.rt = rt;
    b.world = rt->uiLocalToWorld();
    b.rect = rt->rect();
    b.color = m_color;
    b.tint = m_tint;
    b.stamp = m_quadsStamp;
    b.source = source();
}

bool Graphic::SentAlready(const std::vector<UIQuad>& quads, const std::string& name) const
{
    if (m_sentVersion == 0 || quads.size() != m_sentQuads.size() || name != m_sentName)
        return false;
    for (size_t i = 0; i < quads.size(); ++i) {
        if (!SameQuad(quads[i], m_sentQuads[i]))
            return false;
        const Texture2D* t = quads[i].texture;
        // An equal address may belong to a new texture made where a freed one was, so the id and
        // name have to match too.
        if (t && (t->GetInstanceID() != m_sentTextures[i].id || t->name() != m_sentTextures[i].name))
            return false;
    }
    return true;
}

// Keeps m_sentTextures index for index with m_sentQuads, which both comparisons rely on. The id
// and name are copied because the texture may be gone by the time they are compared.
void Graphic::KeepSent(const std::vector<UIQuad>& quads, const std::string& name, uint64_t version)
{
    m_sentQuads = quads;
    m_sentTextures.resize(quads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        const Texture2D* t = quads[i].texture;
        m_sentTextures[i] = t ? SentTexture{t->GetInstanceID(), t->name()} : SentTexture{};
    }
    m_sentName = name;
    m_sentVersion = version;
}

void Graphic::RegisterType(TypeRegistry& registry)
{
    // Bound through the setters, so a raycastTarget set by reflection also reaches CanvasPass.
    registry.Class<Graphic, Behaviour>("Engine.UI.Graphic")
        .Field("color", &Graphic::color, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

} // namespace Engine
