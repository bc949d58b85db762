#include "stock/FilterDates.h"

#include <optional>

#include "text/Conversions.h"

namespace lhj {

namespace {

// A saved date text as a bound, `days` later; DateTime(0) when it sets none.
DateTime BoundOf(const QString &text, int days) {
    const std::optional<DateTime> date = text.isEmpty() ? std::nullopt : ReadDateTime(text);
    if (!date || date->days == 0.0) return DateTime(0);
    return AddToDateTime(*date, TimeUnit::Day, days);
}

}   // namespace

bool DateRange::contains(DateTime time) const {
    if (start.days != 0.0 && CompareDateTime(time, start) < 0) return false;
    return end.days == 0.0 || CompareDateTime(time, end) < 0;
}

DateRange SavedDateRange(const QString &start, const QString &end) { return {BoundOf(start, 0), BoundOf(end, 1)}; }

}   // namespace lhj
