/*
 * Keeps a painting in the player preferences: the material position of each part, the finish and
 * the palette colour. Start notes the designer's materials and then restores what was stored. From
 * then on LateUpdate compares the components' present state with the last known values and writes
 * only the differences, so the painting components need not know about saving. StartAfresh puts
 * the designer's look back and deletes the entries. The remembered values must follow each change
 * made here, or the next comparison would take it for the player's.
 */
#include "App/RememberPainting.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Preferences/PlayerPrefs.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>

namespace {

std::string PathBelow(const Engine::Transform* node, const Engine::Transform* top)
{
    std::string path;
    // Climbs from the part to the top, putting each parent's name in front: a Wheel under Front
    // gives "Front/Wheel". The top's own name is left out, so a part on the top object gives an
    // empty path.
    for (; node && node != top; node = node->parent())
        path = path.empty() ? node->gameObject()->name() : node->gameObject()->name() + "/" + path;
    return path;
}

} // namespace

std::string RememberPainting::Prefix() const
{
    // The prefix keeps paintings apart. Keys are built from names, so renaming the painting or a
    // part loses touch with what was stored under the old name.
    return "Painting/" + (paintingName.empty() ? gameObject()->name() : paintingName) + "/";
}

std::string RememberPainting::PartKey(const ClickObjectToChangeColor& part) const
{
    return Prefix() + "Parts/" + PathBelow(part.gameObject()->transform(), transform());
}

std::string RememberPainting::FinishKey() const { return Prefix() + "Finish"; }
std::string RememberPainting::ColourKey() const { return Prefix() + "Colour"; }

Engine::Renderer* RememberPainting::BodyRenderer() const
{
    // The finish button's renderer comes first; the one on this object serves only when that is
    // not set.
    if (finishButton && finishButton->Rend)
        return finishButton->Rend.get();
    return GetComponent<Engine::Renderer>();
}

void RememberPainting::Start()
{
    m_palette = GetComponent<ColorPickerItems>();
    for (ClickObjectToChangeColor* part : gameObject()->GetComponentsInChildren<ClickObjectToChangeColor>(true)) {
        auto* renderer = part->GetComponent<Engine::Renderer>();
        // Read before Restore repaints anything, so this is the designer's material and
        // StartAfresh can return to it.
        m_parts.push_back({part, renderer ? renderer->sharedMaterial() : nullptr, part->index});
    }
    if (Engine::Renderer* body = BodyRenderer())
        m_designerBody = body->sharedMaterial();
    Restore();
}

void RememberPainting::Restore()
{
    for (PartState& state : m_parts) {
        ClickObjectToChangeColor& part = *state.part;
        const int32_t count = static_cast<int32_t>(part.materials.size());
        const std::string key = PartKey(part);
        // A part without an entry keeps the designer's material and position.
        if (count == 0 || !Engine::PlayerPrefs::HasKey(key))
            continue;
        // A stored position past a shortened list falls back to the designer's first material.
        const int32_t index = Engine::PlayerPrefs::GetInt(key, 1);
        // Positions count from 1: with 2 materials, a stored 2 picks materials[1] and a stored 4
        // becomes 1.
        part.index = index >= 1 && index <= count ? index : 1;
        state.stored = part.index;
        if (auto* renderer = part.GetComponent<Engine::Renderer>())
            renderer->SetSharedMaterial(part.materials[static_cast<size_t>(part.index - 1)].get());
    }
    if (finishButton && !finishButton->materials.empty() && Engine::PlayerPrefs::HasKey(FinishKey())) {
        const int32_t count = static_cast<int32_t>(finishButton->materials.size());
        const int32_t index = Engine::PlayerPrefs::GetInt(FinishKey(), 1);
        finishButton->index = index >= 1 && index <= count ? index : 1;
        if (finishButton->Rend)
            finishButton->Rend->SetSharedMaterial(
                finishButton->materials[static_cast<size_t>(finishButton->index - 1)].get());
    }
    // Taken after the restoring, so Record sees no change until the player makes one.
    m_finish = finishButton ? finishButton->index : 1;
    m_colour = -1;
    if (m_palette) {
        // Applied after the finish so that a stored colour ends up on top. The value -1 means no
        // palette colour and leaves the finish showing.
        const int32_t colour = Engine::PlayerPrefs::GetInt(ColourKey(), -1);
        if (colour >= 0 && static_cast<size_t>(colour) < m_palette->BodyColorMat.size()) {
            m_palette->ApplyItem(colour);
            m_colour = colour;
        }
    }
    Engine::Renderer* body = BodyRenderer();
    // The material now on the body is the baseline; Record looks for departures from it.
    m_bodyShown = body ? body->sharedMaterial() : nullptr;
}

