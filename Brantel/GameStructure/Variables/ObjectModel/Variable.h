#pragma once
// A designer-defined, typed value identified by a tag, with a default and an optional
// persistence in the preferences store.

#include "Brantel/Localisation/ObjectModel/LocalisableText.h"

#include <string>

namespace Engine {
template <class R>
class RecordFields;
} // namespace Engine

namespace Brantel::GameStructure::Variables::ObjectModel {

template <class T>
class Variable {
public:
    using ValueType = T;

    /// Lookup identifier and suffix of the preference key.
    std::string Tag;
    /// Display name for designers; not read at run time.
    Localisation::ObjectModel::LocalisableText Name;
    /// Grouping for designers; not read at run time.
    std::string Category;
    /// Used when nothing is persisted or persistence is off.
    T DefaultValue{};
    /// Whether Value is loaded from and saved to the store.
    bool PersistChanges = false;
    /// Current value.
    T Value{};

    /// The fields as designer files name them, for each concrete variable type R.
    template <class R>
    static void DescribeFields(Engine::RecordFields<R>& fields)
    {
        fields.Field("Tag", &Variable::Tag)
            .Field("Name", &Variable::Name)
            .Field("Category", &Variable::Category)
            .Field("DefaultValue", &Variable::DefaultValue)
            .Field("PersistChanges", &Variable::PersistChanges)
            .Field("Value", &Variable::Value);
    }
};

} // namespace Brantel::GameStructure::Variables::ObjectModel
