/*
 * Supplies a component, an asset and a record type whose fields cover the kinds of value a scene
 * or asset file can hold, and registers them under the names those files use.
 * RegisterAssetTestTypes ties each name to a member, so the loader can fill in fields and events
 * can call Ping. The component's callbacks write to one shared list, from which tests read the
 * order of calls and what was already linked at that moment.
 */
#pragma once
// Small component and asset types covering every field kind, shared by the file tests.

#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace AssetTests {

// A plain record nested inside other types. It isn't registered by name but describes its own
// fields through DescribeFields, which is how a list of Range can be read as well.
struct Range {
    int32_t Min = 0;
    int32_t Max = 10;
    static void DescribeFields(Engine::RecordFields<Range>& f)
    {
        f.Field("Min", &Range::Min).Field("Max", &Range::Max);
    }
};

class Config : public Engine::ScriptableObject {
public:
    float _speed = 1.0f;
    std::vector<Range> _ranges;
    // A reference to its own type, so an asset can point at itself and a copy can be checked for
    // following that link.
    Engine::Ref<Config> _next;
    std::string _title = "untitled";
};

/// Appends "Awake:<name>" style entries so tests can check call order.
inline std::vector<std::string>& CallLog()
{
    // A static inside an inline function is one object for the whole program, so each source file
    // sees the same list. It outlives single tests and has to be cleared between them.
    static std::vector<std::string> log;
    return log;
}

class Sample : public Engine::MonoBehaviour {
public:
    enum class Mode : int32_t { Off = 0, Slow = 1, Fast = 2 };

    void Awake() override
    {
        // Records the target's name as seen at this moment, so an entry ending in ":none" means
        // Awake ran before the reference was filled in, or that none was set.
        CallLog().push_back("Awake:" + gameObject()->name() + ":" + (_target ? _target->name() : "none"));
    }
    void OnEnable() override { CallLog().push_back("OnEnable:" + gameObject()->name()); }
    void Ping(int32_t n) { CallLog().push_back("Ping:" + gameObject()->name() + ":" + std::to_string(n)); }

    bool _flag = false;
    int32_t _count = 0;
    float _delay = 0.5f;
    std::string _label;
    // Optional, so that a missing caption can be told from an empty one, which _label can't do.
    std::optional<std::string> _caption;
    Mode _mode = Mode::Off;
    Engine::Vector2 _offset{0, 0};
    Engine::Vector3 _direction{0, 0, 1};
    Engine::Vector4 _weights{0, 0, 0, 0};
    Engine::Color _tint = Engine::Color::white();
    Engine::Rect _area;
    Range _range;
    std::vector<int32_t> _values;
    std::vector<std::string> _names;
    Engine::Ref<Engine::GameObject> _target;
    Engine::Ref<Sample> _partner;
    std::vector<Engine::Ref<Engine::Transform>> _points;
    Engine::Ref<Config> _config;
    Engine::Ref<Engine::GameObject> _prefab;
    Engine::BoundEvent _onFire;
};

// The strings are part of the fixture files' format: renaming a member is harmless as long as its
// string stays, while changing a string makes existing files report an unknown field or type.
inline void RegisterAssetTestTypes(Engine::TypeRegistry& r)
{
    r.Enum<Sample::Mode>("AssetTests.Sample.Mode",
                         {{"Off", Sample::Mode::Off}, {"Slow", Sample::Mode::Slow}, {"Fast", Sample::Mode::Fast}});
    r.Class<Config, Engine::ScriptableObject>("AssetTests.Config")
        .Field("_speed", &Config::_speed)
        .Field("_ranges", &Config::_ranges)
        .Field("_next", &Config::_next)
        .Field("_title", &Config::_title);
    r.Class<Sample, Engine::MonoBehaviour>("AssetTests.Sample")
        .Field("_flag", &Sample::_flag)
        .Field("_count", &Sample::_count)
        .Field("_delay", &Sample::_delay)
        .Field("_label", &Sample::_label)
        .Field("_caption", &Sample::_caption)
        .Field("_mode", &Sample::_mode)
        .Field("_offset", &Sample::_offset)
        .Field("_direction", &Sample::_direction)
        .Field("_weights", &Sample::_weights)
        .Field("_tint", &Sample::_tint)
        .Field("_area", &Sample::_area)
        .Field("_range", &Sample::_range)
        .Field("_values", &Sample::_values)
        .Field("_names", &Sample::_names)
        .Field("_target", &Sample::_target)
        .Field("_partner", &Sample::_partner)
        .Field("_points", &Sample::_points)
        .Field("_config", &Sample::_config)
        .Field("_prefab", &Sample::_prefab)
        .Field("_onFire", &Sample::_onFire)
        .Method("Ping", &Sample::Ping);
}

} // namespace AssetTests
