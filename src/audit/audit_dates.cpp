/*
 * Counts calendar days between two dates, treating impossible dates as no result.
 */
#include "audit/audit_dates.h"

#include <chrono>

namespace velaro::audit {

namespace {

std::optional<std::chrono::sys_days> toDays(const Date& d) {
  const std::chrono::year_month_day ymd{std::chrono::year(d.year), std::chrono::month(unsigned(d.month)),
                                        std::chrono::day(unsigned(d.day))};
  // Signs are tested on the original numbers because the casts to unsigned lose them; ok() refuses
  // days such as 30 February.
  if (d.month < 1 || d.day < 1 || !ymd.ok()) return std::nullopt;
  return std::chrono::sys_days(ymd);
}

}  // namespace

std::optional<int> daysBetween(const Date& from, const Date& to) {
  const auto a = toDays(from);
  const auto b = toDays(to);
  if (!a || !b) return std::nullopt;
  return static_cast<int>((*b - *a).count());
}

}  // namespace velaro::audit
