/*
 * Does calendar arithmetic on a DateTime, which holds days and the fraction of a day in one
 * double. Reading a value goes through SplitDateTime, which rounds to whole seconds and clamps to
 * kFirstDay..kLastDay, so that comparing, adding and taking parts agree on the same second.
 * Results are put together by MakeDateTime, which does not clamp; FromTotalSeconds clamps before
 * it calls it. The only state that changes is the fixed clock, an atomic that CurrentDateTime
 * reads.
 */
#include "text/DateTime.h"

#include <QDateTime>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace lhj {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kFirstSecond = int64_t(kFirstDay) * kSecondsPerDay;
constexpr int64_t kLastSecond = int64_t(kLastDay) * kSecondsPerDay + kSecondsPerDay - 1;
// Day number of 1970-01-01, the origin of the calendar arithmetic below.
constexpr int64_t kUnixEpochDay = 25569;

// Rounds toward minus infinity, where plain division rounds toward zero: FloorDiv(-1, 86400) is
// -1, not 0. Days before day 0 need this to keep their second of the day in 0..86399.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Whole seconds since day 0, clamped into the range.
int64_t TotalSeconds(DateTime dt) {
    int64_t day = 0;
    int second = 0;
    SplitDateTime(dt, day, second);
    return day * kSecondsPerDay + second;
}

DateTime FromTotalSeconds(int64_t total) {
    total = std::clamp(total, kFirstSecond, kLastSecond);
    const int64_t day = FloorDiv(total, kSecondsPerDay);
    return MakeDateTime(day, int(total - day * kSecondsPerDay));
}

bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `month` must be 1..12, as it indexes the table unchecked.
int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A fixed clock for tests: NaN while unset.
std::atomic<double> g_fixedClock{std::nan("")};

}   // namespace

// Seconds outside one day carry into the day: day 10 with second -1 becomes day 9 with second
// 86399.
DateTime MakeDateTime(int64_t day, int secondOfDay) {
    day += FloorDiv(secondOfDay, kSecondsPerDay);
    const int64_t second = secondOfDay - FloorDiv(secondOfDay, kSecondsPerDay) * kSecondsPerDay;
    return DateTime(double(day) + double(second) / double(kSecondsPerDay));
}

void SplitDateTime(DateTime dt, int64_t &day, int &secondOfDay) {
    const double d = dt.days;
    if (!(d >= double(kFirstDay))) {   // also NaN
        day = kFirstDay;
        secondOfDay = 0;
        return;
    }
    if (d >= double(kLastDay) + 1.0) {
        day = kLastDay;
        secondOfDay = int(kSecondsPerDay - 1);
        return;
    }
    // Most seconds have no exact fraction of a day, so truncating could lose one; rounding
    // restores it. For negative values the time still counts forward from midnight: -0.25 is
    // -21600 seconds, which gives day -1 and second 64800 (18:00).
    const int64_t total = std::llround(d * double(kSecondsPerDay));
    day = FloorDiv(total, kSecondsPerDay);
    secondOfDay = int(total - day * kSecondsPerDay);
    // A value less than half a second before the end of the last day has just been rounded up into
    // the day after it.
    if (day > kLastDay) {
        day = kLastDay;
        secondOfDay = int(kSecondsPerDay - 1);
    }
}

int64_t DayFromDate(int year, int month, int day) {
    // Days from civil (proleptic Gregorian), counted from 1970-01-01.
    int64_t y = year;
    const int64_t m = month;
    // Years are counted from March, so that the leap day comes last and the month formula needs no
    // leap year case. 1970-01-01 counts as year 1969: era 4, yoe 369, doy 306, doe 135080, and 4 *
    // 146097 + 135080 - 719468 is 0.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kUnixEpochDay;
}

