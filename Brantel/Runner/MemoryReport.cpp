#include "Brantel/Runner/MemoryReport.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer runtime's own count; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace Brantel::Runner {

namespace {

// The number of kilobytes on the status line that starts with `key` ("VmRSS:"), -1 without one.
int64_t StatusKilobytes(std::string_view status, std::string_view key)
{
    size_t at = 0;
    while (at < status.size()) {
        const size_t end = std::min(status.find('\n', at), status.size());
        const std::string_view line = status.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(key))
            continue;
        std::string_view rest = line.substr(key.size());
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        int64_t value = -1;
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc() || std::string_view(stop, rest.data() + rest.size()) != " kB")
            return -1;
        return value;
    }
    return -1;
}

int64_t LiveHeapKB()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator replaces the system's, whose statistics then stay empty.
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    // Small blocks and blocks the allocator maps on their own.
    return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
#endif
}

} // namespace

MemorySample ReadProcStatus(std::string_view status)
{
    MemorySample sample;
    sample.residentKB = StatusKilobytes(status, "VmRSS:");
    sample.anonymousKB = StatusKilobytes(status, "RssAnon:");
    sample.peakResidentKB = StatusKilobytes(status, "VmHWM:");
    return sample;
}

MemorySample SampleMemory()
{
    std::ifstream file("/proc/self/status");
    const std::string status{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    MemorySample sample = ReadProcStatus(status);
    sample.liveHeapKB = LiveHeapKB();
    return sample;
}

std::string MemoryLine(int32_t frame, std::string_view scene, const MemorySample& sample)
{
    return fmt::format(
        "memory at frame {} in {}: resident {} kB, anonymous {} kB, peak resident {} kB, live heap {} kB", frame, scene,
        sample.residentKB, sample.anonymousKB, sample.peakResidentKB, sample.liveHeapKB);
}

} // namespace Brantel::Runner
