/*
 * Picks the pinned locale name if there is one and otherwise ICU's default, asked anew on each
 * call.
 */
#include "Brantel/Text/Culture.h"

#include "Engine/Core/ProcessState.h"

#include <unicode/locid.h>

namespace Brantel::Text {

namespace {

// Empty means nothing is pinned; Current and SetCurrent share this string.
std::string& Pinned()
{
    static Engine::ProcessState<std::string> pinned;
    return *pinned;
}

} // namespace

std::string Culture::Current()
{
    const std::string& pinned = Pinned();
    if (!pinned.empty())
        return pinned;
    return icu::Locale::getDefault().getName();
}

void Culture::SetCurrent(std::string localeName) { Pinned() = std::move(localeName); }

} // namespace Brantel::Text
