#pragma once
// Designer data: the distance weights of the scene object or template it sits on, for game code
// that fills a DistanceWeightedItems from them.

#include "Brantel/GameStructure/GameItems/ObjectModel/DistanceWeightValue.h"
#include "Engine/Core/Behaviour.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::GameItems::Components {

class DistanceWeight : public Engine::MonoBehaviour {
public:
    std::vector<ObjectModel::DistanceWeightValue> Weights;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::Components
