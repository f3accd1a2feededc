#pragma once
// The bus keys messages by their short class name. Every distinct short name gets a small
// number once per process, so the bus indexes its listener lists instead of hashing strings;
// two classes with the same short name in different namespaces share one number.

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Brantel::Messaging {

class MessageNames {
public:
    struct Entry {
        uint32_t key; ///< dense, from 0, never reused
        std::string name; ///< short class name
    };

    /// The entry for a class (by run-time type); stable for the life of the process.
    static const Entry& Of(const std::type_info& type);
    /// The entry for a short class name (created when new).
    static const Entry& OfName(std::string_view shortName);

    /// The entry for T, looked up once per T.
    template <class T>
    static const Entry& Of()
    {
        static const Entry& entry = Of(typeid(T));
        return entry;
    }
};

} // namespace Brantel::Messaging
