#pragma once
// A selectable showing one of its options in a caption text. A click opens a list of the
// options (buttons hanging below the dropdown, on top of its root canvas, one per option);
// choosing one sets `value`, updates the caption, reports the change through `onValueChanged`
// and closes the list.

#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/ValueEvent.h"

#include <string>
#include <vector>

namespace Engine {

class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
        static void DescribeFields(RecordFields<OptionData>& f);
    };

    std::vector<OptionData> options;
    ValueEvent<int32_t> onValueChanged;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    /// Height of each row of the open list, in canvas units.
    float itemHeight = 30;

    int32_t value() const { return m_value; }
    /// Clamps to the options, updates the caption and reports a change.
    void SetValue(int32_t v);
    void SetValueWithoutNotify(int32_t v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option in the caption.
    void RefreshShownValue();

    /// Opens the list (nothing when open or not interactable).
    void Show();
    void Hide();
    bool isShown() const { return static_cast<bool>(m_list); }
    /// The open list's object ("Dropdown List"), or none.
    GameObject* list() const { return m_list.get(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType(TypeRegistry& registry);

private:
    void Set(int32_t v, bool notify);
    int32_t m_value = 0;
    Ref<GameObject> m_list;
};

} // namespace Engine
