/*
 * Tests the registry that ties C++ classes to dotted names and, through those names, to factories,
 * fields and methods. The fixture registers a small family of types under one library name for
 * each test: a scheduled behaviour, an abstract base with a derived class, and two classes sharing
 * a short name. The tests then look types up, create them, walk their field tables and call their
 * methods. Refused registrations are checked through the error log and through what the registry
 * still holds afterwards.
 */
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

struct Ordered : MonoBehaviour {
    // Picked up from the class at registration, so both the type's entry and each instance made
    // from it report -100.
    static constexpr int32_t ExecutionOrder = -100;
    void Update() override { ++updates; }
    int32_t updates = 0;
};

struct Base : MonoBehaviour {
    // Being pure virtual, this leaves Base abstract: it can be registered and serve as a base, but
    // the registry cannot create one.
    virtual void Fire() = 0;
    int32_t shared = 1;
};

struct Derived : Base {
    void Fire() override { log += "Fire;"; }
    void SetCount(int32_t n) { log += "SetCount:" + std::to_string(n) + ";"; }
    // Logged in tenths as a whole number, so 1.5f gives "Scale:15;".
    void Scale(float f) { log += "Scale:" + std::to_string(static_cast<int>(f * 10)) + ";"; }
    void Say(const std::string& s) { log += "Say:" + s + ";"; }
    void Toggle(bool b) { log += b ? "On;" : "Off;"; }
    // Accepts a null object and logs "none" for it.
    void Point(GameObject* go) { log += "Point:" + (go ? go->name() : std::string("none")) + ";"; }
    float speed = 2.5f;
    std::string log;
};

namespace A {
// Shares its short name with the class in namespace B, which makes "Same" ambiguous while both
// full names stay usable.
struct Same : ScriptableObject {};
} // namespace A
namespace B {
struct Same : ScriptableObject {};
} // namespace B

void RegisterTestTypes(TypeRegistry& r)
{
    r.Class<Ordered, MonoBehaviour>("Tests.Ordered");
    // A base goes in before the classes derived from it, because registering a class whose base is
    // unknown is refused.
    r.Class<Base, MonoBehaviour>("Tests.Deep.Base").Field("shared", &Base::shared).Method("Fire", &Base::Fire);
    r.Class<Derived, Base>("Tests.Deep.Derived")
        .Field("speed", &Derived::speed)
        .Method("SetCount", &Derived::SetCount)
        .Method("Scale", &Derived::Scale)
        .Method("Say", &Derived::Say)
        .Method("Toggle", &Derived::Toggle)
        .Method("Point", &Derived::Point);
    r.Class<A::Same, ScriptableObject>("Tests.A.Same");
    r.Class<B::Same, ScriptableObject>("Tests.B.Same");
}

class TypeRegistryTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TypeRegistry::Current().RegisterLibrary("Tests", &RegisterTestTypes);
    }
    TypeRegistry& registry() { return TypeRegistry::Current(); }
};

TEST_F(TypeRegistryTest, FindsByFullNameAndByUniqueShortName)
{
    struct Case {
        const char* name;
        const char* expected; // nullptr: not found
        bool ambiguous;
    };
    // A short name is the last segment alone. "Deep.Derived" is neither that nor a full name, so
    // it is simply not found, and it is not reported as ambiguous either. "Same" also yields null,
    // and only the flag tells the two outcomes apart.
    const Case cases[] = {
        {"Engine.GameObject", "Engine.GameObject", false},
        {"GameObject", "Engine.GameObject", false},
        {"Transform", "Engine.Transform", false},
        {"Tests.Deep.Derived", "Tests.Deep.Derived", false},
        {"Derived", "Tests.Deep.Derived", false},
        {"Same", nullptr, true},
        {"Tests.A.Same", "Tests.A.Same", false},
        {"Deep.Derived", nullptr, false},
        {"Nope", nullptr, false},
    };
    for (const Case& c : cases) {
        bool ambiguous = false;
        const TypeInfo* info = registry().Find(c.name, &ambiguous);
        if (c.expected) {
            ASSERT_NE(info, nullptr) << c.name;
            EXPECT_EQ(info->fullName(), c.expected) << c.name;
        } else {
            EXPECT_EQ(info, nullptr) << c.name;
        }
        EXPECT_EQ(ambiguous, c.ambiguous) << c.name;
    }
}

