/*
 * Checks that one registration function makes the framework's classes creatable by name and its
 * localisation table loadable as a file. The registration belongs to the current type registry, so
 * it has to be made once for each runtime and is lost on a restart. The second test follows that
 * life: it loads the same path before registering, after it and after a restart.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <string>

namespace {

using BrantelTypesTest = Testing::EngineTest;

// Scene and asset files name these classes; each must be creatable through the framework's one
// registration function, without a test or an app registering it by hand.
TEST_F(BrantelTypesTest, TheLibraryFunctionMakesEveryFileNamedClassCreatable)
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    registry.RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    const char* names[] = {
        "Brantel.GameStructure.GameManager",
        "Brantel.GameStructure.Game.ObjectModel.GameConfiguration",
        "Brantel.GameStructure.GameItems.ObjectModel.GameItemExtension",
        "Brantel.GameStructure.Players.ObjectModel.Player",
        "Brantel.GameStructure.Levels.ObjectModel.Level",
        "Brantel.GameStructure.Worlds.ObjectModel.World",
        "Brantel.GameStructure.Characters.ObjectModel.Character",
        "Brantel.GameStructure.GenericGameItems.ObjectModel.GenericGameItem",
        "Brantel.Localisation.ObjectModel.LocalisationData",
        "Brantel.Localisation.ObjectModel.LocalisationConfiguration",
    };
    for (const char* name : names) {
        const Engine::TypeInfo* type = registry.Find(name);
        ASSERT_NE(type, nullptr) << name;
        // The game manager is just looked up, while the others are also made. Each made object is
        // a temporary that is gone after its check.
        if (std::string(name) != "Brantel.GameStructure.GameManager") {
            EXPECT_NE(registry.Create(name), nullptr) << name;
        }
    }
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();

    registry.RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << "a second registration is a no-op: " << log().Dump();
}

// The framework's file kinds come with its types, in the one registration, and go with the
// registry when a new runtime starts.
TEST_F(BrantelTypesTest, TheLocalisationTableFileKindComesWithTheRegistration)
{
    using Brantel::Localisation::ObjectModel::LocalisationData;
    // Sets the roots on each call, so that the loads differ in what is registered and not in where
    // they look.
    const auto load = [] {
        Engine::Resources::SetRoots({Brantel::FrameworkResourcesRoot()});
        return Engine::Resources::Load<LocalisationData>("Default/Localisation");
    };
    EXPECT_EQ(load(), nullptr) << "nothing registers the framework behind the program's back";
    // Loading the same path as text proves that the file is found. The null above therefore comes
    // from the unknown file kind and not from a wrong path.
    EXPECT_NE(Engine::Resources::Load<Engine::TextAsset>("Default/Localisation"), nullptr) << "it is still text";

    Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    // The path that gave null a moment ago now gives a table, so an earlier failure must not be
    // remembered as the answer.
    const LocalisationData* table = load();
    ASSERT_NE(table, nullptr) << log().Dump();
    EXPECT_EQ(table->name(), "Localisation");

    RestartRuntime();
    EXPECT_EQ(load(), nullptr) << "a new runtime's registry starts with the engine's kinds only";
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}

} // namespace
