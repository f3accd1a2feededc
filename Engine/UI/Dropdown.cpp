/*
 * Keeps a chosen index into a list of options, mirrors it in the caption, and builds the pop-up
 * rows anew at each opening. Set clamps the index, redraws the caption and only then reports,
 * while ClearOptions resets the index without an event. Show puts the list under the root canvas
 * and records it in m_list, which is what marks the dropdown as open. Later edits to the options
 * do not reach rows already built.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

#include <fmt/format.h>

namespace Engine {

void Dropdown::OptionData::DescribeFields(RecordFields<OptionData>& f)
{
    f.Field("text", &OptionData::text).Field("image", &OptionData::image);
}

void Dropdown::Set(int32_t v, bool notify)
{
    const int32_t count = static_cast<int32_t>(options.size());
    // An empty list needs its own case, as the upper bound would be -1. With three options, 7
    // becomes 2 and -4 becomes 0.
    const int32_t clamped = count == 0 ? 0 : Mathf::Clamp(v, 0, count - 1);
    const bool changed = clamped != m_value;
    m_value = clamped;
    // Runs even when the index is unchanged, since the option behind it may have new text, and
    // before the event, so listeners find the caption already updated.
    RefreshShownValue();
    if (changed && notify)
        onValueChanged.Invoke(m_value);
}

void Dropdown::SetValue(int32_t v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int32_t v) { Set(v, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // The index can be out of range when the public options list was shortened directly; the
    // caption is then blanked and the index left alone.
    const bool has = m_value >= 0 && m_value < static_cast<int32_t>(options.size());
    if (Text* caption = captionText.get())
        caption->SetText(has ? options[static_cast<size_t>(m_value)].text : std::string());
    if (Image* image = captionImage.get()) {
        image->SetSprite(has ? options[static_cast<size_t>(m_value)].image : Ref<Sprite>());
        image->SetEnabled(image->sprite().get() != nullptr);
    }
}

void Dropdown::Show()
{
    if (m_list || !IsInteractable() || !gameObject())
        return;
    // The list hangs under the dropdown but belongs to the root canvas, drawn (and hit) above
    // everything else on it.
    auto* own = dynamic_cast<RectTransform*>(transform());
    Canvas* root = gameObject()->GetComponentInParent<Canvas>();
    while (root && !root->isRootCanvas())
        root = root->gameObject()->parentObject()->GetComponentInParent<Canvas>();
    auto* rootRect = root ? dynamic_cast<RectTransform*>(root->transform()) : nullptr;
    if (!own || !rootRect)
        return;
    root->UpdateLayout();
    const auto corners = own->GetWorldCorners();
    const Vector3 bottomCentre = (corners[0] + corners[3]) * 0.5f;
    // The corners are in world units and the size in canvas units: a width of 320 at scale 2 gives
    // 160. A zero scale counts as 1 to avoid dividing by it.
    const float scale = rootRect->lossyScale().x != 0 ? rootRect->lossyScale().x : 1;
    const Vector3 local = rootRect->InverseTransformPoint(bottomCentre);
    const Rect canvasRect = rootRect->rect();

    GameObject* list = GameObject::Create("Dropdown List", rootRect);
    auto* listRect = list->AddComponent<RectTransform>();
    const float height = itemHeight * static_cast<float>(options.size());
    listRect->SetAnchorMin({0, 0});
    listRect->SetAnchorMax({0, 0});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({glm::length(corners[3] - corners[0]) / scale, height});
    // Both anchors sit at the canvas's lower-left corner while local is measured from its pivot,
    // so the rect's minimum is subtracted: with canvasRect.x at -400, a local x of 100 becomes
    // 500.
    listRect->SetAnchoredPosition({local.x - canvasRect.x, local.y - canvasRect.y});
    list->AddComponent<Image>()->SetColor(Color::white());
    m_list = list;
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create(fmt::format("Item {}: {}", i, options[i].text), listRect);
        auto* itemRect = item->AddComponent<RectTransform>();
        itemRect->SetAnchorMin({0, 1});
        itemRect->SetAnchorMax({1, 1});
        itemRect->SetPivot({0.5f, 1});
        itemRect->SetSizeDelta({0, itemHeight});
        itemRect->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto* background = item->AddComponent<Image>();
        background->SetColor(static_cast<int32_t>(i) == m_value ? Color(0.8f, 0.8f, 0.8f) : Color::white());
        auto* button = item->AddComponent<Button>();
        const auto index = static_cast<int32_t>(i);
        // The rows live outside the dropdown's own hierarchy, so the listener holds a Ref and
        // checks it before use. Hiding comes first, so onValueChanged listeners find the list
        // closed.
        button->onClick.AddListener([self, index] {
            if (Dropdown* d = self.get()) {
                d->Hide();
                d->SetValue(index);
            }
        });
        GameObject* label = GameObject::Create("Item Label", itemRect);
        auto* labelRect = label->AddComponent<RectTransform>();
        labelRect->SetAnchorMin({0, 0});
        labelRect->SetAnchorMax({1, 1});
        labelRect->SetSizeDelta({-20, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        text->SetColor(Color::black());
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetRaycastTarget(false);
        if (captionText)
            text->SetFontSize(captionText->fontSize());
    }
}

void Dropdown::Hide()
{
    if (GameObject* list = m_list.get())
        Object::Destroy(list);
    m_list = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    if (data.button != 0)
        return;
    if (isShown())
        Hide();
    else
        Show();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    Set(m_value, false);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // The list hangs under the root canvas, so disabling this component would not take it away by
    // itself.
    Hide();
}

void Dropdown::RegisterType(TypeRegistry& registry)
{
    // Writing the value field clamps against the options present at that moment and raises no
    // event; the SetValue method does report a change.
    registry.Class<Dropdown, Selectable>("Engine.UI.Dropdown")
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

} // namespace Engine
