#pragma once
// Base of everything the registry can create (game objects, components, assets), and the weak
// handle `Ref<T>` through which a destroyed object reads as none.

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

class TypeInfo;

/// Index plus generation: a handle knows when its object is gone.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

class Object;

/// Process-wide table of live objects; slot 0 is never used, so a default handle is "none".
class ObjectTable {
public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    static Object* Resolve(ObjectHandle handle)
    {
        if (handle.index == 0 || handle.index >= s_size)
            return nullptr;
        const Slot& slot = s_slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    static size_t LiveCount();

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    // A view of the table's storage, kept in step by Register: every weak reference and bus
    // delivery resolves handles, so the lookup is two loads rather than calls into the table.
    static inline const Slot* s_slots = nullptr;
    static inline size_t s_size = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// Unique while the process runs; never reused.
    int32_t GetInstanceID() const { return m_instanceId; }
    ObjectHandle handle() const { return m_handle; }

    /// Set by the registry for reflected types (null for types it does not know).
    const TypeInfo* typeInfo() const { return m_typeInfo; }
    void SetTypeInfo(const TypeInfo* info) { m_typeInfo = info; }

    /// True once Destroy was called (the object still exists until the end of the frame).
    bool IsMarkedForDestruction() const { return m_markedForDestruction; }

    /// Marks `object` for removal at the end of the frame (or after `delay` seconds of game time).
    /// Children stay attached until then; from inside a hook the object is still called this frame.
    /// Transforms are refused (destroy their game object).
    static void Destroy(Object* object, float delay = 0.0f);
    /// Removes `object` now. Components and game objects get their OnDisable/OnDestroy calls first;
    /// from inside a hook the object is not called again (not even later in the same phase).
    static void DestroyImmediate(Object* object);
    /// Moves the root game object carrying `object` into the persistent scene.
    static void DontDestroyOnLoad(Object* object);

protected:
    friend class Runtime;
    /// Called once before the object is freed; game objects and components run their hooks here.
    virtual void OnBeforeDestroy() {}

private:
    std::string m_name;
    int32_t m_instanceId;
    ObjectHandle m_handle;

protected:
    // Declared here so they share the first cache line with the vtable pointer: the per-frame
    // walk reads only that line of each behaviour before calling it.
    bool m_markedForDestruction = false;
    bool m_frameActive = false; // behaviours: started and enabled-and-active (kept by the runtime)

private:
    const TypeInfo* m_typeInfo = nullptr;
};

/// Weak reference: reads as none (`if (ref)` false, `get()` null) once its object is destroyed.
/// Works for interfaces too (any T that a live Object also is).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object) {
            if constexpr (std::is_base_of_v<Object, T>) {
                m_handle = static_cast<const Object*>(object)->handle();
            } else {
                const Object* owner = dynamic_cast<const Object*>(object);
                if (owner)
                    m_handle = owner->handle();
            }
            m_ptr = m_handle.index ? object : nullptr;
        }
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get()))
    {}

    T* get() const { return ObjectTable::Resolve(m_handle) ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// The handle as stored, even when the object has gone (for diagnostics and remapping).
    ObjectHandle handle() const { return m_handle; }

    template <class U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectHandle m_handle;
    T* m_ptr = nullptr;
};

} // namespace Engine
