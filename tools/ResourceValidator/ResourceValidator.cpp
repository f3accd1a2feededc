/*
 * Runs one validation from start to end: index the roots, make them the engine's resource folders,
 * read the tables, then load the JSON files kind by kind. Problems come from the engine's log
 * while LogCapture listens, from NameChecks, and from the tests made here. They all go into one
 * set, which drops duplicates and keeps them sorted.
 */
#include "tools/ResourceValidator/ResourceValidator.h"

#include "Brantel/Localisation/ObjectModel/CsvRecordReader.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Assets/SceneReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "tools/ResourceValidator/FileKinds.h"
#include "tools/ResourceValidator/NameChecks.h"
#include "tools/ResourceValidator/ResourceIndex.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace Tools {

namespace {

// Gives none when the file cannot be opened, while an empty file gives an empty text. Binary mode
// leaves line endings as they are stored.
std::optional<std::string> ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Collects what the readers log while it lives, without echoing it to the terminal.
class LogCapture {
public:
    // The echo setting is saved before it is switched off, so the destructor can put back what it
    // found.
    explicit LogCapture(std::set<std::string>& problems) : m_echo(Engine::Log::EchoToStderr())
    {
        Engine::Log::SetEchoToStderr(false);
        m_id = Engine::Log::Subscribe(
            [&problems, this](const std::string& message, const std::string&, Engine::LogType type) {
                // The count rises even if the set already holds the message. Run compares counts,
                // so a repeated message still shows that this load has reported something.
                if (type != Engine::LogType::Log) {
                    problems.insert(message);
                    ++m_count;
                }
            });
    }
    ~LogCapture()
    {
        Engine::Log::Unsubscribe(m_id);
        Engine::Log::SetEchoToStderr(m_echo);
    }
    // The subscription holds this object's address, and a copy would unsubscribe the same id a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Problems logged so far.
    size_t count() const { return m_count; }

private:
    bool m_echo;
    int32_t m_id = 0;
    size_t m_count = 0;
};

/// A localisation table: "KEY,<language>,..." then one row per key. Adds its keys to `keys`.
void CheckTable(const std::string& text, const std::string& file, std::set<std::string>& keys,
                std::set<std::string>& problems)
{
    Brantel::Localisation::ObjectModel::CsvRecordReader reader(text);
    std::vector<std::string> header;
    // The test is on the number of columns, not on the text of the first one. Without a usable
    // header the table adds no keys.
    if (!reader.Next(header) || header.size() < 2) {
        problems.insert(
            fmt::format("{}: line 1: a localisation table starts with KEY and at least one language", file));
        return;
    }
    std::vector<std::string> row;
    while (reader.Next(row)) {
        const size_t line = reader.RecordLine();
        // The key counts as defined before its texts are judged, so a faulty row does not also
        // bring up missing-key reports in other files.
        keys.insert(row[0]);
        // With a header of three cells and a row of five, the message speaks of 4 texts and 2
        // languages, since the key column is left out of both.
        if (row.size() > header.size()) {
            problems.insert(fmt::format("{}: line {}: \"{}\" has {} texts but the table has {} languages", file, line,
                                        row[0], row.size() - 1, header.size() - 1));
            continue;
        }
        // A short row is treated like one with empty cells: with three header cells and two in the
        // row, i = 2 is reported under that column's language.
        for (size_t i = 1; i < header.size(); ++i)
            if (i >= row.size() || row[i].empty())
                problems.insert(fmt::format("{}: line {}: \"{}\" has no text for {}", file, line, row[0], header[i]));
    }
}

// Compares the whole ending, such as ".prefab.json". Null means that no loader is registered for
// it, which Run turns into a problem.
const Engine::ResourceLoader* LoaderFor(const Engine::TypeRegistry& registry, std::string_view extension)
{
    for (const Engine::ResourceLoader& loader : registry.loaders())
        if (loader.extension == extension)
            return &loader;
    return nullptr;
}

} // namespace

ResourceValidator::ResourceValidator(std::vector<std::string> roots) : m_roots(std::move(roots)) {}

std::vector<std::string> ResourceValidator::Run()
{
    // Without a runtime nothing is scanned, and filesChecked keeps its earlier value.
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime)
        return {"the validator needs a running Runtime"};
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    ResourceIndex index = ResourceIndex::Scan(m_roots);
    m_filesChecked = index.files.size();
    Engine::Resources::SetRoots(m_roots);

    std::set<std::string> problems;
    // Declared after the set so that it is destroyed first, while the set its callback writes to
    // still exists.
    LogCapture capture(problems);
    NameChecks names(registry, index, [&problems](std::string problem) { problems.insert(std::move(problem)); });

    // Tables first: the keys they define are what the other files' keys are checked against.
    for (const ResourceFile& entry : index.files)
        if (KindOfFile(entry.resourcePath)->kind == FileKind::LocalisationTable) {
            if (const auto text = ReadText(entry.file))
                CheckTable(*text, entry.resourcePath, index.localisationKeys, problems);
            else
                problems.insert(fmt::format("{}: cannot be read", entry.resourcePath));
        }

    // Templates and assets before the scenes that refer to them, so their problems are found
    // reading their own file.
    for (FileKind pass : {FileKind::Prefab, FileKind::Asset, FileKind::Material, FileKind::Controller, FileKind::Scene})
        for (const ResourceFile& entry : index.files) {
            // The optional holds a value here, because Scan lists just the files KindOfFile
            // recognised.
            const FileKindInfo kind = *KindOfFile(entry.resourcePath);
            if (kind.kind != pass)
                continue;
            const auto text = ReadText(entry.file);
            if (!text) {
                problems.insert(fmt::format("{}: cannot be read", entry.resourcePath));
                continue;
            }
            // This parse serves NameChecks and decides whether to go on; the loaders are given the
            // path and not this document.
            const std::optional<Engine::Json> document = Engine::SceneReader::Parse(*text, entry.resourcePath);
            if (!document)
                continue; // the parse error is logged
            // A failed load that logged nothing gets a general message below. One that did log is
            // already in the set and needs no second report.
            const size_t before = capture.count();
            bool loaded = true;
            if (pass == FileKind::Scene) {
                loaded =
                    Engine::Resources::ReadSceneFile(entry.file.string(), entry.resourcePath, runtime->templateScene());
            } else if (const Engine::ResourceLoader* loader = LoaderFor(registry, kind.extension)) {
                loaded = loader->load(entry.file.string(), entry.resourcePath) != nullptr;
            } else {
                problems.insert(
                    fmt::format("{}: no reader for {} files in this program", entry.resourcePath, kind.extension));
                continue;
            }
            if (!loaded && capture.count() == before)
                problems.insert(fmt::format("{}: cannot be loaded", entry.resourcePath));
            // Names are checked even after a failed load, so one run shows both sorts of problem.
            // Materials and controllers have no name checks.
            if (pass == FileKind::Scene)
                names.CheckScene(*document, entry.resourcePath);
            else if (pass == FileKind::Prefab)
                names.CheckPrefab(*document, entry.resourcePath);
            else if (pass == FileKind::Asset)
                names.CheckAsset(*document, entry.resourcePath);
        }
    return {problems.begin(), problems.end()};
}

} // namespace Tools
