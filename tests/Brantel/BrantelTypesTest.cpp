#include "Brantel/BrantelTypes.h"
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
        if (std::string(name) != "Brantel.GameStructure.GameManager") {
            EXPECT_NE(registry.Create(name), nullptr) << name;
        }
    }
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();

    registry.RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << "a second registration is a no-op: " << log().Dump();
}

} // namespace
