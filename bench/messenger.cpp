// The bus's costs side by side: immediate delivery by slot count (plain and engine-object
// listeners) against Boost.Signals2 and a bare loop over member-function delegates, queued delivery including the message's
// allocation, and the safe entry point when nobody listens.

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/Messaging/Messenger.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <benchmark/benchmark.h>
#include <boost/signals2.hpp>

#include <memory>
#include <vector>

using Brantel::Messaging::BaseMessage;
using Brantel::Messaging::Messenger;

namespace {

class TickMessage : public BaseMessage {
public:
    int Value = 1;
};
class NobodyMessage : public BaseMessage {};

struct Listener {
    int64_t sum = 0;
    bool OnMessage(BaseMessage& message)
    {
        sum += static_cast<TickMessage&>(message).Value;
        return false;
    }
};

// Reported per listener call: total time divided by iterations x slots.
void PerSlot(benchmark::State& state, int64_t slots)
{
    state.counters["per_slot"] = benchmark::Counter(static_cast<double>(state.iterations() * slots),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Messenger_Trigger(benchmark::State& state)
{
    const auto slots = state.range(0);
    std::vector<Listener> listeners(static_cast<size_t>(slots));
    Messenger bus;
    for (Listener& l : listeners)
        bus.AddListener<TickMessage>(Brantel::Messaging::MessageListenerDelegate::Bind<&Listener::OnMessage>(&l));
    TickMessage message;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bus.TriggerMessage(message));
        benchmark::ClobberMemory();
    }
    PerSlot(state, slots);
}
BENCHMARK(BM_Messenger_Trigger)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(64);

// Listeners that are engine objects: the bus checks each one's handle before calling it.
struct ObjectListener : Engine::Object {
    int64_t sum = 0;
    bool OnMessage(BaseMessage& message)
    {
        sum += static_cast<TickMessage&>(message).Value;
        return false;
    }
};

void BM_Messenger_TriggerObjectListeners(benchmark::State& state)
{
    const auto slots = state.range(0);
    std::vector<std::unique_ptr<ObjectListener>> listeners;
    Messenger bus;
    for (int64_t i = 0; i < slots; ++i) {
        listeners.push_back(std::make_unique<ObjectListener>());
        bus.AddListener<TickMessage>(
            Brantel::Messaging::MessageListenerDelegate::Bind<&ObjectListener::OnMessage>(listeners.back().get()));
    }
    TickMessage message;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bus.TriggerMessage(message));
        benchmark::ClobberMemory();
    }
    PerSlot(state, slots);
}
BENCHMARK(BM_Messenger_TriggerObjectListeners)->Arg(1)->Arg(16)->Arg(64);

// Listeners given as run-time member pointers ({object, &Class::Method}): one more indirect call.
void BM_Messenger_TriggerRuntimeBound(benchmark::State& state)
{
    const auto slots = state.range(0);
    std::vector<Listener> listeners(static_cast<size_t>(slots));
    Messenger bus;
    for (Listener& l : listeners)
        bus.AddListener<TickMessage>({&l, &Listener::OnMessage});
    TickMessage message;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bus.TriggerMessage(message));
        benchmark::ClobberMemory();
    }
    PerSlot(state, slots);
}
BENCHMARK(BM_Messenger_TriggerRuntimeBound)->Arg(1)->Arg(16)->Arg(64);

// A new message each time: its name is resolved from its run-time class on the way in.
void BM_Messenger_TriggerFreshMessage(benchmark::State& state)
{
    Listener l;
    Messenger bus;
    bus.AddListener<TickMessage>({&l, &Listener::OnMessage});
    for (auto _ : state) {
        TickMessage message;
        benchmark::DoNotOptimize(bus.TriggerMessage(message));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Messenger_TriggerFreshMessage);

void BM_Signals2_Trigger(benchmark::State& state)
{
    const auto slots = state.range(0);
    std::vector<Listener> listeners(static_cast<size_t>(slots));
    boost::signals2::signal<bool(BaseMessage&)> signal;
    for (Listener& l : listeners)
        signal.connect([&l](BaseMessage& m) { return l.OnMessage(m); });
    TickMessage message;
    for (auto _ : state) {
        benchmark::DoNotOptimize(signal(message));
        benchmark::ClobberMemory();
    }
    PerSlot(state, slots);
}
BENCHMARK(BM_Signals2_Trigger)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(64);

// The floor: a vector of (object, member pointer) pairs called in a loop.
void BM_BareDelegates_Trigger(benchmark::State& state)
{
    const auto slots = state.range(0);
    std::vector<Listener> listeners(static_cast<size_t>(slots));
    struct Delegate {
        Listener* object;
        bool (Listener::*method)(BaseMessage&);
    };
    std::vector<Delegate> delegates;
    for (Listener& l : listeners)
        delegates.push_back({&l, &Listener::OnMessage});
    benchmark::DoNotOptimize(delegates.data());
    TickMessage message;
    for (auto _ : state) {
        bool handled = false;
        for (size_t i = 0; i < delegates.size(); ++i)
            handled |= (delegates[i].object->*delegates[i].method)(message);
        benchmark::DoNotOptimize(handled);
        benchmark::ClobberMemory();
    }
    PerSlot(state, slots);
}
BENCHMARK(BM_BareDelegates_Trigger)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(64);

// Queue a batch (each message allocated) and deliver it to one listener; per message.
void BM_Messenger_QueueAndProcess(benchmark::State& state)
{
    const auto batch = state.range(0);
    Listener l;
    Messenger bus;
    bus.AddListener<TickMessage>({&l, &Listener::OnMessage});
    for (auto _ : state) {
        for (int64_t i = 0; i < batch; ++i)
            bus.QueueMessage(std::make_unique<TickMessage>());
        bus.ProcessQueue();
    }
    benchmark::DoNotOptimize(l.sum);
    state.counters["per_message"] = benchmark::Counter(static_cast<double>(state.iterations() * batch),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Messenger_QueueAndProcess)->Arg(1)->Arg(64);

// A game manager exists, but nobody listens for the message: it is made, refused and freed.
void BM_GameManager_SafeQueueMessageNobodyListening(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    Engine::Runtime runtime;
    Engine::GameObject::Create("GameManager")->AddComponent<Brantel::GameStructure::GameManager>();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Brantel::GameStructure::GameManager::SafeQueueMessage(std::make_unique<NobodyMessage>()));
}
BENCHMARK(BM_GameManager_SafeQueueMessageNobodyListening);

} // namespace

BENCHMARK_MAIN();
