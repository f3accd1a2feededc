#pragma once
// Memory figures of the running program, printed at chosen frames (--memory-at) so a long run can
// be compared with itself: what the system holds for it (resident, and its peak so far) and what
// the program's allocations hold alive (live heap). Resident memory also counts what the allocator
// keeps back after frees; the live heap is the figure that shows data that keeps growing.

#include <cstdint>
#include <string>
#include <string_view>

namespace Brantel::Runner {

struct MemorySample {
    /// Kilobytes, -1 where the system does not tell.
    int64_t residentKB = -1;
    /// The part of `residentKB` not backed by files: the program's data, without its code and
    /// mapped files, whose pages come in as a run first uses them.
    int64_t anonymousKB = -1;
    int64_t peakResidentKB = -1;
    int64_t liveHeapKB = -1;
};

/// The process's figures now.
MemorySample SampleMemory();
/// The resident figures of a /proc/PID/status text (VmRSS, RssAnon, VmHWM); the live heap is left at -1.
MemorySample ReadProcStatus(std::string_view status);
/// "memory at frame 10000 in Menu: resident 26712 kB, anonymous 15100 kB, peak resident 27004 kB,
/// live heap 14520 kB"; the active scene tells which figures of a run are like for like.
std::string MemoryLine(int32_t frame, std::string_view scene, const MemorySample& sample);

} // namespace Brantel::Runner
