/*
 * Exercises a message bus on which listeners register per message class and messages are either
 * triggered at once or queued until ProcessQueue runs. Small listener structs write what they
 * receive into a log owned by the test, so comparing that log checks who was called, with what and
 * in which order. A delegate pairs an object with one of its methods, and equal pairs count as the
 * same listener, which is how removal finds its entry. Later tests pin down what happens when a
 * listener adds, removes, queues or throws in the middle of a delivery.
 */
#include "Brantel/Messaging/Messenger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Brantel::Messaging::BaseMessage;
using Brantel::Messaging::MessageListenerDelegate;
using Brantel::Messaging::Messenger;

namespace {

class PingMessage : public BaseMessage {
public:
    explicit PingMessage(int value = 0) : Value(value) {}
    int Value;
};
class PongMessage : public BaseMessage {};
// Gets Value 0 from the default argument of its base. It shows that a derived message has its own
// name and its own listener list.
class LoudPingMessage : public PingMessage {};

namespace first {
// Shares its short name with second::Twin, so the two differ only by namespace, which the bus does
// not see.
class Twin : public BaseMessage {};
} // namespace first
namespace second {
class Twin : public BaseMessage {};
} // namespace second

// A listener that writes "<name>:<value>" into a shared log and answers `handles`.
struct Recorder {
    std::string name;
    // Not owned. Recorders of one test point at the same vector, so the order of calls across
    // listeners is visible.
    std::vector<std::string>* log;
    // The answer given to the bus. It affects delivery only under SendToFirst, where true stops
    // it.
    bool handles = false;

    bool Handle(BaseMessage& message)
    {
        // The cast gives null for a message that is no ping, and then the class name is logged
        // instead. Recorder "a" writes "a:3" for a ping of 3 and "a:Twin" for a Twin. Classes
        // derived from PingMessage log their value too.
        const auto* ping = dynamic_cast<PingMessage*>(&message);
        log->push_back(name + ":" + (ping ? std::to_string(ping->Value) : message.Name()));
        return handles;
    }
    // Has the same signature as Handle, so two delegates on one Recorder can differ in the method
    // alone.
    bool Other(BaseMessage&) { return false; }
    // Each call builds a new delegate, equal to the earlier ones for this object, so
    // RemoveListener(a.Delegate()) matches what AddListener(a.Delegate()) stored. The delegate
    // refers to this object, which must stay alive and in place while it is registered.
    MessageListenerDelegate Delegate() { return {this, &Recorder::Handle}; }
};

std::unique_ptr<BaseMessage> Ping(int value) { return std::make_unique<PingMessage>(value); }

} // namespace

TEST(MessageNameTest, IsTheShortRunTimeClassName)
{
    LoudPingMessage loud;
    const BaseMessage& asBase = loud;
    // Read through a base reference, so the name has to come from the object's real class and not
    // from the static type.
    EXPECT_EQ(asBase.Name(), "LoudPingMessage");
    EXPECT_EQ(PingMessage().Name(), "PingMessage");
    EXPECT_EQ(first::Twin().Name(), "Twin");
    EXPECT_EQ(PingMessage().SendMode, BaseMessage::SendModeType::SendToAll);
}

TEST(MessageListenerDelegateTest, EqualWhenSameMethodOnSameObject)
{
    std::vector<std::string> log;
    Recorder a{"a", &log}, b{"b", &log};
    EXPECT_EQ(MessageListenerDelegate(&a, &Recorder::Handle), MessageListenerDelegate(&a, &Recorder::Handle));
    EXPECT_FALSE(MessageListenerDelegate(&a, &Recorder::Handle) == MessageListenerDelegate(&b, &Recorder::Handle));
    EXPECT_FALSE(MessageListenerDelegate(&a, &Recorder::Handle) == MessageListenerDelegate(&a, &Recorder::Other));

    // Bound at compile time or given at run time, the same method on the same object is one listener.
    EXPECT_EQ(MessageListenerDelegate::Bind<&Recorder::Handle>(&a), MessageListenerDelegate(&a, &Recorder::Handle));
    EXPECT_FALSE(MessageListenerDelegate::Bind<&Recorder::Other>(&a) == MessageListenerDelegate(&a, &Recorder::Handle));
    Messenger bus;
    // Registered in the compile-time form and removed below in the run-time form. The count of 0
    // shows that removal relies on the equality checked above.
    bus.AddListener<PingMessage>(MessageListenerDelegate::Bind<&Recorder::Handle>(&a));
    PingMessage first(3);
    bus.TriggerMessage(first);
    EXPECT_EQ(log, (std::vector<std::string>{"a:3"}));
    bus.RemoveListener<PingMessage>({&a, &Recorder::Handle});
    EXPECT_EQ(bus.ListenerCount(typeid(PingMessage)), 0u);

    // Lambdas without captures convert to plain function pointers, the delegate form that has no
    // object. Two such delegates are equal when they hold the same pointer.
    bool (*f)(BaseMessage&) = [](BaseMessage&) { return true; };
    bool (*g)(BaseMessage&) = [](BaseMessage&) { return false; };
    EXPECT_EQ(MessageListenerDelegate(f), MessageListenerDelegate(f));
    EXPECT_FALSE(MessageListenerDelegate(f) == MessageListenerDelegate(g));
    PingMessage ping;
    EXPECT_TRUE(MessageListenerDelegate(f)(ping));
}

