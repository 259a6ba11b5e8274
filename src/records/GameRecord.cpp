/*
 * Writes a moment as local date or time text through one shared conversion; when that fails, the
 * result is an empty string.
 */
#include "GameRecord.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {

std::optional<std::tm> LocalTime(std::int64_t secondsSinceEpoch)
{
    const std::time_t moment = std::time_t(secondsSinceEpoch);
    std::tm local{};
    if (!::localtime_r(&moment, &local))
        return std::nullopt;
    return local;
}

}  // namespace

std::string LocalDay(std::int64_t secondsSinceEpoch)
{
    const std::optional<std::tm> local = LocalTime(secondsSinceEpoch);
    char day[32];
    return local && std::strftime(day, sizeof day, "%Y-%m-%d", &*local) ? std::string(day) : std::string();
}

std::string LocalTimeIso(std::int64_t secondsSinceEpoch)
{
    const std::optional<std::tm> local = LocalTime(secondsSinceEpoch);
    char time[48];
    if (!local || !std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%S", &*local))
        return {};
    // Minutes east of UTC, with the sign split off so that the division and remainder stay
    // positive: -12600 seconds gives -210, then 210, written "-03:30".
    const long offset = local->tm_gmtoff / 60, whole = offset < 0 ? -offset : offset;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', whole / 60, whole % 60);
    return std::string(time) + zone;
}
