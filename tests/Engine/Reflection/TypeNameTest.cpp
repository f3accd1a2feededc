/*
 * Checks that C++ type names come out readable, with namespaces, template arguments and pointers
 * spelled as in source.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Local {};

template <class T>
struct Box {};

TEST(TypeName, NamesTypesAsTheSourceSpellsThem)
{
    struct Case {
        const char* name;
        // A reference works here because type_info cannot be copied and the object typeid refers
        // to lives until the program ends.
        const std::type_info& type;
        std::string expected;
    };
    const Case cases[] = {
        {"built-in", typeid(int), "int"},
        {"namespaced class", typeid(Engine::GameObject), "Engine::GameObject"},
        {"file-local class", typeid(Local), "(anonymous namespace)::Local"},
        {"template", typeid(Box<Engine::GameObject>), "(anonymous namespace)::Box<Engine::GameObject>"},
        {"pointer", typeid(Engine::GameObject*), "Engine::GameObject*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::CppTypeName(c.type), c.expected) << c.name;
    // The template form must agree with the type_info form above.
    EXPECT_EQ(Engine::CppTypeName<Local>(), "(anonymous namespace)::Local");
}

} // namespace
