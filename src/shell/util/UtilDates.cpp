/*
 * Converts between clock values, epoch counts and display texts, all in UTC.
 */
#include "engine/time/Time.h"
#include "shell/Util.h"

#include <fmt/format.h>

using namespace std::chrono;

Util::DateTime Util::Now()
{
    return ConvertFromEpochDate(engine::Time::WallMilliseconds());
}

// Counts whole seconds, whereas ConvertFromEpochDate takes milliseconds; scale by 1000 between the
// two.
std::int64_t Util::ConvertToEpochDate(DateTime date)
{
    return duration_cast<seconds>(date.time_since_epoch()).count();
}

Util::DateTime Util::ConvertFromEpochDate(std::int64_t count)
{
    return DateTime(milliseconds(count));
}

std::string Util::StrDateUTC_FromDateTime(DateTime date)
{
    // `floor` rounds towards the past, so times before 1970 also fall on the right day.
    const sys_days midnight = floor<days>(date);
    const year_month_day day(midnight);
    return fmt::format("{:04}-{:02}-{:02}T{}", int(day.year()), unsigned(day.month()), unsigned(day.day()),
                       FormatTimeGame(int(floor<seconds>(date - midnight).count())));
}

std::string Util::FormatTimeGame(int count)
{
    // Negative counts show as zero; 3725 gives "01:02:05".
    const hh_mm_ss time{seconds(std::max(count, 0))};
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}
