/*
 * Covers two users of the type registry: the JSON codec that writes and reads an object's
 * registered fields, and bound events that call registered methods by name. Both work on Lamp, a
 * small component whose type is registered anew for every test. Lamp's methods append to a text
 * log, so the order and the arguments of calls can be checked as one string.
 */
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;

struct Lamp : MonoBehaviour {
    void TurnOn() { log += "on;"; }
    // The factor is logged as a whole percentage, so 0.5f becomes "dim:50;" and no float
    // formatting enters the expected text.
    void Dim(float f) { log += "dim:" + std::to_string(static_cast<int>(f * 100)) + ";"; }
    float brightness = 1.0f;
    std::array<int32_t, 2> pair{0, 0};
    std::string log;
};

void RegisterLamp(TypeRegistry& r)
{
    r.Class<Lamp, MonoBehaviour>("Tests.Lamp")
        .Field("brightness", &Lamp::brightness)
        .Field("pair", &Lamp::pair)
        .Method("TurnOn", &Lamp::TurnOn)
        .Method("Dim", &Lamp::Dim);
}

class FieldCodecTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the registration below goes into whichever registry
        // is current afterwards.
        EngineTest::SetUp();
        TypeRegistry::Current().RegisterLibrary("Lamp", &RegisterLamp);
    }
    // Dereferences the lookup unchecked, which holds only once SetUp has registered Lamp.
    const TypeInfo& lampType() { return *TypeRegistry::Current().Find<Lamp>(); }
};

TEST_F(FieldCodecTest, FloatsAreWrittenAsTheShortestDecimalThatReadsBack)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.1f, "0.1"},
                          {1.0f, "1.0"},
                          {-2.5f, "-2.5"},
                          {1e-7f, "1e-07"},
                          {3.4028235e38f, "3.4028235e+38"},
                          {0.70710677f, "0.70710677"}};
    for (const Case& c : cases) {
        // Dumping the float as a plain double would print 0.10000000149011612 for 0.1f. The
        // expected text has just enough digits for the nearest float to be the same one again.
        const std::string text = FloatToJson(c.value).dump();
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(static_cast<float>(Json::parse(text).get<double>()), c.value) << c.text;
    }
    // JSON has no way to write NaN, so it becomes null.
    EXPECT_TRUE(FloatToJson(std::nanf("")).is_null());
}

TEST_F(FieldCodecTest, ExplicitAndFreshInstanceDefaultsLeaveUnchangedValuesOut)
{
    GameObject* go = GameObject::Create("Lamp");
    Lamp* lamp = go->AddComponent<Lamp>();
    WriteContext ctx("lamp", TypeRegistry::Current());
    // A lamp nobody touched matches a fresh instance in every registered field, so nothing at all
    // is written.
    EXPECT_EQ(ObjectFields::Write(*lamp, lampType(), ctx), Json::object());
    lamp->brightness = 0.25f;
    lamp->SetEnabled(false);
    // "enabled" comes from a base type and is listed before Lamp's own fields. "pair" is still {0,
    // 0} and stays out until the next call, whose false argument asks for defaults as well.
    EXPECT_EQ(ObjectFields::Write(*lamp, lampType(), ctx).dump(), R"({"enabled":false,"brightness":0.25})");
    EXPECT_EQ(ObjectFields::Write(*lamp, lampType(), ctx, false).dump(),
              R"({"enabled":false,"brightness":0.25,"pair":[0,0]})");
    // The GameObject table states its defaults, since game objects have no factory.
    const TypeInfo& goType = *TypeRegistry::Current().Find<GameObject>();
    EXPECT_EQ(ObjectFields::Write(*go, goType, ctx).dump(), R"({"name":"Lamp"})");
}

TEST_F(FieldCodecTest, FixedArraysNeedTheirExactLength)
{
    GameObject* go = GameObject::Create("Lamp");
    Lamp* lamp = go->AddComponent<Lamp>();
    ReadContext ctx("lamp", TypeRegistry::Current());
    ObjectFields::Read(*lamp, lampType(), Json::parse(R"({"pair": [3, 4]})"), ctx);
    EXPECT_EQ(lamp->pair, (std::array<int32_t, 2>{3, 4}));
    ObjectFields::Read(*lamp, lampType(), Json::parse(R"({"pair": [1, 2, 3]})"), ctx);
    // A wrong length is refused as a whole: the array keeps 3 and 4 from the previous read instead
    // of taking the first two of the three new elements.
    EXPECT_EQ(lamp->pair, (std::array<int32_t, 2>{3, 4}));
    EXPECT_EQ(log().Count(LogType::Error, "lamp: /pair: expected array of 2 elements, got 3 elements"), 1)
        << log().Dump();
}

