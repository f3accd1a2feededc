/*
 * Loads and saves seven lists of typed variables through PreferencesFactory. Load and
 * UpdatePlayerPrefs walk the lists in the same order, each with one template helper: the helper
 * checks PersistChanges and builds the key, while a small lambda picks the call for the type. Both
 * need the same prefix, or saved values are not found again.
 */
#include "Brantel/GameStructure/Variables/ObjectModel/Variables.h"

#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Reflection/FieldInfo.h"

namespace Brantel::GameStructure::Variables::ObjectModel {

namespace {

using Brantel::Preferences::PreferencesFactory;
using Secure = std::optional<bool>;

template <class V, class Read>
void LoadAll(std::vector<V>& variables, const std::string& prefix, Read read)
{
    // With prefix "P1_" and Tag "Speed" the key is "P1_Speed". It carries no type, so an int and a
    // float with that Tag ask for the same key. A variable that is not persisted loses its current
    // Value to the default.
    for (V& variable : variables)
        variable.Value =
            variable.PersistChanges ? read(prefix + variable.Tag, variable.DefaultValue) : variable.DefaultValue;
}

template <class V, class Write>
void SaveAll(const std::vector<V>& variables, const std::string& prefix, Write write)
{
    // A Value equal to its default is written as well. Variables with persistence off are skipped,
    // which leaves an entry stored earlier as it was.
    for (const V& variable : variables)
        if (variable.PersistChanges)
            write(prefix + variable.Tag, variable.Value);
}

} // namespace

void Variables::DescribeFields(Engine::RecordFields<Variables>& fields)
{
    // The strings are tied to the designer files: a member can be renamed freely, but its string
    // only together with those files.
    fields.Field("BoolVariables", &Variables::BoolVariables)
        .Field("IntVariables", &Variables::IntVariables)
        .Field("FloatVariables", &Variables::FloatVariables)
        .Field("StringVariables", &Variables::StringVariables)
        .Field("Vector2Variables", &Variables::Vector2Variables)
        .Field("Vector3Variables", &Variables::Vector3Variables)
        .Field("ColorVariables", &Variables::ColorVariables);
}

void Variables::Load(const std::string& prefix, std::optional<bool> useSecurePrefs)
{
    // An unset option is passed on as it is, so neither true nor false is chosen here.
    const Secure secure = useSecurePrefs;
    LoadAll(BoolVariables, prefix, [secure](const std::string& key, bool fallback) {
        return PreferencesFactory::GetBool(key, fallback, secure);
    });
    LoadAll(FloatVariables, prefix, [secure](const std::string& key, float fallback) {
        return PreferencesFactory::GetFloat(key, fallback, secure);
    });
    LoadAll(IntVariables, prefix, [secure](const std::string& key, int32_t fallback) {
        return PreferencesFactory::GetInt(key, fallback, secure);
    });
    LoadAll(StringVariables, prefix, [secure](const std::string& key, const std::string& fallback) {
        return PreferencesFactory::GetString(key, fallback, secure);
    });
    // The vector and colour reads may answer none; that reads as zero, and as opaque white.
    LoadAll(Vector2Variables, prefix, [secure](const std::string& key, Engine::Vector2 fallback) {
        // This zero is separate from the variable's default, which went into the call as the
        // fallback: with a default of (1, 2) and none answered, Value still becomes (0, 0).
        return PreferencesFactory::GetVector2(key, fallback, secure).value_or(Engine::Vector2(0.0f));
    });
    LoadAll(Vector3Variables, prefix, [secure](const std::string& key, Engine::Vector3 fallback) {
        return PreferencesFactory::GetVector3(key, fallback, secure).value_or(Engine::Vector3(0.0f));
    });
    LoadAll(ColorVariables, prefix, [secure](const std::string& key, Engine::Color fallback) {
        return PreferencesFactory::GetColor(key, fallback, secure).value_or(Engine::Color::white());
    });
}

void Variables::UpdatePlayerPrefs(const std::string& prefix, std::optional<bool> useSecurePrefs) const
{
    // Values go out as they stand now; a later change needs another call.
    const Secure secure = useSecurePrefs;
    SaveAll(BoolVariables, prefix,
            [secure](const std::string& key, bool value) { PreferencesFactory::SetBool(key, value, secure); });
    SaveAll(FloatVariables, prefix,
            [secure](const std::string& key, float value) { PreferencesFactory::SetFloat(key, value, secure); });
    SaveAll(IntVariables, prefix,
            [secure](const std::string& key, int32_t value) { PreferencesFactory::SetInt(key, value, secure); });
    SaveAll(StringVariables, prefix, [secure](const std::string& key, const std::string& value) {
        PreferencesFactory::SetString(key, value, secure);
    });
    SaveAll(Vector2Variables, prefix, [secure](const std::string& key, Engine::Vector2 value) {
        PreferencesFactory::SetVector2(key, value, secure);
    });
    SaveAll(Vector3Variables, prefix, [secure](const std::string& key, Engine::Vector3 value) {
        PreferencesFactory::SetVector3(key, value, secure);
    });
    SaveAll(ColorVariables, prefix, [secure](const std::string& key, Engine::Color value) {
        PreferencesFactory::SetColor(key, value, secure);
    });
}

} // namespace Brantel::GameStructure::Variables::ObjectModel
