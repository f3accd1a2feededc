/*
 * Renders a language change as one line of text, old language first although the constructor takes
 * the new one first.
 */
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::Localisation::Messages {

std::string LocalisationChangedMessage::ToString() const
{
    return fmt::format("Old Localisation {0}, New Localisation {1}", OldLocalisation, NewLocalisation);
}

} // namespace Brantel::Localisation::Messages
