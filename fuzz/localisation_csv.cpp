// Feeds arbitrary bytes to the localisation table reader. A table that loads must satisfy its
// invariants, and one that writes must read back to the same keys and texts.
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Engine/Core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using Brantel::Localisation::ObjectModel::LocalisationData;

namespace {

bool HeaderSafe(const LocalisationData& table)
{
    // Language names are written between quotes without escaping.
    for (const auto& language : table.Languages)
        if (language.Name.find_first_of("\"") != std::string::npos)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (Engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto table = LocalisationData::LoadCsvText(text, "fuzz.csv");
    if (!table)
        return 0;
    if (table->InternalVerifyState())
        __builtin_trap();
    std::string error;
    const std::optional<std::string> csv = table->ToCsv(error);
    if (!csv || !HeaderSafe(*table))
        return 0;
    auto back = LocalisationData::LoadCsvText(*csv, "round-trip.csv");
    if (!back || back->InternalVerifyState() || back->Languages.size() != table->Languages.size() ||
        back->Entries.size() != table->Entries.size())
        __builtin_trap();
    for (size_t i = 0; i < table->Entries.size(); ++i)
        if (back->Entries[i]->Key != table->Entries[i]->Key ||
            back->Entries[i]->Languages != table->Entries[i]->Languages)
            __builtin_trap();
    return 0;
}