TEST_F(TypeRegistryTest, FactoryStampsTypeAndSchedulingFromTheConcreteClass)
{
    std::unique_ptr<Object> made = registry().Create("Ordered");
    ASSERT_NE(made, nullptr);
    auto* ordered = dynamic_cast<Ordered*>(made.get());
    ASSERT_NE(ordered, nullptr);
    EXPECT_EQ(made->typeInfo(), registry().Find<Ordered>());
    EXPECT_EQ(ordered->executionOrder(), -100);
    EXPECT_EQ(registry().Find<Ordered>()->executionOrder(), -100);
    // The mask has one bit per frame hook. Ordered overrides Update but not LateUpdate, so the
    // first bit must be set and the second clear.
    EXPECT_NE(ordered->frameHookMask() & (1u << static_cast<uint32_t>(FrameHook::Update)), 0u);
    EXPECT_EQ(ordered->frameHookMask() & (1u << static_cast<uint32_t>(FrameHook::LateUpdate)), 0u);

    // Scheduled through the runtime once attached: the registry-made behaviour gets Update.
    GameObject* go = GameObject::Create("Holder");
    // Ownership moves from the unique_ptr to the game object, so "ordered" stays a valid plain
    // pointer for the check below. The static_cast downcasts from Object, which is sound because
    // the dynamic_cast above has proved the type.
    go->AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    Step(2);
    EXPECT_EQ(ordered->updates, 2);
}

TEST_F(TypeRegistryTest, AbstractAndUnknownTypesAreNotCreated)
{
    EXPECT_EQ(registry().Create("Tests.Deep.Base"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "'Tests.Deep.Base' cannot be created"), 1);
    EXPECT_EQ(registry().Create("Missing.Type"), nullptr);
    EXPECT_EQ(log().Count(LogType::Error, "Unknown type 'Missing.Type'"), 1);
    // An ambiguous name gets its own message instead of being reported as unknown, although both
    // return null.
    EXPECT_EQ(registry().Create("Same"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "'Same' is ambiguous"), 1);
}

TEST_F(TypeRegistryTest, FieldsListBaseFirstAndIsAFollowsTheChain)
{
    const TypeInfo* derived = registry().Find<Derived>();
    ASSERT_NE(derived, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo* f : derived->fields())
        names.push_back(f->name);
    // "enabled" is registered by the engine for Behaviour, "shared" by Base and "speed" by
    // Derived. The log member was never registered, so it does not appear.
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "shared", "speed"}));
    EXPECT_TRUE(derived->IsA(registry().Find<Behaviour>()));
    EXPECT_TRUE(derived->IsA(registry().Find<Object>()));
    EXPECT_FALSE(registry().Find<Base>()->IsA(derived));
    EXPECT_EQ(derived->base()->fullName(), "Tests.Deep.Base");
}