TEST_F(FieldCodecTest, TransformAcceptsEulerAnglesAndSavesTheQuaternion)
{
    GameObject* go = GameObject::Create("Turned");
    const TypeInfo& type = *TypeRegistry::Current().Find<Transform>();
    ReadContext rctx("t", TypeRegistry::Current());
    ObjectFields::Read(*go->transform(), type, Json::parse(R"({"localEulerAngles": [0, 90, 0]})"), rctx);
    EXPECT_TRUE(Mathf::Approximately(go->transform()->localEulerAngles().y, 90.0f));
    WriteContext wctx("t", TypeRegistry::Current());
    const Json out = ObjectFields::Write(*go->transform(), type, wctx);
    // The angles are an input form only. Writing them beside the quaternion would store the same
    // rotation twice.
    EXPECT_FALSE(out.contains("localEulerAngles"));
    ASSERT_TRUE(out.contains("localRotation"));
    // A turn of 90 degrees about y has the quaternion y part sin(45°), about 0.7071, which is the
    // square root of one half. Index 1 is y in the x, y, z, w order.
    EXPECT_TRUE(Mathf::Approximately(out["localRotation"][1].get<float>(), std::sqrt(0.5f)));
}

class BoundEventTest : public FieldCodecTest {};

TEST_F(BoundEventTest, CallsRunInOrderThenListeners)
{
    GameObject* lampObject = GameObject::Create("Lamp");
    Lamp* lamp = lampObject->AddComponent<Lamp>();
    GameObject* panel = GameObject::Create("Panel");
    std::string order;
    BoundEvent event;
    event.AddCall({Ref<Object>(lampObject), "Tests.Lamp", "TurnOn", {}}); // a game object target finds its component
    event.AddCall({Ref<Object>(lamp), "Lamp", "Dim", 0.5f}); // a component target, by short name
    event.AddCall({Ref<Object>(panel), "Engine.GameObject", "SetActive", false});
    event.AddCall({Ref<Object>(lamp), "Engine.Behaviour", "SetEnabled", false}); // a base type's method
    // The listener copies the log as it stands when it runs. Finding both entries in the copy
    // shows that the lamp's calls came before it.
    event.AddListener([&] { order += lamp->log; });
    event.Invoke();
    EXPECT_EQ(lamp->log, "on;dim:50;");
    EXPECT_EQ(order, "on;dim:50;");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(lamp->enabled());
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(BoundEventTest, GoneTargetsAreSkippedAndMissingReceiversLogged)
{
    GameObject* lampObject = GameObject::Create("Lamp");
    Lamp* lamp = lampObject->AddComponent<Lamp>();
    GameObject* gone = GameObject::Create("Gone");
    GameObject* bare = GameObject::Create("Bare");
    BoundEvent event;
    event.AddCall({Ref<Object>(gone), "Engine.GameObject", "SetActive", false});
    event.AddCall({Ref<Object>(bare), "Tests.Lamp", "TurnOn", {}});
    event.AddCall({Ref<Object>(lamp), "Tests.Lamp", "Explode", {}});
    event.AddCall({Ref<Object>(lamp), "Tests.Lamp", "TurnOn", {}});
    // The target is destroyed after its call was added, so the event has to notice at Invoke that
    // the reference is dead.
    Object::DestroyImmediate(gone);
    event.Invoke();
    // The working call comes last on purpose: neither the dead target nor the two failed calls
    // before it may stop the rest.
    EXPECT_EQ(lamp->log, "on;");
    EXPECT_EQ(log().Count(LogType::Error, "Bound call Tests.Lamp.TurnOn on 'Bare' cannot be made: no such component"),
              1)
        << log().Dump();
    EXPECT_EQ(log().Count(LogType::Error, "Bound call Tests.Lamp.Explode on 'Lamp' cannot be made: no such method"), 1);
    // Two errors in total means that the destroyed target was skipped without a message.
    EXPECT_EQ(log().Count(LogType::Error), 2);
}

TEST_F(BoundEventTest, CopiesTakeTheCallsButNotTheListeners)
{
    BoundEvent event;
    int fired = 0;
    event.AddListener([&] { ++fired; });
    GameObject* panel = GameObject::Create("Panel");
    event.AddCall({Ref<Object>(panel), "GameObject", "SetActive", false});
    // The copy is taken once the event has both a listener and a call, so each could have been
    // carried over. Invoking the copy hides the panel but leaves fired at 0.
    BoundEvent copy = event;
    copy.Invoke();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(panel->activeSelf());
    event.Invoke();
    EXPECT_EQ(fired, 1);
}

} // namespace
