#pragma once
// The contents of a ".json", ".txt" or ".csv" file in the resources folder.

#include "Engine/Core/Object.h"

#include <string>

namespace Engine {

class TypeRegistry;

class TextAsset : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    /// The file's text, byte for byte.
    const std::string& text() const { return m_text; }

    static void RegisterType(TypeRegistry& registry);

private:
    std::string m_text;
};

} // namespace Engine
