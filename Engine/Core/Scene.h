#pragma once
// A loaded scene: a name and its root objects. The runtime keeps the active scene and the
// persistent scene ("DontDestroyOnLoad") whose objects survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    /// Where the scene came from ("" for scenes made in code).
    const std::string& path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int32_t rootCount() const { return static_cast<int32_t>(m_roots.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    std::string m_name;
    std::string m_path;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace Engine
