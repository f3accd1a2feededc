#pragma once
// One named counter of a game item of the kind GameItemType names, through a format.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/ShowGameItemCounter.h"

namespace Brantel::GameStructure::GameItems::Components {

class ShowCounter : public AbstractClasses::ShowGameItemCounter {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::Components
