// Costs of localisation: reading a table, looking texts up, and composite formatting.
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Localisation/LocalisationServices.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Brantel/Text/CompositeFormat.h"
#include "Brantel/Text/Culture.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <memory>

using Brantel::Localisation::GlobalLocalisation;
using Brantel::Localisation::LocalisationServices;
using Brantel::Localisation::ObjectModel::LocalisationData;
using Brantel::Text::CompositeFormat;

namespace {

std::string DefaultTableText()
{
    // Binary mode keeps the line endings as they are in the file, so the parser gets the exact
    // bytes and the throughput is based on the file's real size. If the file cannot be opened, the
    // result is an empty string.
    std::ifstream file(Brantel::FrameworkResourcesRoot() + "/Default/Localisation.csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// A table of `keys` keys in four languages as comma-separated text.
std::string SyntheticTable(int keys)
{
    std::string text = "KEY,\"English\",\"French\",\"German\",\"Spanish\"\n";
    // The columns differ in quoting on purpose of coverage: row 7 reads "Key.7",Text 7,"Texte,
    // 7",Text ""7"",Texto 7. That gives the parser quoted and bare fields, a comma inside quotes
    // and doubled quotes.
    for (int i = 0; i < keys; ++i)
        text += fmt::format("\"Key.{0}\",Text {0},\"Texte, {0}\",Text \"\"{0}\"\",Texto {0}\n", i);
    return text;
}

/// A runtime with the given table as the game's and no other services.
struct Session {
    Engine::Runtime runtime;
    // Owns the table that LoadTable hands out by reference, so it has to stay in place for as long
    // as the localisation uses it.
    std::unique_ptr<LocalisationData> table;
    explicit Session(std::unique_ptr<LocalisationData> t) : table(std::move(t))
    {
        Engine::Log::SetEchoToStderr(false);
        auto& services = LocalisationServices::Current();
        // Only the path "Localisation" yields the table, and any other path yields an empty
        // reference. The callback captures this, so it may be called only while the Session
        // exists.
        services.LoadTable = [this](const std::string& path) {
            return path == "Localisation" ? Engine::Ref<LocalisationData>(table.get())
                                          : Engine::Ref<LocalisationData>();
        };
        // Reading a setting returns the caller's fallback and writing one does nothing, so no
        // stored preference can influence a run.
        services.GetString = [](const std::string&, const std::string& fallback) { return fallback; };
        services.SetString = [](const std::string&, const std::string&) {};
        services.QueueMessage = [](const auto&) { return false; };
        // Comes last so that loading already goes through the services replaced above.
        GlobalLocalisation::Load();
    }
};

void BM_LoadDefaultTable(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    // The file is read once before the loop, which leaves only the parsing of text in memory to be
    // timed.
    const std::string text = DefaultTableText();
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalisationData::LoadCsvText(text, "Localisation.csv"));
    // Every iteration parses the whole text, so iterations times its size gives the bytes handled,
    // reported as throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadDefaultTable);

void BM_LoadSyntheticTable(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    const std::string text = SyntheticTable(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalisationData::LoadCsvText(text, "Localisation.csv"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// The argument is the number of keys. Two sizes a factor of ten apart show whether the throughput
// holds as the table grows.
BENCHMARK(BM_LoadSyntheticTable)->Arg(1000)->Arg(10000);

void BM_GetText(benchmark::State& state)
{
    Session session(LocalisationData::LoadCsvText(SyntheticTable(1000), "Localisation.csv"));
    int i = 0;
    // The 1,000 key strings are built beforehand so that formatting them is not timed. Their count
    // matches the synthetic table, so each of them has a row there.
    const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int n = 0; n < 1000; ++n)
            k.push_back(fmt::format("Key.{}", n));
        return k;
    }();
    // The index runs from 0 to 999 and then starts again, so consecutive lookups ask for different
    // keys.
    for (auto _ : state)
        benchmark::DoNotOptimize(GlobalLocalisation::GetText(keys[static_cast<size_t>(i++ % 1000)]));
}
BENCHMARK(BM_GetText);

void BM_FormatPlain(benchmark::State& state)
{
    // Placeholders without a format specifier, filled from two integers and a string: "Level 3 of
    // 12: Forest".
    for (auto _ : state)
        benchmark::DoNotOptimize(CompositeFormat::Format("Level {0} of {1}: {2}", {3, 12, "Forest"}));
}
BENCHMARK(BM_FormatPlain);

void BM_FormatNumbers(benchmark::State& state)
{
    Engine::Runtime runtime;
    // Selected once, outside the loop. German separators turn the first number into 1.234.567,89,
    // so grouping and a decimal comma are part of the measured work.
    Brantel::Text::Culture::SetCurrent("de_DE");
    for (auto _ : state)
        benchmark::DoNotOptimize(CompositeFormat::Format("{0:N2} coins, {1:F1} s", {1234567.891, 12.25f}));
}
BENCHMARK(BM_FormatNumbers);

} // namespace

BENCHMARK_MAIN();
