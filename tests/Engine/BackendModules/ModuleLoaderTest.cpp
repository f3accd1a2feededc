/*
 * Checks that back-end modules, shared objects opened at run time, load only on request and that a
 * failed lookup explains itself. One test looks at which modules are resident before and after
 * InstallDeviceAudio, so it expects a process that has not loaded the sound module yet. The other
 * gives FindEntry an absent module, a broken one and a missing entry, and compares the reason
 * written to its last argument.
 */
#include "Engine/Audio/AudioBackendSelection.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/Null/NullAudioBackend.h"
#include "Engine/BackendModules/ModuleEntries.h"
#include "Engine/BackendModules/ModuleLoader.h"

#include "support/EngineTest.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

class ModuleLoaderTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        // The final 0 keeps a value that is already set, so a run can still choose its own OpenAL
        // driver.
        setenv("ALSOFT_DRIVERS", "null", 0);
        EngineTest::SetUp();
    }
    void TearDown() override
    {
        unsetenv("COLOURTOY_MODULE_DIR");
        EngineTest::TearDown();
    }
    static bool IsLoaded(const char* module)
    {
        for (const std::filesystem::path& folder : BackendModules::SearchFolders()) {
            const std::string path = (folder / (std::string(module) + ".so")).string();
            // RTLD_NOLOAD yields a handle only if the module is already resident, so asking does
            // not load it. The handle counts as a reference and must be closed again.
            if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
                dlclose(handle);
                return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(ModuleLoaderTest, SoundIsLoadedOnlyWhenAskedForAndAlwaysLeavesABackEnd)
{
    EXPECT_FALSE(IsLoaded(BackendModules::kSoundModule)) << "nothing loads the sound module before it is asked for";
    // Whether a device opens depends on the machine, so the result picks the expectation: true
    // means no notice and a real back-end, false means one notice and the null back-end.
    const bool device = InstallDeviceAudio();
    EXPECT_TRUE(IsLoaded(BackendModules::kSoundModule));
    EXPECT_EQ(log().CountContaining(LogType::Log, "playing silently"), device ? 0 : 1) << log().Dump();
    // The module installs into this program's audio system, not a copy of its own.
    EXPECT_EQ(dynamic_cast<NullAudioBackend*>(&AudioSystem::Get().backend()) == nullptr, device);
    EXPECT_FALSE(IsLoaded(BackendModules::kWindowModule)) << "sound alone does not bring the window";
}

TEST_F(ModuleLoaderTest, AMissingOrBrokenModuleIsReportedWithWhereItWasLookedFor)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "colourtoy-module-test";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the loader tries it.
    std::ofstream(folder / "colourtoy-broken.so") << "not a shared object";
    setenv("COLOURTOY_MODULE_DIR", folder.c_str(), 1);

    std::string why;
    EXPECT_EQ(BackendModules::FindEntry("colourtoy-absent", "entry", why), nullptr);
    EXPECT_NE(why.find("colourtoy-absent.so is in none of " + folder.string()), std::string::npos) << why;
    for (const std::filesystem::path& searched : BackendModules::SearchFolders())
        EXPECT_NE(why.find(searched.lexically_normal().string()), std::string::npos) << why;

    why.clear();
    EXPECT_EQ(BackendModules::FindEntry("colourtoy-broken", "entry", why), nullptr);
    EXPECT_NE(why.find("the module " + (folder / "colourtoy-broken.so").string() + " could not be loaded"),
              std::string::npos)
        << why;

    why.clear();
    EXPECT_EQ(BackendModules::FindEntry(BackendModules::kSoundModule, "no_such_entry", why), nullptr);
    EXPECT_EQ(why, "the module colourtoy-sound has no entry no_such_entry");
    std::filesystem::remove_all(folder);
}
