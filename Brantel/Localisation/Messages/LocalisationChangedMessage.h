#pragma once
// The display language changed (English language names).

#include "Brantel/Messaging/BaseMessage.h"

#include <string>

namespace Brantel::Localisation::Messages {

class LocalisationChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    /// Note the order: the new language comes first.
    LocalisationChangedMessage(std::string newLocalisation, std::string oldLocalisation)
        : OldLocalisation(std::move(oldLocalisation)), NewLocalisation(std::move(newLocalisation))
    {}
    /// "Old Localisation {old}, New Localisation {new}".
    std::string ToString() const override;

    std::string OldLocalisation;
    std::string NewLocalisation;
};

} // namespace Brantel::Localisation::Messages
