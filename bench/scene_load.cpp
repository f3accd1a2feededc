// Scene loading and template copying: a generated 10,000-object scene (parse and build timed
// apart, and loaded whole from its file) and a 100-object template instantiated. Parsing into
// Engine::Json, which reads used to go through, stays as the parse baseline.

#include "TempFolder.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Assets/SceneReader.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// Builds scene text in memory, feeds it to the engine's readers and times separate stretches of
// that work. Each benchmark first makes a World, which starts a runtime and registers the
// component type the text names. The parse, build and file benchmarks share the one text held by
// SceneText, while the template benchmark generates a smaller scene and cuts its root object out.
// Setup and teardown that should not count run before the loop or between PauseTiming and
// ResumeTiming.
struct Mover : Engine::MonoBehaviour {
    float speed = 1;
    Engine::Vector3 axis{0, 1, 0};
    int32_t count = 0;
    std::string label;
    Engine::Ref<Engine::GameObject> target;
};

// The type name and the five field names are the same strings GenerateScene writes into its text,
// so a rename has to be made in both places.
void RegisterBenchTypes(Engine::TypeRegistry& r)
{
    r.Class<Mover, Engine::MonoBehaviour>("Bench.Mover")
        .Field("speed", &Mover::speed)
        .Field("axis", &Mover::axis)
        .Field("count", &Mover::count)
        .Field("label", &Mover::label)
        .Field("target", &Mover::target);
}

// 100 roots of 100 objects each (a root and 99 children); every object has a placed transform
// and a component with four values and a reference to its root.
std::string GenerateScene(int roots, int perRoot)
{
    std::string out = "{\"objects\": [\n";
    // Only roots take an id, so they are numbered 1 to `roots`. Children are written without one
    // and use their root's id in "target".
    int id = 1;
    for (int r = 0; r < roots; ++r) {
        const int rootId = id++;
        // Doubled braces are fmt's escape for a literal brace. The comma goes before every root
        // but the first, which keeps the array valid JSON, and root r is placed at x = r.
        out += fmt::format("{}{{\"id\": {}, \"fields\": {{\"name\": \"Group{}\"}}, \"components\": ["
                           "{{\"type\": \"Engine.Transform\", \"fields\": {{\"localPosition\": [{}.0, 0.0, 0.0]}}}}],"
                           " \"children\": [\n",
                           r ? "," : "", rootId, r, r);
        // Counting from 1 leaves room for the root itself: with perRoot = 100 this writes 99
        // children, and the child without a leading comma is c = 1. Only children carry a
        // Bench.Mover, so 100 roots give 9,900 of them.
        for (int c = 1; c < perRoot; ++c)
            out += fmt::format("{}{{\"fields\": {{\"name\": \"Item{}\", \"tag\": \"Item\"}}, \"components\": ["
                               "{{\"type\": \"Engine.Transform\", \"fields\": {{\"localPosition\": [0.5, {}.0, 0.0], "
                               "\"localScale\": [2.0, 2.0, 2.0]}}}},"
                               "{{\"type\": \"Bench.Mover\", \"fields\": {{\"speed\": 2.5, \"axis\": [1.0, 0.0, 0.0], "
                               "\"count\": {}, \"label\": \"item {}\", \"target\": {{\"ref\": {}}}}}}}]}}\n",
                               c > 1 ? "," : "", c, c, c, c, rootId);
        out += "]}\n";
    }
    out += "]}\n";
    return out;
}

struct World {
    World()
    {
        Engine::Log::SetEchoToStderr(false);
        // Created here rather than in a member initialiser, so that the log echo is already off
        // when the runtime starts.
        runtime = std::make_unique<Engine::Runtime>();
        Engine::Resources::Install();
        // No roots are needed, as the benchmarks pass in either the text itself or a full path.
        Engine::Resources::SetRoots({});
        Engine::TypeRegistry::Current().RegisterLibrary("Bench", &RegisterBenchTypes);
    }
    std::unique_ptr<Engine::Runtime> runtime;
};

const std::string& SceneText()
{
    // Generated on the first call and kept until the process ends, so later callers get the same
    // 100 x 100 = 10,000 objects at no cost.
    static const std::string text = GenerateScene(100, 100);
    return text;
}