void DateFromDay(int64_t dayNumber, int &year, int &month, int &day) {
    const int64_t z = dayNumber - kUnixEpochDay + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. The last term matters only on
    // the final day of a 400-year era: doe 146096 gives 145999 / 365 = 399, where it would
    // otherwise give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// The month is tested before DaysInMonth uses it as an index.
bool IsValidDate(int year, int month, int day) {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

DateTime ClampDateTime(DateTime dt) { return FromTotalSeconds(TotalSeconds(dt)); }

// Compares whole seconds, so two doubles that differ only by rounding noise count as equal.
int CompareDateTime(DateTime a, DateTime b) {
    const int64_t sa = TotalSeconds(a);
    const int64_t sb = TotalSeconds(b);
    return sa < sb ? -1 : (sa > sb ? 1 : 0);
}

DateTimeBound::DateTimeBound(DateTime bound) : bound_(bound), seconds_(double(TotalSeconds(bound))) {}

DateTime DatePart(DateTime dt) {
    int64_t day = 0;
    int second = 0;
    SplitDateTime(dt, day, second);
    return MakeDateTime(day, 0);
}

namespace {
struct Parts {
    int year, month, day, hour, minute, second;
};
Parts PartsOf(DateTime dt) {
    int64_t dayNumber = 0;
    int second = 0;
    SplitDateTime(dt, dayNumber, second);
    Parts p{};
    DateFromDay(dayNumber, p.year, p.month, p.day);
    p.hour = second / 3600;
    p.minute = second / 60 % 60;
    p.second = second % 60;
    return p;
}
}   // namespace

int YearOf(DateTime dt) { return PartsOf(dt).year; }
int MonthOf(DateTime dt) { return PartsOf(dt).month; }
int DayOf(DateTime dt) { return PartsOf(dt).day; }
int HourOf(DateTime dt) { return PartsOf(dt).hour; }
int MinuteOf(DateTime dt) { return PartsOf(dt).minute; }
int SecondOf(DateTime dt) { return PartsOf(dt).second; }

DateTime AddToDateTime(DateTime dt, TimeUnit unit, int count) {
    switch (unit) {
    case TimeUnit::Year:
    case TimeUnit::Month: {
        int64_t dayNumber = 0;
        int second = 0;
        SplitDateTime(dt, dayNumber, second);
        int year = 0, month = 0, day = 0;
        DateFromDay(dayNumber, year, month, day);
        // Months are counted from year 0, so that the carry into the year is one floor division,
        // also for a negative `count`.
        const int64_t months =
            int64_t(year) * 12 + (month - 1) + (unit == TimeUnit::Year ? int64_t(count) * 12 : int64_t(count));
        const int64_t newYear = FloorDiv(months, 12);
        const int newMonth = int(months - newYear * 12) + 1;
        if (newYear < 100) return kEmptyDate;
        if (newYear > 9999) return FromTotalSeconds(kLastSecond);
        // 2024-01-31 plus one month is 2024-02-29: a day the new month lacks becomes its last day.
        day = std::min(day, DaysInMonth(newYear, newMonth));
        return MakeDateTime(DayFromDate(int(newYear), newMonth, day), second);
    }
    case TimeUnit::Day:
        return FromTotalSeconds(TotalSeconds(dt) + int64_t(count) * kSecondsPerDay);
    case TimeUnit::Hour:
        return FromTotalSeconds(TotalSeconds(dt) + int64_t(count) * 3600);
    case TimeUnit::Minute:
        return FromTotalSeconds(TotalSeconds(dt) + int64_t(count) * 60);
    case TimeUnit::Second:
        return FromTotalSeconds(TotalSeconds(dt) + int64_t(count));
    }
    return dt;
}

int64_t DateTimeDifference(DateTime a, DateTime b, TimeUnit unit) {
    const int64_t seconds = TotalSeconds(b) - TotalSeconds(a);
    switch (unit) {
    // Years and months count calendar boundaries, not elapsed time: from 31 December to 1 January
    // is 1 of each. The units below count complete spans, truncated toward zero, so 23 hours are 0
    // days.
    case TimeUnit::Year:
        return YearOf(b) - YearOf(a);
    case TimeUnit::Month:
        return (int64_t(YearOf(b)) * 12 + MonthOf(b)) - (int64_t(YearOf(a)) * 12 + MonthOf(a));
    case TimeUnit::Day:
        return seconds / kSecondsPerDay;
    case TimeUnit::Hour:
        return seconds / 3600;
    case TimeUnit::Minute:
        return seconds / 60;
    case TimeUnit::Second:
        return seconds;
    }
    return 0;
}

DateTime CurrentDateTime() {
    const double fixed = g_fixedClock.load();
    if (!std::isnan(fixed)) return DateTime(fixed);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return MakeDateTime(DayFromDate(d.year(), d.month(), d.day()), t.hour() * 3600 + t.minute() * 60 + t.second());
}

// Clamping also turns NaN into the first day, so a set clock is never mistaken for an unset one.
void SetClockForTests(DateTime fixed) { g_fixedClock.store(ClampDateTime(fixed).days); }

void ClearClockForTests() { g_fixedClock.store(std::nan("")); }

}   // namespace lhj
