#include "Brantel/Runner/MemoryReport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using Brantel::Runner::MemorySample;

// The test's block escapes through here, so the optimiser cannot leave the allocation out.
char* volatile g_memoryReportTestBlock = nullptr;

TEST(MemoryReport, ReadsTheResidentFiguresOfAStatusText)
{
    const MemorySample sample = Brantel::Runner::ReadProcStatus("Name:\tcolour-toy\n"
                                                                "VmPeak:\t  412340 kB\n"
                                                                "VmHWM:\t   30112 kB\n"
                                                                "VmRSS:\t   26712 kB\n"
                                                                "RssAnon:\t   15100 kB\n"
                                                                "RssFile:\t   11612 kB\n"
                                                                "Threads:\t1\n");
    EXPECT_EQ(sample.residentKB, 26712);
    EXPECT_EQ(sample.anonymousKB, 15100);
    EXPECT_EQ(sample.peakResidentKB, 30112);
    EXPECT_EQ(sample.liveHeapKB, -1);

    // A system without the figures, or with a unit the reader does not know, gives none.
    const MemorySample none = Brantel::Runner::ReadProcStatus("Name:\tx\nVmRSS:\t12 MB\n");
    EXPECT_EQ(none.residentKB, -1);
    EXPECT_EQ(none.peakResidentKB, -1);
}

// Memory the program allocates and touches shows in both the live heap and the resident figure,
// and leaves the live heap again when it is freed.
TEST(MemoryReport, FollowsTheProgramsAllocations)
{
    constexpr size_t kBytes = 32u << 20;
    const MemorySample before = Brantel::Runner::SampleMemory();
    ASSERT_GT(before.residentKB, 0);
    ASSERT_GE(before.peakResidentKB, before.residentKB);
    ASSERT_GE(before.liveHeapKB, 0);

    auto block = std::make_unique<char[]>(kBytes);
    g_memoryReportTestBlock = block.get();
    std::memset(g_memoryReportTestBlock, 1, kBytes);
    const MemorySample during = Brantel::Runner::SampleMemory();
    EXPECT_GE(during.liveHeapKB - before.liveHeapKB, 31 * 1024);
    EXPECT_GE(during.residentKB - before.residentKB, 31 * 1024);
    EXPECT_GE(during.anonymousKB - before.anonymousKB, 31 * 1024);
    EXPECT_GE(during.peakResidentKB, during.residentKB);

    g_memoryReportTestBlock = nullptr;
    block.reset();
    const MemorySample after = Brantel::Runner::SampleMemory();
    EXPECT_LT(after.liveHeapKB - before.liveHeapKB, 1024);
    // The peak keeps the freed block; the kernel's resident counters lag by a few pages.
    EXPECT_GE(after.peakResidentKB, during.residentKB - 1024);
}

TEST(MemoryReport, LineNamesTheFrameAndEachFigure)
{
    EXPECT_EQ(Brantel::Runner::MemoryLine(10000, "Menu", MemorySample{26712, 15100, 27004, 14520}),
              "memory at frame 10000 in Menu: resident 26712 kB, anonymous 15100 kB, peak resident 27004 kB, live heap "
              "14520 kB");
}

} // namespace