// The baseline: the same text into Engine::Json (the tree every read used to go through).
void BM_ParseScene10kJson(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        std::optional<Engine::Json> doc = Engine::SceneReader::Parse(SceneText(), "bench.scene.json");
        benchmark::DoNotOptimize(doc);
        state.PauseTiming(); // freeing is timed below, where the two kinds differ most
        // Emptying the optional while the clock is stopped leaves its destructor nothing to free
        // when the iteration ends.
        doc.reset();
        state.ResumeTiming();
    }
    // Iterations times text length is the total bytes read, which the library reports as bytes per
    // second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SceneText().size()));
}
BENCHMARK(BM_ParseScene10kJson)->Unit(benchmark::kMillisecond);

// Parse and free, for both kinds of document.
void BM_ParseAndFreeScene10kJson(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        // The document is local to the loop body, so it is freed at the end of each iteration with
        // the clock still running.
        std::optional<Engine::Json> doc = Engine::SceneReader::Parse(SceneText(), "bench.scene.json");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SceneText().size()));
}
BENCHMARK(BM_ParseAndFreeScene10kJson)->Unit(benchmark::kMillisecond);

// Has the same shape as the Json version above, so the difference between the two results comes
// from the document type and its parser.
void BM_ParseAndFreeScene10k(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        std::optional<Engine::JsonDocument> doc = Engine::SceneReader::ParseDocument(SceneText(), "bench.scene.json");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SceneText().size()));
}
BENCHMARK(BM_ParseAndFreeScene10k)->Unit(benchmark::kMillisecond);

void BM_BuildScene10k(benchmark::State& state)
{
    World world;
    // Parsed once, outside the loop. Every iteration builds from this same document, so it must
    // stay alive and unchanged until the last one.
    const std::optional<Engine::JsonDocument> doc = Engine::SceneReader::ParseDocument(SceneText(), "bench.scene.json");
    for (auto _ : state) {
        // Dropping the objects of the previous iteration is kept out of the build time. The check
        // for exactly 100 roots below also relies on each pass starting from an emptied scene.
        state.PauseTiming();
        Engine::Scene& scene = world.runtime->ResetActiveScene("Bench");
        state.ResumeTiming();
        Engine::ReadContext ctx("bench.scene.json", Engine::TypeRegistry::Current());
        Engine::SceneReader::ReadScene(doc->root(), scene, ctx);
        if (ctx.errorCount() != 0 || scene.rootCount() != 100)
            state.SkipWithError("the generated scene did not load cleanly");
    }
    // Written by hand to match the 100 x 100 in SceneText; change both together.
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_BuildScene10k)->Unit(benchmark::kMillisecond);

// The whole load as a game does it: read the file, parse, build.
void BM_LoadScene10kFromFile(benchmark::State& state)
{
    World world;
    TempFolder folder;
    const std::string path = folder.path() + "/Bench.scene.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loop reads it. `folder` has to outlive the loop.
    std::ofstream(path, std::ios::binary) << SceneText();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Scene& scene = world.runtime->ResetActiveScene("Bench");
        state.ResumeTiming();
        if (!Engine::Resources::ReadSceneFile(path, "Bench.scene.json", scene) || scene.rootCount() != 100)
            state.SkipWithError("the generated scene did not load");
    }
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_LoadScene10kFromFile)->Unit(benchmark::kMillisecond);

void BM_InstantiatePrefab100(benchmark::State& state)
{
    World world;
    const std::string text = "{\"root\": " + [] {
        std::string scene = GenerateScene(1, 100);
        // The single root object of the generated scene, as a template's root.
        const size_t start = scene.find('{', 1);
        // The search from index 1 skips the outer brace and finds the root object's at index 14,
        // just after the "objects" opening. The last ']' closes that array, and substr stops
        // before it, leaving one complete object to wrap as {"root": ...}.
        const size_t end = scene.rfind(']');
        return scene.substr(start, end - start);
    }() + "}";
    std::optional<Engine::JsonDocument> doc = Engine::SceneReader::ParseDocument(text, "bench.prefab.json");
    Engine::ReadContext ctx("bench.prefab.json", Engine::TypeRegistry::Current());
    Engine::GameObject* prefab =
        doc ? Engine::SceneReader::ReadPrefab(doc->root(), world.runtime->templateScene(), ctx) : nullptr;
    // A failed parse arrives here as a null prefab, so the null test must come first. The 99
    // children are the 100 objects less the root.
    if (!prefab || ctx.errorCount() != 0 || prefab->children().size() != 99) {
        state.SkipWithError("the generated template did not load cleanly");
        return;
    }
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(prefab);
        benchmark::DoNotOptimize(copy);
        // Each copy is destroyed off the clock, so copies do not pile up over the iterations and
        // only Instantiate is measured.
        state.PauseTiming();
        Engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = 100;
}
BENCHMARK(BM_InstantiatePrefab100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
