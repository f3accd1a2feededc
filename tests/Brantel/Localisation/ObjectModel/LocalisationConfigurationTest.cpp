/*
 * Checks that LocalisationConfiguration can be created by its type name and filled from JSON
 * fields. The types are registered first, then an instance is created and its defaults are
 * checked, and finally the fields are read through a context that resolves asset paths.
 */
#include "Brantel/Localisation/LocalisationTypes.h"
#include "Brantel/Localisation/ObjectModel/LocalisationConfiguration.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/ReadContext.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

using Brantel::Localisation::ObjectModel::LocalisationConfiguration;
using Brantel::Localisation::ObjectModel::LocalisationData;

namespace {

class LocalisationConfigurationTest : public Testing::EngineTest {};

TEST_F(LocalisationConfigurationTest, IsADesignerAssetReadFromItsFields)
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    // Must come before CreateInstance, which finds the type by its name.
    Brantel::Localisation::LocalisationTypes::RegisterTypes(registry);

    auto* created = Engine::ScriptableObject::CreateInstance("LocalisationConfiguration");
    ASSERT_NE(created, nullptr) << log().Dump();
    auto* configuration = dynamic_cast<LocalisationConfiguration*>(created);
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->SetupMode, LocalisationConfiguration::SetupModeType::Auto);
    EXPECT_TRUE(configuration->SpecifiedLocalisationData.empty());
    EXPECT_TRUE(configuration->SupportedLanguages.empty());

    LocalisationData table;
    Engine::ReadContext context("Resources/LocalisationConfiguration.asset.json", registry);
    // Stands in for the asset store and knows a single path. The accepts callback lets the reader
    // turn down an object of the wrong type; on failure the reason goes into why and null is
    // returned.
    context.SetAssetLookup([&](const std::string& path, const std::function<bool(Engine::Object*)>& accepts,
                               std::string& why) -> Engine::Object* {
        if (path == "Tables/Game" && accepts(&table))
            return &table;
        why = "not found";
        return nullptr;
    });
    // The mode is written by its enum name, and a table by its asset path.
    const auto fields = Engine::Json::parse(R"({"SetupMode": "Specified",
        "SpecifiedLocalisationData": [{"asset": "Tables/Game"}],
        "SupportedLanguages": ["French", "English"]})");
    Engine::ObjectFields::Read(*configuration, *registry.Find<LocalisationConfiguration>(), fields, context);
    EXPECT_EQ(context.errorCount(), 0) << log().Dump();
    EXPECT_EQ(configuration->SetupMode, LocalisationConfiguration::SetupModeType::Specified);
    ASSERT_EQ(configuration->SpecifiedLocalisationData.size(), 1u);
    // The reference must point at the very table the lookup returned, not at a copy.
    EXPECT_EQ(configuration->SpecifiedLocalisationData[0].get(), &table);
    EXPECT_EQ(configuration->SupportedLanguages, (std::vector<std::string>{"French", "English"}));
}

} // namespace
