/*
 * Checks when components that listen for messages join and leave the game manager's messenger, and
 * what they do with a message. The listeners derive from RunOnMessage, whose subscribe type
 * decides whether enabling, creation or the first frame adds the listener. A test normally makes
 * the game manager first, then a listener, sends messages through Send and reads what the
 * component recorded. That order matters: a listener enabled before a manager exists is not added
 * later by itself. The last test covers a component that shows and hides objects by a condition.
 */
#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObjectMessaging.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Brantel/Messaging/Messenger.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::Messaging::BaseMessage;
using Brantel::Messaging::Components::AbstractClasses::RunOnMessage;
using Brantel::Messaging::Components::AbstractClasses::RunOnMessageAttribute;
using Brantel::Messaging::Components::AbstractClasses::SubscribeTypeOptions;
using Engine::GameObject;

namespace {

struct PingMessage : BaseMessage {
    explicit PingMessage(int32_t value = 0) : Value(value) {}
    int32_t Value;
};
struct PongMessage : BaseMessage {};
struct AtCreationMessage : BaseMessage {
    // RunOnMessage takes its SubscribeType from this constant of the message class. PingMessage
    // has no such constant, and its listeners come out as EnableDisable.
    static constexpr RunOnMessageAttribute runOnMessageAttribute{SubscribeTypeOptions::AwakeDestroy};
};
struct AtFirstEnableMessage : BaseMessage {
    static constexpr RunOnMessageAttribute runOnMessageAttribute{SubscribeTypeOptions::StartDestroy};
};

template <class T>
class Counting : public RunOnMessage<T> {
public:
    int32_t runs = 0;
    bool RunMethod(T* message) override
    {
        // Adds 1 for a message and 0 for null, so a call without a message does not pass for a
        // delivery.
        runs += message != nullptr;
        return true;
    }
};

class PingPong : public RunOnMessage<PingMessage, PongMessage> {
public:
    // Both overloads write to one list, which shows the order across the two message types as well
    // as which overload ran.
    std::vector<std::string> seen;
    bool RunMethod(PingMessage* message) override
    {
        seen.push_back(message ? "ping" : "none");
        return true;
    }
    bool RunMethod(PongMessage* message) override
    {
        seen.push_back(message ? "pong" : "none");
        return true;
    }
};

// Forgets to call the base's disable call, as derived game code sometimes does.
class ForgetfulPing : public Counting<PingMessage> {
public:
    // Being empty, this leaves the listener on the messenger when the component is disabled, so
    // its removal must come from destruction.
    void OnDisable() override {}
};

// Shown when the ping's value is positive.
class PositivePing
    : public Brantel::GameObjects::Components::AbstractClasses::EnableDisableGameObjectMessaging<PingMessage> {
public:
    // A null message counts as not met, and so does a value of 0.
    bool IsConditionMet(PingMessage* message) override { return message && message->Value > 0; }
};

class RunOnMessageTest : public Testing::EngineTest {
protected:
    // Has to run before a listener is enabled if that listener is to be added at once.
    void MakeGameManager()
    {
        runtime().BeginBatch();
        GameObject::Create("GameManager")->AddComponent<GameManager>();
        runtime().EndBatch();
    }

    template <class C>
    C* MakeListener()
    {
        runtime().BeginBatch();
        C* component = GameObject::Create("Listener")->AddComponent<C>();
        runtime().EndBatch();
        return component;
    }

    template <class M>
    size_t Listeners()
    {
        // Without a game manager there is no messenger and the count is 0. A test that expects 0
        // therefore proves little unless it made a manager first.
        return GameManager::Messenger() ? GameManager::Messenger()->ListenerCount(typeid(M)) : 0;
    }

    // The message lives on the stack for the length of this call, so listeners may not keep a
    // pointer to it. The tests read the results right afterwards, which relies on immediate
    // delivery.
    template <class M, class... A>
    void Send(A... args)
    {
        M message(args...);
        GameManager::SafeTriggerMessage(message);
    }
};

} // namespace

TEST_F(RunOnMessageTest, ListensExactlyWhileEnabledAndAMessageSentWhileDisabledIsNotReplayed)
{
    MakeGameManager();
    auto* listener = MakeListener<Counting<PingMessage>>();
    EXPECT_EQ(listener->SubscribeType, SubscribeTypeOptions::EnableDisable);
    EXPECT_TRUE(listener->ListenerAdded());

    Send<PingMessage>();
    // The message sent next is lost for good: of the three pings around this switch the first and
    // third run, which makes 2.
    listener->SetEnabled(false);
    Send<PingMessage>();
    EXPECT_EQ(Listeners<PingMessage>(), 0u);
    listener->SetEnabled(true);
    Send<PingMessage>();

    // Re-enabling adds the listener once: the last message ran once, not twice.
    EXPECT_EQ(listener->runs, 2);
    EXPECT_EQ(Listeners<PingMessage>(), 1u);

    // Deactivating the object has to stop the listening just as disabling the component does.
    listener->gameObject()->SetActive(false);
    Send<PingMessage>();
    EXPECT_EQ(listener->runs, 2);
}

