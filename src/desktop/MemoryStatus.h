#pragma once
// The memory read-out of the status bar, from the system's own figures.

#include <cstdint>
#include <optional>
#include <string>

struct MemoryStatus {
    int memoryLoad = 0;                  // percentage of physical memory in use, 0 to 100
    std::uint64_t availableBytes = 0;    // physical memory still available
};

// Reads MemTotal and MemAvailable from the text of /proc/meminfo; nothing when either is missing.
std::optional<MemoryStatus> ParseMeminfo(const std::string& text);
std::optional<MemoryStatus> ReadMemoryStatus();

// "Mem " + free percentage + "% (" + available megabytes + " MB)".
std::string MemoryReadout(const MemoryStatus& status);
