// Feeds arbitrary bytes to the scene, template and asset readers, then writes what was built.
// Nothing may crash, leak or trip the sanitizers, whatever the input; and the document parser the
// readers use must accept exactly the texts the full parser accepts.

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/SceneReader.h"
#include "Engine/Assets/SceneWriter.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// Runs each input through two parsers, then has the three readers interpret the one parsed
// document as a scene, a template and an asset in turn, writing back whatever they build. One
// runtime, made on the first input, serves the whole process, so the entry point has to clear away
// what each input creates. The types declared here exist to be named by the input and give the
// readers many kinds of field to fill.
struct Span {
    int32_t Min = 0;
    float Max = 1;
    static void DescribeFields(Engine::RecordFields<Span>& f) { f.Field("Min", &Span::Min).Field("Max", &Span::Max); }
};

struct Settings : Engine::ScriptableObject {
    enum class Kind : int32_t { A = 0, B = 1 };
    Kind kind = Kind::A;
    std::vector<Span> spans;
    Engine::Ref<Settings> next;
};

// Holds one field for each kind of value to be exercised: scalars, an optional, nested and
// fixed-size arrays, a record, references and an event. A new field is reached only once it is
// also listed in RegisterFuzzTypes.
struct Everything : Engine::MonoBehaviour {
    // Fires the event as the object wakes, so that calls read from the input are really made. Hit
    // is registered by name to give them a target.
    void Awake() override { onFire.Invoke(); }
    void Hit(int32_t n) { count += n; }
    bool flag = false;
    int32_t count = 0;
    float delay = 0;
    std::string label;
    std::optional<std::string> caption;
    Engine::Vector3 direction{0, 0, 1};
    Engine::Quaternion turn{1, 0, 0, 0};
    Engine::Color tint;
    Engine::Rect area;
    Span span;
    std::vector<std::vector<int32_t>> grid;
    std::array<float, 3> triple{};
    Engine::Ref<Engine::GameObject> target;
    std::vector<Engine::Ref<Engine::Transform>> points;
    Engine::Ref<Settings> settings;
    Engine::BoundEvent onFire;
};

void RegisterFuzzTypes(Engine::TypeRegistry& r)
{
    r.Enum<Settings::Kind>("Fuzz.Settings.Kind", {{"A", Settings::Kind::A}, {"B", Settings::Kind::B}});
    r.Class<Settings, Engine::ScriptableObject>("Fuzz.Settings")
        .Field("kind", &Settings::kind)
        .Field("spans", &Settings::spans)
        .Field("next", &Settings::next);
    r.Class<Everything, Engine::MonoBehaviour>("Fuzz.Everything")
        .Field("flag", &Everything::flag)
        .Field("count", &Everything::count)
        .Field("delay", &Everything::delay)
        .Field("label", &Everything::label)
        .Field("caption", &Everything::caption)
        .Field("direction", &Everything::direction)
        .Field("turn", &Everything::turn)
        .Field("tint", &Everything::tint)
        .Field("area", &Everything::area)
        .Field("span", &Everything::span)
        .Field("grid", &Everything::grid)
        .Field("triple", &Everything::triple)
        .Field("target", &Everything::target)
        .Field("points", &Everything::points)
        .Field("settings", &Everything::settings)
        .Field("onFire", &Everything::onFire)
        .Method("Hit", &Everything::Hit);
}

Engine::Runtime& SharedRuntime()
{
    // The initialiser runs once, on the first input, so the types are registered a single time
    // however many inputs follow.
    static std::unique_ptr<Engine::Runtime> runtime = [] {
        // The object table must outlive this static runtime, so it is made first.
        (void)Engine::ObjectTable::LiveCount();
        Engine::Log::SetEchoToStderr(false);
        auto rt = std::make_unique<Engine::Runtime>();
        Engine::Resources::Install();
        // The folder is meant not to exist, so that resource names in the input find no files and
        // results depend on the input alone.
        Engine::Resources::SetRoots({"/nonexistent-fuzz-root"});
        Engine::TypeRegistry::Current().RegisterLibrary("Fuzz", &RegisterFuzzTypes);
        return rt;
    }();
    return *runtime;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Runtime& rt = SharedRuntime();
    // A view over the fuzzer's buffer, not a copy: it is not null-terminated and may contain zero
    // bytes.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool fullParserTakesIt = Engine::SceneReader::Parse(text, "fuzz.scene.json").has_value();
    std::optional<Engine::JsonDocument> doc = Engine::SceneReader::ParseDocument(text, "fuzz.scene.json");
    // Both parsers rejecting the text is fine and returns below; only a disagreement aborts, which
    // the fuzzer records as a crash.
    if (doc.has_value() != fullParserTakesIt)
        std::abort();
    if (!doc)
        return 0;

    // Starts each input from a fresh active scene, since the runtime is shared with the inputs
    // before it.
    Engine::Scene& scene = rt.ResetActiveScene("Fuzz");
    {
        // Errors gathered in the context are not checked, because malformed content is expected
        // here.
        Engine::ReadContext ctx = Engine::Resources::MakeReadContext("fuzz.scene.json");
        Engine::SceneReader::ReadScene(doc->root(), scene, ctx);
    }
    (void)Engine::SceneWriter::WriteScene(scene, "fuzz.scene.json");
    // One frame of 0.02 s runs the behaviours the scene has just created.
    rt.Step(0.02f);

    {
        Engine::ReadContext ctx = Engine::Resources::MakeReadContext("fuzz.prefab.json");
        if (Engine::GameObject* root = Engine::SceneReader::ReadPrefab(doc->root(), rt.templateScene(), ctx)) {
            (void)Engine::SceneWriter::WritePrefab(*root, "fuzz.prefab.json");
            // The template scene is not reset between inputs as the active one is, so the root is
            // destroyed here to stop templates piling up.
            Engine::Object::DestroyImmediate(root);
        }
    }
    {
        Engine::ReadContext ctx = Engine::Resources::MakeReadContext("fuzz.asset.json");
        // The caller owns the asset, which is freed when this if statement ends.
        if (std::unique_ptr<Engine::Object> asset = Engine::SceneReader::ReadAsset(doc->root(), ctx))
            (void)Engine::SceneWriter::WriteAsset(*asset, "fuzz.asset.json");
    }
    return 0;
}
