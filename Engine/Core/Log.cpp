/*
 * Sends each log entry first to stderr, if echo is on, and then to the subscribers in the order
 * they subscribed. The four shorthand calls all go through Write, which also gathers the call
 * stack for the severe types. Subscribers and the echo setting live in one state object created on
 * first use.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Object.h"

#include <execinfo.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Engine {
namespace {

struct SubscriberEntry {
    int32_t id;
    Log::Subscriber fn;
};

struct LogState {
    std::vector<SubscriberEntry> subscribers;
    int32_t nextId = 1;
    bool echo = true;
};

LogState& LogStateOf()
{
    static LogState state;
    return state;
}

// Errors and exceptions carry the native call stack; ordinary entries do not pay for it.
std::string CaptureStack(LogType type)
{
    if (type != LogType::Error && type != LogType::Exception && type != LogType::Assert)
        return {};
    void* frames[32];
    const int count = backtrace(frames, 32);
    // backtrace_symbols returns a single malloc'd block holding the pointers and their strings, so
    // one free releases it all. It returns null on failure, and the entry then goes out with an
    // empty stack.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    if (!symbols)
        return text;
    // Leaves out the two innermost frames, which belong to the logging itself; at most 30 lines
    // remain.
    for (int i = 2; i < count; ++i) {
        text += symbols.get()[i];
        text += '\n';
    }
    return text;
}

} // namespace

void Log::Message(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void Log::Exception(std::string_view message, const Object* context) { Write(LogType::Exception, message, context); }

const char* Log::TypeName(LogType type)
{
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message, const Object* context)
{
    LogState& state = LogStateOf();
    // A string_view need not end in a null character, which %s requires, and subscribers take a
    // std::string.
    const std::string text(message);
    if (state.echo) {
        // The context's name appears only in the stderr line; subscribers get the text, stack and
        // type.
        if (context)
            std::fprintf(stderr, "[%s] %s (%s)\n", TypeName(type), text.c_str(), context->name().c_str());
        else
            std::fprintf(stderr, "[%s] %s\n", TypeName(type), text.c_str());
    }
    // Returns before the stack is captured, since only subscribers receive it.
    if (state.subscribers.empty())
        return;
    const std::string stack = CaptureStack(type);
    // Walk a snapshot so a subscriber may unsubscribe itself or log again.
    const std::vector<SubscriberEntry> snapshot = state.subscribers;
    // Because the snapshot is walked, a subscriber removed during delivery still gets this entry.
    for (const SubscriberEntry& entry : snapshot)
        entry.fn(text, stack, type);
}

int32_t Log::Subscribe(Subscriber subscriber)
{
    LogState& state = LogStateOf();
    // Ids start at 1 and are not handed out again after Unsubscribe, so an old id cannot remove a
    // newer subscriber.
    const int32_t id = state.nextId++;
    state.subscribers.push_back({id, std::move(subscriber)});
    return id;
}

void Log::Unsubscribe(int32_t id)
{
    auto& subs = LogStateOf().subscribers;
    // An unknown or already removed id matches nothing and is ignored.
    std::erase_if(subs, [id](const SubscriberEntry& e) { return e.id == id; });
}

void Log::SetEchoToStderr(bool echo) { LogStateOf().echo = echo; }
bool Log::EchoToStderr() { return LogStateOf().echo; }

} // namespace Engine
