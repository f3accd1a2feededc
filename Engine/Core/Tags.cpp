/*
 * Holds the tag list in one function-local ProcessState that the look-ups and Add share. It starts
 * from the built-in names, and additions last until that state is reset.
 */
#include "Engine/Core/Tags.h"

#include "Engine/Core/ProcessState.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string> BuiltInTags()
{
    return {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
}

std::vector<std::string>& TagList()
{
    static ProcessState<std::vector<std::string>> tags(&BuiltInTags);
    return *tags;
}

} // namespace

const std::vector<std::string>& Tags::All() { return TagList(); }

bool Tags::Exists(std::string_view tag)
{
    const auto& tags = TagList();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool Tags::Add(std::string tag)
{
    // Matching is exact, so "player" can be added beside "Player".
    if (tag.empty() || Exists(tag))
        return false;
    TagList().push_back(std::move(tag));
    return true;
}

} // namespace Engine