bool RememberPainting::Record()
{
    bool changed = false;
    for (PartState& state : m_parts) {
        // A part destroyed since Start is passed over.
        if (!state.part || state.part->index == state.stored)
            continue;
        state.stored = state.part->index;
        Engine::PlayerPrefs::SetInt(PartKey(*state.part), state.stored);
        changed = true;
    }
    if (finishButton && finishButton->index != m_finish) {
        m_finish = finishButton->index;
        Engine::PlayerPrefs::SetInt(FinishKey(), m_finish);
        changed = true;
    }
    // Whichever of the finish and the palette touched the main part last is what it shows.
    Engine::Renderer* body = BodyRenderer();
    Engine::Material* shown = body ? body->sharedMaterial() : nullptr;
    if (shown != m_bodyShown.get()) {
        m_bodyShown = shown;
        // The body counts as painted only while it shows the palette's current material. If entry
        // 3 is showing and the finish button then swaps the material, the stored colour goes from
        // 3 to -1, and the next start restores the finish alone.
        const bool painted = m_palette && m_palette->CurrMat && m_palette->CurrMat.get() == shown;
        const int32_t colour = painted ? m_palette->picked : -1;
        if (colour != m_colour) {
            m_colour = colour;
            Engine::PlayerPrefs::SetInt(ColourKey(), m_colour);
            changed = true;
        }
    } else if (m_palette && m_palette->CurrMat.get() == shown && m_palette->picked != m_colour) {
        // Another palette entry picked onto the same own material.
        m_colour = m_palette->picked;
        Engine::PlayerPrefs::SetInt(ColourKey(), m_colour);
        changed = true;
    }
    return changed;
}

void RememberPainting::LateUpdate()
{
    // Committed at once: a painting is worth keeping even if the game is killed a moment later.
    if (Record())
        Engine::PlayerPrefs::Save();
}

// Returns the parts, the finish and the palette to their starting state and forgets the stored
// painting.
void RememberPainting::StartAfresh()
{
    for (PartState& state : m_parts) {
        if (!state.part)
            continue;
        state.part->index = 1;
        // Set together with the index, so that the next Record finds no difference and does not
        // write back the key deleted below.
        state.stored = 1;
        if (auto* renderer = state.part->GetComponent<Engine::Renderer>())
            renderer->SetSharedMaterial(state.designerMaterial.get());
        Engine::PlayerPrefs::DeleteKey(PartKey(*state.part));
    }
    if (finishButton)
        finishButton->index = 1;
    m_finish = 1;
    // Matches m_colour below, so the cleared palette is not recorded as a new pick.
    if (m_palette)
        m_palette->picked = -1;
    m_colour = -1;
    if (Engine::Renderer* body = BodyRenderer())
        body->SetSharedMaterial(m_designerBody.get());
    Engine::Renderer* body = BodyRenderer();
    // Read back after the repaint for the same reason: the designer's material becomes the new
    // baseline.
    m_bodyShown = body ? body->sharedMaterial() : nullptr;
    Engine::PlayerPrefs::DeleteKey(FinishKey());
    Engine::PlayerPrefs::DeleteKey(ColourKey());
    // Commits the deletions here, since LateUpdate saves only when Record reports a change.
    Engine::PlayerPrefs::Save();
}

void RememberPainting::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<RememberPainting, Engine::MonoBehaviour>("RememberPainting")
        .Field("paintingName", &RememberPainting::paintingName)
        .Field("finishButton", &RememberPainting::finishButton)
        .Method("StartAfresh", &RememberPainting::StartAfresh);
}
