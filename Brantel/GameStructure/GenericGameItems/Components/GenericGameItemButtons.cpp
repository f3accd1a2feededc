/*
 * Binds the shared item button, button creator and unlock button templates to the generic items.
 * Each class hands its base fixed strings at construction and answers GetGameItemManager through
 * one local helper, so all three read the same item set. The set is looked up anew on each call
 * and is null until GenericGameItemManager has created its items in GameSetup.
 */
#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemButtons.h"

#include "Brantel/GameStructure/GenericGameItems/Components/GenericGameItemManager.h"

namespace Brantel::GameStructure::GenericGameItems::Components {

namespace {

// One null stands for two cases: no manager instance yet, or an instance that has created no
// items.
GenericGameItemButton::Manager* GameGenericGameItems()
{
    GenericGameItemManager* manager = GenericGameItemManager::Instance();
    return manager ? manager->GenericGameItems() : nullptr;
}

} // namespace

GenericGameItemButton::GenericGameItemButton() : GameItemButton("GenericGameItem") {}

GenericGameItemButton::Manager* GenericGameItemButton::GetGameItemManager() { return GameGenericGameItems(); }

void GenericGameItemButton::RegisterType(Engine::TypeRegistry& registry)
{
    // The parent is registered as GameItemContextBase, not as the template this class derives from
    // directly, and RegisterFields then works on this class's own builder.
    auto builder = registry.Class<GenericGameItemButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.GenericGameItems.Components.GenericGameItemButton");
    RegisterFields(builder);
}

// The second string equals the name GenericGameItemButton::RegisterType registers, so the two must
// change together.
CreateGenericGameItemButtons::CreateGenericGameItemButtons()
    : CreateGameItemButtons("Buttons/GenericGameItemButton",
                            "Brantel.GameStructure.GenericGameItems.Components.GenericGameItemButton", std::nullopt)
{}

CreateGenericGameItemButtons::Manager* CreateGenericGameItemButtons::GetGameItemManager()
{
    return GameGenericGameItems();
}

void CreateGenericGameItemButtons::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<CreateGenericGameItemButtons, Engine::MonoBehaviour>(
        "Brantel.GameStructure.GenericGameItems.Components.CreateGenericGameItemButtons");
    RegisterFields(builder);
}

// The same string is passed by GenericGameItemButton and returned by
// GenericGameItem::IdentifierBase.
UnlockGenericGameItemButton::UnlockGenericGameItemButton() : UnlockGameItemButton("GenericGameItem") {}

UnlockGenericGameItemButton::Manager* UnlockGenericGameItemButton::GetGameItemManager()
{
    return GameGenericGameItems();
}

void UnlockGenericGameItemButton::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<UnlockGenericGameItemButton, GameItems::Components::GameItemContextBase>(
        "Brantel.GameStructure.GenericGameItems.Components.UnlockGenericGameItemButton");
    RegisterFields(builder);
}

} // namespace Brantel::GameStructure::GenericGameItems::Components
