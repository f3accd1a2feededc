#pragma once
// Stands in for a component whose type the registry does not know, so that a scene or template
// saved back loses nothing. It keeps the component's JSON as read; references to objects of the
// same file inside it ({"ref": id}) are tracked, so they survive renumbering and copying.

#include "Engine/Core/Component.h"
#include "Engine/Reflection/Json.h"

#include <string>
#include <vector>

namespace Engine {

class PlaceholderComponent : public Component {
public:
    struct TrackedRef {
        Json::json_pointer where; ///< inside node()
        Ref<Object> target;
    };

    /// The type name the file gave.
    const std::string& typeName() const { return m_typeName; }
    /// The component's JSON as read ("id" removed; the writer assigns ids).
    const Json& node() const { return m_node; }
    std::vector<TrackedRef>& trackedRefs() { return m_refs; }
    const std::vector<TrackedRef>& trackedRefs() const { return m_refs; }

    void SetNode(std::string typeName, Json node)
    {
        m_typeName = std::move(typeName);
        m_node = std::move(node);
    }

private:
    std::string m_typeName;
    Json m_node;
    std::vector<TrackedRef> m_refs;
};

} // namespace Engine
