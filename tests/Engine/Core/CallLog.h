#pragma once
// Small behaviours for order tests: each hook appends "Hook:Object" (the game object's name)
// to one shared list, so a test compares the whole sequence at once.

#include "Engine/Core/GameObject.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace CoreTests {

/// The shared list; cleared by CallLogTest before every test.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

inline void Record(const Engine::Component* c, const char* hook)
{
    Calls().push_back(std::string(hook) + ":" + (c->gameObject() ? c->gameObject()->name() : "?"));
}

/// Records the hooks that are not per-frame.
class LifecycleRecorder : public Engine::MonoBehaviour {
public:
    void Awake() override { Record(this, "Awake"); }
    void OnEnable() override { Record(this, "OnEnable"); }
    void Start() override { Record(this, "Start"); }
    void OnDisable() override { Record(this, "OnDisable"); }
    void OnDestroy() override { Record(this, "OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(this, paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record(this, "Quit"); }
};

/// Records every hook, the per-frame ones included.
class FrameRecorder : public LifecycleRecorder {
public:
    void FixedUpdate() override { Record(this, "FixedUpdate"); }
    void Update() override { Record(this, "Update"); }
    void LateUpdate() override { Record(this, "LateUpdate"); }
};

/// Only Update, to keep frame logs short.
class UpdateRecorder : public Engine::MonoBehaviour {
public:
    void Update() override { Record(this, "Update"); }
};

class CallLogTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        Calls().clear();
        EngineTest::SetUp();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        Calls().clear();
    }
    /// Creates an object and adds T to it.
    template <class T>
    static T* Make(const std::string& name, Engine::Transform* parent = nullptr)
    {
        return Engine::GameObject::Create(name, parent)->AddComponent<T>();
    }
    /// The calls recorded so far, then forgets them.
    static std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(Calls());
        return out;
    }
};

} // namespace CoreTests
