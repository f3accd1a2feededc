#include "Brantel/Messaging/MessageNames.h"

#include "Brantel/GameObjects/TypeNames.h"

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace Brantel::Messaging {

namespace {

// A pure cache of names: it never changes what the bus delivers, so it is not reset between
// runtimes (the keys stay valid for the process).
struct Table {
    std::deque<MessageNames::Entry> entries; // deque: references stay valid as it grows
    std::unordered_map<std::string, const MessageNames::Entry*> byName;
    std::unordered_map<const std::type_info*, const MessageNames::Entry*> byType;
};

Table& GetTable()
{
    static Table table;
    return table;
}

} // namespace

const MessageNames::Entry& MessageNames::OfName(std::string_view shortName)
{
    Table& t = GetTable();
    std::string name(shortName);
    if (auto it = t.byName.find(name); it != t.byName.end())
        return *it->second;
    t.entries.push_back({static_cast<uint32_t>(t.entries.size()), name});
    const Entry* entry = &t.entries.back();
    t.byName.emplace(std::move(name), entry);
    return *entry;
}

const MessageNames::Entry& MessageNames::Of(const std::type_info& type)
{
    // Every new message asks once: a small direct-mapped cache in front of the table keeps
    // that to a compare in the common case.
    struct Slot {
        const std::type_info* type = nullptr;
        const Entry* entry = nullptr;
    };
    static Slot cache[64];
    Slot& slot = cache[(reinterpret_cast<uintptr_t>(&type) >> 4) & 63];
    if (slot.type == &type)
        return *slot.entry;

    Table& t = GetTable();
    const Entry* entry;
    if (auto it = t.byType.find(&type); it != t.byType.end()) {
        entry = it->second;
    } else {
        entry = &OfName(GameObjects::TypeNames::ShortName(type));
        t.byType.emplace(&type, entry);
    }
    slot = {&type, entry};
    return *entry;
}

} // namespace Brantel::Messaging
