#pragma once
// Fixture for the file tests: the test types registered and the resources folder pointed at
// tests/fixtures/resources (app root before framework root).

#include "AssetTestTypes.h"

#include "Engine/Assets/Resources.h"
#include "support/EngineTest.h"

namespace AssetTests {

class AssetTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::TypeRegistry::Current().RegisterLibrary("AssetTests", &RegisterAssetTestTypes);
        Engine::Resources::SetRoots(
            {Testing::FixturePath("resources/app"), Testing::FixturePath("resources/framework")});
        CallLog().clear();
    }
    static std::string Resource(const std::string& relative) { return Testing::FixturePath("resources/" + relative); }
};

} // namespace AssetTests
