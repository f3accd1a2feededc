#pragma once
// Every live instance of a component type, in creation order, kept by the instances themselves
// (add in the constructor, remove in the destructor). Lets a subsystem reach its components
// without walking the scene tree each frame.

#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class InstanceList {
public:
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) { std::erase(Items(), item); }
    /// Live instances, including those on inactive objects; callers filter.
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items()
    {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace Engine
