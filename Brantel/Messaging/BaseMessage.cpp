/*
 * Recycles small message blocks through per-thread free lists, one for each 16-byte size class.
 * Both operators derive the class from the size, so they must be given the same size for a block.
 * A freed block joins the list of the thread that frees it; larger sizes use the general heap.
 */
#include "Brantel/Messaging/BaseMessage.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BRANTEL_MESSAGE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRANTEL_MESSAGE_POOL 0
#endif
#endif
#ifndef BRANTEL_MESSAGE_POOL
#define BRANTEL_MESSAGE_POOL 1
#endif

namespace Brantel::Messaging {

std::string BaseMessage::ToString() const { return Name(); }

#if BRANTEL_MESSAGE_POOL

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 8; // blocks of 16 .. 128 bytes
constexpr int kMaxFreePerClass = 1024; // beyond this, blocks go back to the heap

struct FreeBlock {
    FreeBlock* next;
};
struct FreeList {
    FreeBlock* head;
    int count;
};

// Plain zero-initialised data, so the thread-local needs no constructor or guard.
thread_local FreeList t_free[kClasses];

// Rounds up to whole granules and counts from 0: 16 bytes give 0, 17 give 1, 128 give 7, and 129
// give 8, which is past the last class.
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

} // namespace

void* BaseMessage::operator new(std::size_t size)
{
    const std::size_t c = ClassOf(size);
    if (c >= kClasses)
        return ::operator new(size);
    FreeList& list = t_free[c];
    if (FreeBlock* block = list.head) {
        list.head = block->next;
        --list.count;
        return block;
    }
    // Allocates the full class size, since a later, larger request of the class may reuse the
    // block: 40 bytes take 48.
    return ::operator new((c + 1) * kGranule);
}

void BaseMessage::operator delete(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    FreeList& list = t_free[c];
    if (list.count >= kMaxFreePerClass) {
        ::operator delete(block);
        return;
    }
    // The link lives inside the freed block, so the list needs no memory of its own.
    list.head = new (block) FreeBlock{list.head};
    ++list.count;
}

#else

void* BaseMessage::operator new(std::size_t size) { return ::operator new(size); }

void BaseMessage::operator delete(void* block, std::size_t) noexcept { ::operator delete(block); }

#endif

} // namespace Brantel::Messaging
