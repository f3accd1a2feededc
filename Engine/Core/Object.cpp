/*
 * Gives each Object an instance id and a slot in a process-wide table, so that handles can tell
 * whether their object still exists. The constructor registers and the destructor unregisters; the
 * static destroy calls pass on to the current Runtime.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Runtime.h"

#include <vector>

namespace Engine {

struct ObjectTableStorage {
    // Starts with one entry so that index 0 is taken and the first object gets index 1.
    std::vector<ObjectTable::Slot> slots = std::vector<ObjectTable::Slot>(1);
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

static ObjectTableStorage& Storage()
{
    // Never destroyed: objects held by other function-local statics (built-in meshes, caches)
    // may be freed after this table would have been, at exit, and still unregister.
    static ObjectTableStorage* storage = new ObjectTableStorage();
    return *storage;
}
static std::vector<ObjectTable::Slot>& SlotVector() { return Storage().slots; }
static std::vector<uint32_t>& FreeList() { return Storage().freeList; }
static size_t& LiveCounter() { return Storage().live; }

size_t ObjectTable::LiveCount() { return LiveCounter(); }

ObjectHandle ObjectTable::Register(Object* object)
{
    auto& slots = SlotVector();
    auto& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        // Growing may move the storage, so the view used by Resolve is refreshed here. Reusing a
        // freed slot moves nothing and needs no refresh.
        s_slots = slots.data();
        s_size = slots.size();
    }
    slots[index].object = object;
    ++LiveCounter();
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectHandle handle)
{
    auto& slots = SlotVector();
    if (handle.index == 0 || handle.index >= slots.size())
        return;
    Slot& slot = slots[handle.index];
    // A stale handle stops here, so unregistering twice cannot put an index on the free list
    // twice.
    if (slot.generation != handle.generation)
        return;
    slot.object = nullptr;
    // Makes older handles stale before the slot is reused: after {5, 1} is freed, the next object
    // there gets {5, 2} and {5, 1} resolves to null.
    ++slot.generation;
    FreeList().push_back(handle.index);
    --LiveCounter();
}

namespace {
int32_t g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_handle(ObjectTable::Register(this)) {}

// Runs after the derived destructors, so the handle still resolves while they execute.
Object::~Object() { ObjectTable::Unregister(m_handle); }

// Does nothing for a null object or when there is no current Runtime, as do the two calls below.
void Object::Destroy(Object* object, float delay)
{
    if (object && Runtime::Current())
        Runtime::Current()->Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object)
{
    if (object && Runtime::Current())
        Runtime::Current()->DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (object && Runtime::Current())
        Runtime::Current()->DontDestroyOnLoad(object);
}

} // namespace Engine