TEST_F(RunOnMessageTest, EnabledBeforeAGameManagerExistsRecordsThatNothingWasAdded)
{
    auto* listener = MakeListener<Counting<PingMessage>>();
    EXPECT_FALSE(listener->ListenerAdded());
    MakeGameManager();
    // The manager now exists, but the listener tried to join when it was enabled and found none,
    // so this ping does not reach it.
    Send<PingMessage>();
    EXPECT_EQ(listener->runs, 0);

    // Disabling has nothing to remove; enabling again now that a game manager exists listens.
    listener->SetEnabled(false);
    EXPECT_FALSE(listener->ListenerAdded());
    // Enabling is what tries again; making the manager did not.
    listener->SetEnabled(true);
    EXPECT_TRUE(listener->ListenerAdded());
    Send<PingMessage>();
    EXPECT_EQ(listener->runs, 1);
}

TEST_F(RunOnMessageTest, TheMessageClassesAttributeChoosesWhenTheListenerComesAndGoes)
{
    MakeGameManager();

    // Added at creation: listens while disabled, before its first frame.
    runtime().BeginBatch();
    auto* atCreation = GameObject::Create("A")->AddComponent<Counting<AtCreationMessage>>();
    // Disabled before the batch ends, so the message below can arrive only if creation by itself
    // added the listener.
    atCreation->SetEnabled(false);
    runtime().EndBatch();
    EXPECT_EQ(atCreation->SubscribeType, SubscribeTypeOptions::AwakeDestroy);
    Send<AtCreationMessage>();
    EXPECT_EQ(atCreation->runs, 1);

    // Added when first enabled before its first frame, kept while disabled.
    auto* atFirstEnable = MakeListener<Counting<AtFirstEnableMessage>>();
    EXPECT_EQ(atFirstEnable->SubscribeType, SubscribeTypeOptions::StartDestroy);
    // Enabled but not yet added, because this type waits for the component's first frame, which
    // Step runs.
    EXPECT_FALSE(atFirstEnable->ListenerAdded());
    Step();
    EXPECT_TRUE(atFirstEnable->ListenerAdded());
    atFirstEnable->SetEnabled(false);
    Send<AtFirstEnableMessage>();
    EXPECT_EQ(atFirstEnable->runs, 1);

    // Both leave the bus with their components.
    Engine::Object::DestroyImmediate(atCreation->gameObject());
    Engine::Object::DestroyImmediate(atFirstEnable->gameObject());
    EXPECT_EQ(Listeners<AtCreationMessage>(), 0u);
    EXPECT_EQ(Listeners<AtFirstEnableMessage>(), 0u);
    // Nothing is left to receive these; a listener still on the messenger would be called on a
    // destroyed component.
    Send<AtCreationMessage>();
    Send<AtFirstEnableMessage>();
}

TEST_F(RunOnMessageTest, NoListenerOutlivesItsComponent)
{
    MakeGameManager();
    auto* deferred = MakeListener<Counting<PingMessage>>();
    // Its disable call never removes the listener; destruction still does.
    auto* forgetful = MakeListener<ForgetfulPing>();
    EXPECT_EQ(Listeners<PingMessage>(), 2u);

    Engine::Object::Destroy(deferred->gameObject());
    Engine::Object::Destroy(forgetful->gameObject());
    // Destroy puts the destruction off, unlike DestroyImmediate, so a frame has to pass before the
    // listeners are gone.
    Step();
    EXPECT_EQ(Listeners<PingMessage>(), 0u);
    Send<PingMessage>();
}

TEST_F(RunOnMessageTest, TwoMessageTypesEachReachTheirOwnMethod)
{
    MakeGameManager();
    auto* listener = MakeListener<PingPong>();
    EXPECT_TRUE(listener->FirstListenerAdded());
    EXPECT_TRUE(listener->SecondListenerAdded());
    Send<PongMessage>();
    Send<PingMessage>();
    listener->SetEnabled(false);
    Send<PingMessage>();
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"pong", "ping"}));
    // The counts are unsigned, so a sum of 0 means that neither type has a listener left.
    EXPECT_EQ(Listeners<PingMessage>() + Listeners<PongMessage>(), 0u);
}

TEST_F(RunOnMessageTest, TheConditionShowsOneObjectAndHidesTheOther)
{
    MakeGameManager();
    GameObject* met = GameObject::Create("Met");
    GameObject* notMet = GameObject::Create("NotMet");
    auto* both = MakeListener<PositivePing>();
    both->ConditionMetGameObject = met;
    both->ConditionNotMetGameObject = notMet;

    Send<PingMessage>(3);
    EXPECT_TRUE(met->activeSelf());
    EXPECT_FALSE(notMet->activeSelf());
    Send<PingMessage>(-1);
    EXPECT_FALSE(met->activeSelf());
    EXPECT_TRUE(notMet->activeSelf());

    // With only the not-met object set, a met condition hides it and a failed one shows it.
    both->ConditionMetGameObject = nullptr;
    // The earlier -1 hid this object. The component no longer refers to it, so the test shows it
    // again by hand.
    met->SetActive(true);
    Send<PingMessage>(5);
    EXPECT_TRUE(met->activeSelf());
    EXPECT_FALSE(notMet->activeSelf());
    // Zero is the boundary: it is not positive, so the condition fails and the not-met object is
    // shown.
    Send<PingMessage>(0);
    EXPECT_TRUE(notMet->activeSelf());
}