// Enough own fields that the field table grows several times while the type is registered: every
// listed field must still be the table's own entry, in the base's place when it restates one.
TEST_F(TypeRegistryTest, ManyFieldsKeepTheirOrderPlacesAndLookups)
{
    struct Wide : Base {
        void Fire() override {}
        int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, i = 0, j = 0;
    };
    struct Wider : Wide {
        int32_t k = 0, l = 0;
    };
    // Eleven own fields, with "shared" restated in the middle. Default applies to the field named
    // just before it. The restated entry takes over the base's place at index 1, so "a" to "j"
    // fill indexes 2 to 11.
    registry()
        .Class<Wide, Base>("Tests.Wide")
        .Field("a", &Wide::a)
        .Field("b", &Wide::b)
        .Field("c", &Wide::c)
        .Field("shared", &Base::shared)
        .Default(int32_t{7})
        .Field("d", &Wide::d)
        .Field("e", &Wide::e)
        .Field("f", &Wide::f)
        .Field("g", &Wide::g)
        .Field("h", &Wide::h)
        .Field("i", &Wide::i)
        .Field("j", &Wide::j);
    // "enabled" is restated through a getter and setter after "k". It keeps index 0 in the full
    // list, while "k" and "l" follow the inherited fields at 12 and 13.
    registry()
        .Class<Wider, Wide>("Tests.Wider")
        .Field("k", &Wider::k)
        .Field("enabled", &Behaviour::enabled, &Behaviour::SetEnabled)
        .Field("l", &Wider::l);

    const struct {
        const TypeInfo* type;
        std::vector<std::string> order;
    } cases[] = {
        {registry().Find<Wide>(), {"enabled", "shared", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        {registry().Find<Wider>(), {"enabled", "shared", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}},
    };
    for (const auto& t : cases) {
        ASSERT_NE(t.type, nullptr);
        std::vector<std::string> names;
        for (const FieldInfo* field : t.type->fields())
            names.push_back(field->name);
        EXPECT_EQ(names, t.order) << t.type->fullName();
        for (size_t n = 0; n < t.order.size(); ++n) {
            EXPECT_EQ(t.type->FieldIndex(t.order[n]), static_cast<int32_t>(n))
                << t.type->fullName() << " " << t.order[n];
            // Pointers are compared, not names: lookup by name and the ordered list must lead to
            // the same entry.
            EXPECT_EQ(t.type->FindField(t.order[n]), t.type->fields()[n]) << t.type->fullName() << " " << t.order[n];
        }
        // "speed" belongs to Derived, which shares a base with these types but is not among their
        // ancestors.
        EXPECT_EQ(t.type->FieldIndex("speed"), -1);
        EXPECT_EQ(t.type->FindField("missing"), nullptr);
        // Each own field is listed through the table's current storage, never a copy left behind.
        for (const FieldInfo& own : t.type->ownFields())
            EXPECT_EQ(t.type->FindField(own.name), &own) << t.type->fullName() << " " << own.name;
    }
    const TypeInfo* wide = registry().Find<Wide>();
    ASSERT_TRUE(wide->FindField("shared")->explicitDefault.has_value());
    EXPECT_EQ(wide->FindField("shared")->explicitDefault->get<int32_t>(), 7);
    // Restating a field creates a separate entry, so the default of 7 set for Wide does not change
    // what Base reports. Wider does not restate "shared" and therefore uses Wide's entry.
    EXPECT_NE(wide->FindField("shared"), registry().Find<Base>()->FindField("shared"));
    EXPECT_EQ(registry().Find<Wider>()->FindField("shared"), wide->FindField("shared"));
    // Own fields keep the order of registration, so "enabled" is at position 1, after "k",
    // although it leads the full list.
    EXPECT_EQ(registry().Find<Wider>()->FindField("enabled"), &registry().Find<Wider>()->ownFields()[1]);
}

TEST_F(TypeRegistryTest, MethodsAreCalledWithTheirArgumentKinds)
{
    GameObject* go = GameObject::Create("Target");
    auto* d = go->AddComponent<Derived>();
    const TypeInfo* info = registry().Find<Derived>();
    struct Case {
        const char* method;
        MethodArgument argument;
        ArgumentKind kind;
    };
    const Case cases[] = {
        {"Fire", {}, ArgumentKind::None}, // inherited from the base's table
        {"SetCount", int32_t{7}, ArgumentKind::Int},
        {"Scale", 1.5f, ArgumentKind::Float},
        {"Scale", int32_t{2}, ArgumentKind::Float}, // an int widens for a float parameter
        {"Say", std::string("hi"), ArgumentKind::String},
        {"Toggle", true, ArgumentKind::Bool},
        {"Point", Ref<Object>(go), ArgumentKind::Object},
        {"SetCount", {}, ArgumentKind::Int}, // missing argument: the parameter's default value
    };
    for (const Case& c : cases) {
        const MethodInfo* m = info->FindMethod(c.method);
        ASSERT_NE(m, nullptr) << c.method;
        // The kind describes the parameter the method declares, not the argument supplied: Scale
        // stays Float when given an int, and SetCount stays Int when given nothing.
        EXPECT_EQ(m->argument, c.kind) << c.method;
        m->invoke(*d, c.argument);
    }
    // All cases run on one object, so the log also shows their order. The int 2 reaches Scale as
    // 2.0f and logs 20, and the SetCount without an argument receives 0.
    EXPECT_EQ(d->log, "Fire;SetCount:7;Scale:15;Scale:20;Say:hi;On;Point:Target;SetCount:0;");
    EXPECT_EQ(info->FindMethod("Nope"), nullptr);
}

TEST_F(TypeRegistryTest, DuplicatesAreRefusedWithOneError)
{
    struct Extra : ScriptableObject {};
    // A new C++ type under a name already in use. The next registration is the reverse, a known
    // C++ type under a new name.
    registry().Class<Extra, ScriptableObject>("Tests.Deep.Derived"); // name taken
    EXPECT_EQ(log().CountContaining(LogType::Error, "'Tests.Deep.Derived' is registered twice"), 1);
    registry().Class<Derived, Base>("Tests.Other"); // C++ type taken
    EXPECT_EQ(log().CountContaining(LogType::Error, "already registered as 'Tests.Deep.Derived'"), 1);
    // Extra was refused above because its name was taken, so it never entered the registry and
    // cannot serve as a base. The error has only the C++ type name to show for it.
    struct Orphan : Extra {};
    registry().Class<Orphan, Extra>("Tests.Orphan"); // base not registered
    EXPECT_EQ(log().CountContaining(LogType::Error, "names a base ((anonymous namespace)::TypeRegistryTest_"
                                                    "DuplicatesAreRefusedWithOneError_Test::TestBody()::Extra)"),
              1)
        << log().Dump();
    EXPECT_EQ(registry().Find("Tests.Orphan"), nullptr);
    struct Twice : ScriptableObject {
        int32_t a = 0;
    };
    // The second "a" is dropped and the first kept, so the type ends up with one field.
    registry().Class<Twice, ScriptableObject>("Tests.Twice").Field("a", &Twice::a).Field("a", &Twice::a);
    EXPECT_EQ(log().CountContaining(LogType::Error, "registers field 'a' twice"), 1);
    EXPECT_EQ(registry().Find<Twice>()->fields().size(), 1u);
}

TEST_F(TypeRegistryTest, EachRuntimeStartsWithOnlyTheEngineTypes)
{
    // Makes sure the type is there beforehand; otherwise its absence after the restart would prove
    // nothing.
    ASSERT_NE(registry().Find("Tests.Deep.Derived"), nullptr);
    RestartRuntime();
    // The registry is fetched again because the restart brings a new one. SetUp does not run a
    // second time, so the test library stays out.
    EXPECT_EQ(TypeRegistry::Current().Find("Tests.Deep.Derived"), nullptr);
    EXPECT_NE(TypeRegistry::Current().Find("Engine.Transform"), nullptr);
    EXPECT_TRUE(TypeRegistry::Current().HasLibrary("Engine"));
    EXPECT_FALSE(TypeRegistry::Current().HasLibrary("Tests"));
}

TEST_F(TypeRegistryTest, CreateInstanceByNameAndByType)
{
    // By name, the result is typed only as ScriptableObject, so a cast has to show that it is the
    // class from namespace A and not its namesake.
    ScriptableObject* byName = ScriptableObject::CreateInstance("Tests.A.Same");
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(dynamic_cast<A::Same*>(byName), nullptr);
    B::Same* typed = ScriptableObject::CreateInstance<B::Same>();
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->typeInfo(), registry().Find<B::Same>());
    Ref<B::Same> held(typed);
    // The reference is checked only after a Step, which gives the runtime a frame in which to
    // carry out the destruction.
    Object::Destroy(typed);
    Step();
    EXPECT_FALSE(held); // owned by the runtime, gone once destroyed

    // This type is registered and can be created, but it is a MonoBehaviour. The error therefore
    // names the wrong kind, unlike the unknown name tried next.
    EXPECT_EQ(ScriptableObject::CreateInstance("Tests.Ordered"), nullptr);
    EXPECT_EQ(log().Count(LogType::Error, "CreateInstance: 'Tests.Ordered' is not a ScriptableObject"), 1);
    EXPECT_EQ(ScriptableObject::CreateInstance("No.Such"), nullptr);
    EXPECT_EQ(log().Count(LogType::Error, "Unknown type 'No.Such'"), 1);
}

} // namespace
