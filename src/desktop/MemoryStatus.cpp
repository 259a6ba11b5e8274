/*
 * Turns the kernel's memory figures into a load percentage and a byte count, then into the status
 * bar's text.
 */
#include "MemoryStatus.h"

#include <fstream>
#include <sstream>

std::optional<MemoryStatus> ParseMeminfo(const std::string& text)
{
    std::istringstream lines(text);
    std::string key;
    std::uint64_t totalKb = 0, availableKb = 0;
    bool haveTotal = false, haveAvailable = false;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::uint64_t value = 0;
        if (!(fields >> key >> value))
            continue;
        if (key == "MemTotal:")
            totalKb = value, haveTotal = true;
        else if (key == "MemAvailable:")
            availableKb = value, haveAvailable = true;
    }
    if (!haveTotal || !haveAvailable || totalKb == 0)
        return std::nullopt;
    // The subtraction below is unsigned and would wrap round if more were available than the
    // total.
    if (availableKb > totalKb)
        availableKb = totalKb;
    MemoryStatus status;
    // Adding half the total rounds to the nearest percent: 8000 kB with 3000 available gives
    // 504000 / 8000 = 63.
    status.memoryLoad = int(((totalKb - availableKb) * 100 + totalKb / 2) / totalKb);
    status.availableBytes = availableKb * 1024;
    return status;
}

std::optional<MemoryStatus> ReadMemoryStatus()
{
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    // An unreadable file leaves the text empty, which ParseMeminfo answers with nothing.
    text << file.rdbuf();
    return ParseMeminfo(text.str());
}

std::string MemoryReadout(const MemoryStatus& status)
{
    return "Mem " + std::to_string(100 - status.memoryLoad) + "% (" +
           std::to_string(status.availableBytes / 1000000) + " MB)";
}
