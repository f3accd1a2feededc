/*
 * Checks what the messenger does when a listener or the messenger itself goes away at an awkward
 * moment. Recorders placed before and after the troublesome listener write into one shared list,
 * which shows who was called and in what order. The cases are a component destroyed while still
 * registered, an empty delegate, and a listener that destroys the messenger during delivery, both
 * from the queue and from an immediate trigger. Warnings and errors are counted in the fixture's
 * log.
 */
#include "Brantel/Messaging/Messenger.h"
#include "Engine/Core/Behaviour.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

using Brantel::Messaging::BaseMessage;
using Brantel::Messaging::MessageListenerDelegate;
using Brantel::Messaging::Messenger;
using Engine::LogType;

namespace {

class KnockMessage : public BaseMessage {
public:
    explicit KnockMessage(int value = 0) : Value(value) {}
    int Value;
};

// Writes "<name>:<value>" into a shared log.
struct LifetimeRecorder {
    std::string name;
    // Not owned: the list belongs to the test and must outlive the recorder.
    std::vector<std::string>* log;
    bool Handle(BaseMessage& message)
    {
        // The cast is unchecked, so the recorder may be registered for KnockMessage alone.
        log->push_back(name + ":" + std::to_string(static_cast<KnockMessage&>(message).Value));
        return false;
    }
    // The delegate holds this recorder's address, so the recorder must stay in place while it is
    // registered.
    MessageListenerDelegate Delegate() { return {this, &LifetimeRecorder::Handle}; }
};

// A component that listens but is destroyed without removing its listener.
class ForgetfulListener : public Engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    bool Hear(BaseMessage& message)
    {
        heard.push_back(message.Name());
        return false;
    }
};

class MessengerLifetimeTest : public Testing::EngineTest {};

} // namespace

TEST_F(MessengerLifetimeTest, AListenerOfADestroyedComponentIsSkippedDroppedAndReportedOnce)
{
    using MakeDelegate = MessageListenerDelegate (*)(ForgetfulListener*);
    // The lambdas capture nothing and so convert to the plain function pointer type above. Both
    // ways of binding must notice that the component is gone.
    const std::vector<std::pair<std::string, MakeDelegate>> forms = {
        {"bound at run time",
         [](ForgetfulListener* l) { return MessageListenerDelegate(l, &ForgetfulListener::Hear); }},
        {"bound at compile time",
         [](ForgetfulListener* l) { return MessageListenerDelegate::Bind<&ForgetfulListener::Hear>(l); }},
    };
    for (const auto& [form, make] : forms) {
        // The drop is counted once per form, so the warning from the previous form has to go
        // first.
        log().Clear();
        Messenger bus;
        std::vector<std::string> calls;
        LifetimeRecorder before{"before", &calls};
        LifetimeRecorder after{"after", &calls};
        Engine::GameObject* go = Engine::GameObject::Create("Listener");
        auto* forgetful = go->AddComponent<ForgetfulListener>();
        bus.AddListener<KnockMessage>(before.Delegate());
        bus.AddListener<KnockMessage>(make(forgetful));
        bus.AddListener<KnockMessage>(after.Delegate());
        // The component dies with its object while its delegate is still registered between the
        // two recorders.
        Engine::Object::DestroyImmediate(go);

        KnockMessage first(1);
        // True although both remaining listeners return false, so the result does not simply pass
        // on what they answer.
        EXPECT_TRUE(bus.TriggerMessage(first)) << form;
        // The second message takes the queue, by which time the dead listener is already dropped,
        // so no second warning may appear.
        ASSERT_TRUE(bus.QueueMessage(std::make_unique<KnockMessage>(2))) << form;
        bus.ProcessQueue();

        // The entry after the dropped one is not skipped, and the drop is reported once.
        EXPECT_EQ(calls, (std::vector<std::string>{"before:1", "after:1", "before:2", "after:2"})) << form;
        EXPECT_EQ(bus.ListenerCount(typeid(KnockMessage)), 2u) << form;
        EXPECT_EQ(log().CountContaining(LogType::Warning, "KnockMessage"), 1) << form << "\n" << log().Dump();
    }
}

