#pragma once
// The typed variables a game item (or the game as a whole) carries. They are loaded and saved
// together under a key prefix chosen by the owner.

#include "Brantel/GameStructure/Variables/ObjectModel/BoolVariable.h"
#include "Brantel/GameStructure/Variables/ObjectModel/ColorVariable.h"
#include "Brantel/GameStructure/Variables/ObjectModel/FloatVariable.h"
#include "Brantel/GameStructure/Variables/ObjectModel/IntVariable.h"
#include "Brantel/GameStructure/Variables/ObjectModel/StringVariable.h"
#include "Brantel/GameStructure/Variables/ObjectModel/Vector2Variable.h"
#include "Brantel/GameStructure/Variables/ObjectModel/Vector3Variable.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class R>
class RecordFields;
} // namespace Engine

namespace Brantel::GameStructure::Variables::ObjectModel {

class Variables {
public:
    std::vector<BoolVariable> BoolVariables;
    std::vector<IntVariable> IntVariables;
    std::vector<FloatVariable> FloatVariables;
    std::vector<StringVariable> StringVariables;
    std::vector<Vector2Variable> Vector2Variables;
    std::vector<Vector3Variable> Vector3Variables;
    std::vector<ColorVariable> ColorVariables;

    /// The seven arrays as designer files name them.
    static void DescribeFields(Engine::RecordFields<Variables>& fields);

    /// Sets every Value: persisted variables from the store under prefix + Tag (their default when
    /// absent), the others from their DefaultValue. Types in the order bool, float, int, string,
    /// 2-vector, 3-vector, colour.
    void Load(const std::string& prefix, std::optional<bool> useSecurePrefs = std::nullopt);
    /// Writes every persisted Value under prefix + Tag, in the order of Load; does not commit.
    void UpdatePlayerPrefs(const std::string& prefix, std::optional<bool> useSecurePrefs = std::nullopt) const;

    /// The first variable of the type whose Tag equals tag exactly, or null. The pointer is valid
    /// until the array is changed.
    BoolVariable* GetBool(const std::string& tag) { return Find(BoolVariables, tag); }
    IntVariable* GetInt(const std::string& tag) { return Find(IntVariables, tag); }
    FloatVariable* GetFloat(const std::string& tag) { return Find(FloatVariables, tag); }
    StringVariable* GetString(const std::string& tag) { return Find(StringVariables, tag); }
    Vector2Variable* GetVector2(const std::string& tag) { return Find(Vector2Variables, tag); }
    Vector3Variable* GetVector3(const std::string& tag) { return Find(Vector3Variables, tag); }
    ColorVariable* GetColor(const std::string& tag) { return Find(ColorVariables, tag); }
    const BoolVariable* GetBool(const std::string& tag) const { return Find(BoolVariables, tag); }
    const IntVariable* GetInt(const std::string& tag) const { return Find(IntVariables, tag); }
    const FloatVariable* GetFloat(const std::string& tag) const { return Find(FloatVariables, tag); }
    const StringVariable* GetString(const std::string& tag) const { return Find(StringVariables, tag); }
    const Vector2Variable* GetVector2(const std::string& tag) const { return Find(Vector2Variables, tag); }
    const Vector3Variable* GetVector3(const std::string& tag) const { return Find(Vector3Variables, tag); }
    const ColorVariable* GetColor(const std::string& tag) const { return Find(ColorVariables, tag); }

private:
    template <class Vector>
    static auto Find(Vector& variables, const std::string& tag) -> decltype(variables.data())
    {
        for (auto& variable : variables)
            if (variable.Tag == tag)
                return &variable;
        return nullptr;
    }
};

} // namespace Brantel::GameStructure::Variables::ObjectModel
