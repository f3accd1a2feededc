#pragma once
// The list of defined tags: the built-in ones ("Untagged", "Respawn", "Finish", "EditorOnly",
// "MainCamera", "Player", "GameController") and those the game adds. GameObject::SetTag takes
// any text, since scene files bring their own tags; this list serves look-ups and tools.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Tags {
public:
    /// Every defined tag, built-in ones first, then added ones in the order added.
    static const std::vector<std::string>& All();
    /// True when the tag is defined (case-sensitive).
    static bool Exists(std::string_view tag);
    /// Defines a tag; false for an empty name or one already defined.
    static bool Add(std::string tag);
};

} // namespace Engine