TEST_F(MessengerLifetimeTest, AListenerOfALiveComponentIsCalledAndRemovedAsUsual)
{
    Messenger bus;
    auto* listener = Engine::GameObject::Create("Listener")->AddComponent<ForgetfulListener>();
    const MessageListenerDelegate delegate(listener, &ForgetfulListener::Hear);
    bus.AddListener<KnockMessage>(delegate);
    KnockMessage knock;
    bus.TriggerMessage(knock);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"KnockMessage"}));
    // Delegates to the same object and method must compare equal however they were bound, so that
    // one form can stand for the other.
    EXPECT_EQ(delegate, MessageListenerDelegate::Bind<&ForgetfulListener::Hear>(listener));
    bus.RemoveListener<KnockMessage>(delegate);
    EXPECT_EQ(bus.ListenerCount(typeid(KnockMessage)), 0u);
    EXPECT_EQ(log().Count(LogType::Warning), 0) << log().Dump();
}

TEST_F(MessengerLifetimeTest, AnEmptyListenerIsRefusedWithAnError)
{
    Messenger bus;
    std::vector<std::string> calls;
    LifetimeRecorder recorder{"recorder", &calls};
    bus.AddListener<KnockMessage>(recorder.Delegate());
    bus.AddListener<KnockMessage>(MessageListenerDelegate());
    // The overload that takes the type at run time must refuse an empty delegate as well; the two
    // calls give the two errors counted below.
    bus.AddListener(typeid(KnockMessage), MessageListenerDelegate());

    EXPECT_EQ(bus.ListenerCount(typeid(KnockMessage)), 1u);
    EXPECT_EQ(log().CountContaining(LogType::Error, "KnockMessage"), 2) << log().Dump();
    KnockMessage knock(7);
    EXPECT_TRUE(bus.TriggerMessage(knock));
    EXPECT_EQ(calls, (std::vector<std::string>{"recorder:7"}));
}

TEST_F(MessengerLifetimeTest, ABusDestroyedByItsOwnListenerFinishesTheDeliveryInProgress)
{
    auto bus = std::make_unique<Messenger>();
    std::vector<std::string> calls;
    LifetimeRecorder before{"before", &calls};
    LifetimeRecorder after{"after", &calls};
    struct Closer {
        std::unique_ptr<Messenger>* bus;
        bool Close(BaseMessage&)
        {
            // Destroys the messenger while its ProcessQueue is still running further up the stack.
            bus->reset();
            return false;
        }
    } closer{&bus};
    bus->AddListener<KnockMessage>(before.Delegate());
    bus->AddListener<KnockMessage>({&closer, &Closer::Close});
    bus->AddListener<KnockMessage>(after.Delegate());
    // The queue takes ownership of the message, yet the last recorder reads its value after the
    // messenger is gone. The message being delivered must therefore outlast the messenger.
    bus->QueueMessage(std::make_unique<KnockMessage>(1));
    bus->QueueMessage(std::make_unique<KnockMessage>(2));

    // This pointer dangles once ProcessQueue returns and must not be used after that.
    Messenger* raw = bus.get();
    raw->ProcessQueue();

    // The first message reaches everyone; the second went with the bus.
    EXPECT_EQ(bus, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"before:1", "after:1"}));
}

TEST_F(MessengerLifetimeTest, ABusDestroyedDuringAnImmediateDeliveryFinishesIt)
{
    auto bus = std::make_unique<Messenger>();
    std::vector<std::string> calls;
    LifetimeRecorder after{"after", &calls};
    struct Closer {
        std::unique_ptr<Messenger>* bus;
        bool Close(BaseMessage&)
        {
            bus->reset();
            // Returns true where the closer in the queue test returns false; the recorder behind
            // it must be reached either way.
            return true;
        }
    } closer{&bus};
    bus->AddListener<KnockMessage>({&closer, &Closer::Close});
    bus->AddListener<KnockMessage>(after.Delegate());

    KnockMessage knock(3);
    // The result has to be returned after the messenger has been destroyed, so it may not depend
    // on its members by then. The message belongs to the test and stays valid.
    EXPECT_TRUE(bus->TriggerMessage(knock));
    EXPECT_EQ(calls, (std::vector<std::string>{"after:3"}));
}
