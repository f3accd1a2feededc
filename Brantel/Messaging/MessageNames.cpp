#include "Brantel/Messaging/MessageNames.h"

#include "Brantel/GameObjects/TypeNames.h"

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
    Table& t = GetTable();
    if (auto it = t.byType.find(&type); it != t.byType.end())
        return *it->second;
    const Entry& entry = OfName(GameObjects::TypeNames::ShortName(type));
    t.byType.emplace(&type, &entry);
    return entry;
}

} // namespace Brantel::Messaging
