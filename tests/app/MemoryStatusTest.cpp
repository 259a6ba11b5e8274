/*
 * Checks the arithmetic of the memory readout and the figures it refuses.
 */
#include <gtest/gtest.h>

#include "desktop/MemoryStatus.h"

TEST(MemoryStatus, ReadoutHasTheFixedForm)
{
    // The load is shown as what is left, 100 - 63 = 37, and megabytes are whole millions: 999999
    // bytes give 0.
    EXPECT_EQ(MemoryReadout({63, 2147483648ull}), "Mem 37% (2147 MB)");
    EXPECT_EQ(MemoryReadout({100, 999999}), "Mem 0% (0 MB)");
}

TEST(MemoryStatus, ParsesTheSystemFigures)
{
    const auto status = ParseMeminfo("MemTotal:       16000000 kB\nMemFree:         1000 kB\n"
                                     "MemAvailable:    4000000 kB\nBuffers: 5 kB\n");
    ASSERT_TRUE(status);
    // (16000000 - 4000000) / 16000000 = 75%.
    EXPECT_EQ(status->memoryLoad, 75);
    EXPECT_EQ(status->availableBytes, 4000000ull * 1024);
    EXPECT_FALSE(ParseMeminfo("MemTotal: 100 kB\n"));
    EXPECT_FALSE(ParseMeminfo("garbage"));
    EXPECT_FALSE(ParseMeminfo("MemTotal: 0 kB\nMemAvailable: 0 kB\n"));
    ASSERT_TRUE(ReadMemoryStatus());  // this machine's own figures
}
