#include "Engine/Core/ProcessState.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace Engine::detail {
namespace {

struct Entry {
    void* state;
    void (*reset)(void* state);
};

struct Registry {
    std::mutex mutex;
    // A removed state leaves a hole, so indices stay put while RunAll walks. States are statics,
    // removed only at exit, so the holes do not add up.
    std::vector<Entry> entries;
};

Registry& TheRegistry()
{
    // Never destroyed: a state built before the registry's first use may be destroyed after it.
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

void ProcessStateResets::Add(void* state, ResetFn reset)
{
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    r.entries.push_back({state, reset});
}

void ProcessStateResets::Remove(void* state)
{
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    for (size_t i = 0; i < r.entries.size(); ++i)
        if (r.entries[i].state == state) {
            r.entries[i] = {nullptr, nullptr};
            return;
        }
}

void ProcessStateResets::RunAll()
{
    Registry& r = TheRegistry();
    // The lock is not held during a reset: a reset may build a state for the first time, which
    // registers it (already clean, so it does not matter whether this walk reaches it).
    for (size_t i = 0;; ++i) {
        Entry entry;
        {
            const std::lock_guard lock(r.mutex);
            if (i >= r.entries.size())
                return;
            entry = r.entries[i];
        }
        if (entry.state)
            entry.reset(entry.state);
    }
}

} // namespace Engine::detail