TEST(MessengerTest, SendModeDecidesWhetherDeliveryStopsAtTheFirstHandler)
{
    struct Case {
        BaseMessage::SendModeType mode;
        bool firstHandles;
        std::vector<std::string> expected;
    };
    // In the first row b still runs although a answered true. In the second a's true ends the
    // delivery. In the third a answers false, so the message moves on to b.
    const Case cases[] = {
        {BaseMessage::SendModeType::SendToAll, true, {"a:1", "b:1"}},
        {BaseMessage::SendModeType::SendToFirst, true, {"a:1"}},
        {BaseMessage::SendModeType::SendToFirst, false, {"a:1", "b:1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        // b always answers true, so in the SendToFirst row where a declines there is still a
        // listener that handles the message.
        Recorder a{"a", &log, c.firstHandles}, b{"b", &log, true};
        Messenger bus;
        bus.AddListener<PingMessage>(a.Delegate());
        bus.AddListener<PingMessage>(b.Delegate());
        PingMessage message(1);
        message.SendMode = c.mode;
        EXPECT_TRUE(bus.TriggerMessage(message));
        EXPECT_EQ(log, c.expected) << "mode " << static_cast<int>(c.mode) << " first handles " << c.firstHandles;
    }
}

TEST(MessengerTest, MessageWithoutAListIsDroppedEvenIfAListenerComesLater)
{
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Messenger bus;
    PingMessage now(1);
    // No AddListener has run for PingMessage, so there is no list. Triggering reports false, and
    // queueing refuses the message instead of holding it.
    EXPECT_FALSE(bus.TriggerMessage(now));
    EXPECT_FALSE(bus.QueueMessage(Ping(2)));
    EXPECT_EQ(bus.QueuedCount(), 0u);
    // This creates the list, but ping 2 was turned away when it was queued, so ProcessQueue finds
    // nothing to deliver.
    bus.AddListener<PingMessage>(a.Delegate());
    bus.ProcessQueue();
    EXPECT_TRUE(log.empty());
    // The PingMessage list exists by now, so this false is due to the null pointer.
    EXPECT_FALSE(bus.QueueMessage(nullptr));
}

TEST(MessengerTest, EmptiedListStillAcceptsMessagesButCallsNobody)
{
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Messenger bus;
    bus.AddListener<PingMessage>(a.Delegate());
    bus.RemoveListener<PingMessage>(a.Delegate());
    // Removing the last listener empties the list but does not delete it, and the existence of the
    // list is what decides whether a message is accepted.
    EXPECT_TRUE(bus.HasListenerList(typeid(PingMessage)));
    EXPECT_TRUE(bus.QueueMessage(Ping(1)));
    PingMessage now(2);
    // True here means that a list was found, not that a listener handled the message, since nobody
    // was called.
    EXPECT_TRUE(bus.TriggerMessage(now));
    bus.ProcessQueue();
    EXPECT_TRUE(log.empty());
    // A message with no listeners left to call is still taken off the queue.
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST(MessengerTest, DuplicateRegistrationsRunTwiceAndAreRemovedOneAtATime)
{
    std::vector<std::string> log;
    Recorder a{"a", &log}, b{"b", &log};
    Messenger bus;
    bus.AddListener<PingMessage>(a.Delegate());
    bus.AddListener<PingMessage>(b.Delegate());
    bus.AddListener<PingMessage>(a.Delegate());
    PingMessage m(1);
    bus.TriggerMessage(m);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    bus.RemoveListener<PingMessage>(a.Delegate()); // the first equal entry goes
    log.clear();
    bus.TriggerMessage(m);
    // The list was a, b, a and is now b, a. Had the last equal entry gone instead, the log would
    // read a:1, b:1.
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1"}));

    // Removing what is not there changes nothing and creates no list.
    Recorder c{"c", &log};
    bus.RemoveListener<PingMessage>(c.Delegate());
    bus.RemoveListener<PongMessage>(a.Delegate());
    // The two entries left are b and the second a.
    EXPECT_EQ(bus.ListenerCount(typeid(PingMessage)), 2u);
    EXPECT_FALSE(bus.HasListenerList(typeid(PongMessage)));
}

TEST(MessengerTest, ListenersAreKeyedByShortNameAndTypeOrTemplateFormsAgree)
{
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Messenger bus;
    bus.AddListener(typeid(first::Twin), a.Delegate());
    second::Twin other;
    // The listener was registered for first::Twin, yet second::Twin reaches it, because both
    // classes give the key "Twin".
    EXPECT_TRUE(bus.TriggerMessage(other));
    EXPECT_EQ(log, (std::vector<std::string>{"a:Twin"}));

    // A derived message class has its own key, not its base's.
    bus.AddListener<PingMessage>(a.Delegate());
    LoudPingMessage loud;
    // A LoudPingMessage is a PingMessage in C++, but the lookup uses the key of its own class, for
    // which no list was made.
    EXPECT_FALSE(bus.TriggerMessage(loud));

    // Removing through the other Twin empties the list made with typeid(first::Twin), so the
    // template form and the typeid form lead to the same key.
    bus.RemoveListener<second::Twin>(a.Delegate());
    EXPECT_EQ(bus.ListenerCount(typeid(first::Twin)), 0u);
}

// Listeners that change the list they are called from.
struct Mutator {
    Messenger* bus;
    std::vector<std::string>* log;
    // An empty delegate tests as false and means there is nothing to add. The same holds for
    // toRemove.
    MessageListenerDelegate toAdd;
    MessageListenerDelegate toRemove;
    bool Handle(BaseMessage&)
    {
        log->push_back("mutator");
        // The exchange empties the field before the bus is called, so each change is made once. On
        // later deliveries the mutator only logs.
        if (toAdd)
            bus->AddListener<PingMessage>(std::exchange(toAdd, {}));
        if (toRemove)
            bus->RemoveListener<PingMessage>(std::exchange(toRemove, {}));
        return false;
    }
};

TEST(MessengerTest, ListenerAddedDuringDeliveryIsCalledInTheSameDelivery)
{
    std::vector<std::string> log;
    Messenger bus;
    Recorder late{"late", &log};
    Mutator m{&bus, &log, late.Delegate(), {}};
    bus.AddListener<PingMessage>({&m, &Mutator::Handle});
    PingMessage ping(7);
    bus.TriggerMessage(ping);
    // The list holds one entry when delivery starts. The mutator appends a second while it runs,
    // and that one is still called, so the end of the list is not fixed beforehand.
    EXPECT_EQ(log, (std::vector<std::string>{"mutator", "late:7"}));
}

TEST(MessengerTest, RemovingAtOrBeforeTheCurrentEntrySkipsTheNextOne)
{
    std::vector<std::string> log;
    Messenger bus;
    Recorder a{"a", &log}, b{"b", &log};
    // The mutator removes the entry before it (a): the list shifts left and b is skipped.
    Mutator m{&bus, &log, {}, a.Delegate()};
    bus.AddListener<PingMessage>(a.Delegate());
    bus.AddListener<PingMessage>({&m, &Mutator::Handle});
    bus.AddListener<PingMessage>(b.Delegate());
    PingMessage ping(1);
    bus.TriggerMessage(ping);
    // The list is a, mutator, b. While the mutator runs at position 1, a is removed and the list
    // becomes mutator, b. The next position is 2, which is past the end, so b is not called.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "mutator"}));

    // A listener removing itself likewise skips the one after it.
    log.clear();
    Mutator self{&bus, &log, {}, {}};
    self.toRemove = {&self, &Mutator::Handle};
    Messenger bus2;
    // self was built with the first bus and must point at bus2 before it is triggered, or it would
    // try to remove itself from the wrong bus and stay registered here.
    self.bus = &bus2;
    bus2.AddListener<PingMessage>(self.toRemove);
    bus2.AddListener<PingMessage>(b.Delegate());
    bus2.TriggerMessage(ping);
    // Removing position 0 while it runs moves b into that place, and delivery goes on at position
    // 1, past the end.
    EXPECT_EQ(log, (std::vector<std::string>{"mutator"}));
    log.clear();
    bus2.TriggerMessage(ping);
    // The skip lasts for one delivery only. b is now the sole entry and is called normally.
    EXPECT_EQ(log, (std::vector<std::string>{"b:1"}));
}

// Queues a follow-up message the first few times it sees a ping.
struct Requeuer {
    Messenger* bus;
    std::vector<std::string>* log;
    // How many more pings are answered with a follow-up. The limit is needed because ProcessQueue
    // also delivers what is queued while it runs, so an endless chain would never let it return.
    int remaining;
    bool Handle(BaseMessage& message)
    {
        // The unchecked cast relies on this listener being registered for PingMessage alone.
        const int value = static_cast<PingMessage&>(message).Value;
        log->push_back("r:" + std::to_string(value));
        // With remaining at 1, ping 1 queues ping 10 and leaves 0. Pings 2 and 10 then fail the
        // test, and the chain ends.
        if (remaining-- > 0)
            bus->QueueMessage(Ping(value * 10));
        return false;
    }
};

TEST(MessengerTest, ProcessQueueDeliversInOrderIncludingMessagesQueuedMeanwhile)
{
    std::vector<std::string> log;
    Messenger bus;
    Requeuer r{&bus, &log, 1};
    bus.AddListener<PingMessage>({&r, &Requeuer::Handle});
    EXPECT_TRUE(bus.QueueMessage(Ping(1)));
    EXPECT_TRUE(bus.QueueMessage(Ping(2)));
    EXPECT_TRUE(log.empty()) << "queued messages wait for ProcessQueue";
    bus.ProcessQueue();
    // Ping 10 is queued during ping 1 but lands behind ping 2, which was already waiting.
    EXPECT_EQ(log, (std::vector<std::string>{"r:1", "r:2", "r:10"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

// Messages of every size pass through the bus intact, also when their storage is recycled.
template <size_t N>
class PayloadMessage : public BaseMessage {
public:
    // One value fills the whole array, so damage to part of it shows up as bytes that differ.
    explicit PayloadMessage(unsigned char fill) { bytes.fill(fill); }
    std::array<unsigned char, N> bytes;
};

struct PayloadChecker {
    int intact = 0;
    // N has to match the message class the method is registered for, because the cast below is
    // unchecked and sets how many bytes are read.
    template <size_t N>
    bool Check(BaseMessage& message)
    {
        const auto& p = static_cast<PayloadMessage<N>&>(message);
        // Adds 1 when all bytes equal the first one and 0 otherwise.
        intact += std::all_of(p.bytes.begin(), p.bytes.end(), [&](unsigned char b) { return b == p.bytes[0]; });
        return false;
    }
};

TEST(MessengerTest, MessagesOfAnySizeSurviveQueueingAndRecycling)
{
    Messenger bus;
    PayloadChecker checker;
    bus.AddListener<PayloadMessage<1>>({&checker, &PayloadChecker::Check<1>});
    bus.AddListener<PayloadMessage<100>>({&checker, &PayloadChecker::Check<100>});
    bus.AddListener<PayloadMessage<500>>({&checker, &PayloadChecker::Check<500>});
    // The queue is emptied after each round, so the later rounds can be given storage that earlier
    // messages have released.
    for (int round = 0; round < 3; ++round) {
        for (unsigned char i = 0; i < 50; ++i) {
            bus.QueueMessage(std::make_unique<PayloadMessage<1>>(i));
            bus.QueueMessage(std::make_unique<PayloadMessage<100>>(i));
            bus.QueueMessage(std::make_unique<PayloadMessage<500>>(i));
        }
        bus.ProcessQueue();
    }
    // Each round queues 50 messages in each of 3 sizes, which makes 150, and there are 3 rounds,
    // so 450 intact messages are expected.
    EXPECT_EQ(checker.intact, 3 * 150);
}

struct Thrower {
    int calls = 0;
    bool Handle(BaseMessage& message)
    {
        ++calls;
        // Only a ping of value 1 fails, so the same listener lets pings 2 and 3 through.
        if (static_cast<PingMessage&>(message).Value == 1)
            throw std::runtime_error("listener failed");
        return false;
    }
};

TEST(MessengerTest, FailingListenerEndsDeliveryAndLeavesTheRestQueued)
{
    std::vector<std::string> log;
    Messenger bus;
    Thrower thrower;
    Recorder after{"after", &log};
    bus.AddListener<PingMessage>({&thrower, &Thrower::Handle});
    bus.AddListener<PingMessage>(after.Delegate());

    PingMessage bad(1);
    // The exception passes through the bus to the caller, and the listener registered behind the
    // thrower is not reached, which leaves the log empty.
    EXPECT_THROW(bus.TriggerMessage(bad), std::runtime_error);
    EXPECT_TRUE(log.empty());

    bus.QueueMessage(Ping(1));
    bus.QueueMessage(Ping(2));
    bus.QueueMessage(Ping(3));
    // Ping 1 has left the queue by the time its listener throws, so a second ProcessQueue goes on
    // with ping 2 instead of failing on the same message again.
    EXPECT_THROW(bus.ProcessQueue(), std::runtime_error);
    EXPECT_EQ(bus.QueuedCount(), 2u) << "the failed message is gone, the others wait";
    bus.ProcessQueue();
    EXPECT_EQ(log, (std::vector<std::string>{"after:2", "after:3"}));
}

namespace {
// Counts how many were made, so a test can tell a dropped message from one never built.
class CountedPingMessage : public PingMessage {
public:
    explicit CountedPingMessage(int value) : PingMessage(value) { ++made; }
    // Shared by all objects of the class and not reset by itself, so a test that reads it sets it
    // to 0 first.
    static inline int made = 0;
};
} // namespace

TEST(MessengerTest, QueueNewBuildsOnlyWhatAListTakesAndKeepsTheQueueOrder)
{
    std::vector<std::string> log;
    Recorder a{"a", &log};
    Messenger bus;
    CountedPingMessage::made = 0;
    // QueueNew takes constructor arguments instead of a finished message, so it can look for the
    // list first and skip the construction.
    EXPECT_FALSE(bus.QueueNew<CountedPingMessage>(1));
    EXPECT_EQ(CountedPingMessage::made, 0) << "no list: nothing is built";
    EXPECT_EQ(bus.QueuedCount(), 0u);

    // An emptied list still takes messages, as QueueMessage does.
    bus.AddListener<CountedPingMessage>(a.Delegate());
    bus.RemoveListener<CountedPingMessage>(a.Delegate());
    // The empty list accepts the message, so it is built and made rises to 1, though ProcessQueue
    // then has nobody to hand it to.
    EXPECT_TRUE(bus.QueueNew<CountedPingMessage>(2));
    EXPECT_EQ(CountedPingMessage::made, 1);
    bus.ProcessQueue();
    EXPECT_TRUE(log.empty());

    // Mixed with QueueMessage, delivery follows the queueing order, and each message answers
    // with its own name.
    bus.AddListener<CountedPingMessage>(a.Delegate());
    bus.AddListener<PongMessage>(a.Delegate());
    EXPECT_TRUE(bus.QueueNew<CountedPingMessage>(3));
    EXPECT_TRUE(bus.QueueMessage(std::make_unique<PongMessage>()));
    EXPECT_TRUE(bus.QueueNew<CountedPingMessage>(4));
    EXPECT_TRUE(bus.QueueNew<PongMessage>());
    bus.ProcessQueue();
    // Both ways of queueing feed one queue, so the two kinds of message come out interleaved just
    // as they went in.
    EXPECT_EQ(log, (std::vector<std::string>{"a:3", "a:PongMessage", "a:4", "a:PongMessage"}));

    struct NameReader {
        std::vector<std::string> names;
        bool Read(BaseMessage& message)
        {
            names.push_back(message.Name());
            return false;
        }
    } reader;
    // Joins the same list behind a, which also receives ping 5. Only the names gathered here are
    // compared.
    bus.AddListener<CountedPingMessage>({&reader, &NameReader::Read});
    EXPECT_TRUE(bus.QueueNew<CountedPingMessage>(5));
    bus.ProcessQueue();
    EXPECT_EQ(reader.names, (std::vector<std::string>{"CountedPingMessage"}));
}
